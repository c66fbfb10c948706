/*
 * Judges a written plan line by line against a group, then answers in text, as a JSON object or as
 * a picture. The run reads and orders the group, feeds every line through one plan_check until the
 * first fault, and plans the group itself only when the plan proves to be a whole crossing. The
 * verdict gathers what the answer has to quote, while the writers also read the plan_check and the
 * group it points to, so both must stay as the reading left them. The words of a fault are made in
 * one place, for the error stream and for JSON alike.
 */
#include "app/check.h"

#include <cstdint>
#include <cstring>

#include "app/group_rules.h"
#include "app/messages.h"
#include "app/operands.h"
#include "format/format.h"
#include "format/json.h"
#include "format/svg.h"
#include "io/input.h"
#include "io/plan_reader.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"

namespace {

// A word that a verdict may quote, as the reader kept it.
struct kept_word {
  // Nothing here relies on a closing zero byte, so length has to travel with the text.
  char text[quoted_word_room];
  int32_t length;  // up to one past quoted_word_room
};

// Copies the whole buffer whatever the length, which is right only while both arrays have
// quoted_word_room bytes.
void keep_word(plan_verdict* verdict, const kept_word& word) {
  std::memcpy(verdict->word, word.text, sizeof verdict->word);
  verdict->word_length = word.length;
}

// Reads the words of the trip line that the reader stands on and boards
// those they name, keeping the first stranger's word and the first
// misplaced person's, since the trip's count of people comes before either
// in the order of faults.
plan_fault read_trip(plan_reader* reader, plan_check* check,
                     plan_verdict* verdict) {
  kept_word word{};
  kept_word stranger{};
  kept_word misplaced_word{};
  bool stranger_kept = false;
  bool misplaced_kept = false;
  for (;;) {
    // The same buffer serves every word of the line, so a word worth quoting has to be copied out
    // before the next one is read.
    word.length = reader->next_word(word.text, quoted_word_room);
    if (word.length == 0) break;
    // An overlong word is held only in part: its length reads 65 while text has 64 bytes, so
    // looking it up would hand find_kind a length past the end of the buffer. It gets -1, no kind
    // of the group, instead.
    const int32_t kind = word.length > quoted_word_room
                             ? -1
                             : find_kind(*check, word.text, word.length);
    // A bad word does not end the loop: the rest of the line is still boarded, so that end_trip
    // judges the trip as a whole.
    const boarding result = board(check, kind);
    if (result == boarding::stranger && !stranger_kept) {
      stranger = word;
      stranger_kept = true;
    } else if (result == boarding::misplaced && !misplaced_kept) {
      misplaced_word = word;
      misplaced_kept = true;
    }
  }
  // Taken before end_trip, which is given the check to change.
  verdict->aboard = check->on_trip;
  verdict->why = check->why_misplaced;
  const plan_fault fault = end_trip(check);
  if (fault == plan_fault::not_in_group) keep_word(verdict, stranger);
  if (fault == plan_fault::not_on_bank) keep_word(verdict, misplaced_word);
  return fault;
}

// Judges one line that holds more than blanks; a total ends the plan.
plan_fault check_line(plan_reader* reader, plan_line kind, bool* total_seen,
                      plan_check* check, plan_verdict* verdict) {
  // Set before anything is judged, so that a fault returned from any point below has its line.
  verdict->line = reader->line_number();
  // A second total is refused just as a line that cannot be understood is. A trip after the total
  // is not stopped here but goes on to begin_trip.
  if (kind == plan_line::other || (kind == plan_line::total && *total_seen)) {
    return plan_fault::not_a_trip;
  }
  if (kind == plan_line::total) {
    *total_seen = true;
    verdict->stated = reader->stated_total();
    return end_plan_with_total(*check, verdict->stated);
  }
  // Other and total have returned by now, so whatever is not go is a return.
  verdict->way = kind == plan_line::go ? trip_way::go : trip_way::back;
  const plan_fault fault = begin_trip(check, verdict->way);
  // Read after begin_trip but before its fault is returned, so that a trip refused at its start is
  // still reported with a number.
  verdict->trip = check->trips;
  if (fault != plan_fault::none) return fault;
  return read_trip(reader, check, verdict);
}

// The words of a fault about a trip begin with where it is.
void write_trip_place(output* out, const plan_verdict& verdict) {
  out->write("trip ");
  out->write_number(verdict.trip);
  out->write(", line ");
  out->write_number(verdict.line);
  out->write(": ");
}

// A length of 65 means that the word was cut: its first 64 bytes are written and dots follow. A
// word of exactly 64 bytes is written whole, without dots.
void write_kept_word(output* out, const plan_verdict& verdict) {
  const bool cut = verdict.word_length > quoted_word_room;
  write_quoted_bytes(out, verdict.word,
                     cut ? quoted_word_room : verdict.word_length);
  if (cut) out->write("...");
}

void write_misplaced(output* out, const plan_verdict& verdict) {
  write_kept_word(out, verdict);
  switch (verdict.why) {
    case misplaced::aboard_already:
      out->write(" is aboard already.");
      return;
    case misplaced::on_far_bank:
      out->write(" is on the far bank, not where the boat is.");
      return;
    case misplaced::on_start_bank:
      out->write(" is on the start bank, not where the boat is.");
      return;
  }
}

// A name on the error stream, escaped as a quoted word is: the list names
// people as the plan does, without quotes, but stays printable ASCII.
void write_left_person(output* out, const crossing_group& group,
                       int32_t place) {
  if (!group.named) return out->write_number(group.given[place]);
  write_escaped_bytes(out, group.name_of[place].text,
                      group.name_of[place].length);
}

// Those left on the start bank, by name or time, in the order of the
// group.
void write_left_behind(output* out, const plan_check& check) {
  out->write("the plan ends with");
  for (int32_t place = 0; place < check.group->people; ++place) {
    if (!on_start_bank(check, place)) continue;
    out->write(" ");
    write_left_person(out, *check.group, place);
  }
  out->write(" on the start bank.");
}

void write_trip_fault(output* out, const plan_check& check,
                      const plan_verdict& verdict) {
  write_trip_place(out, verdict);
  switch (verdict.fault) {
    case plan_fault::after_all_across:
      out->write("everybody is across already.");
      return;
    case plan_fault::starts_with_return:
      out->write("the first trip must go to the far bank.");
      return;
    case plan_fault::same_way:
      if (verdict.way == trip_way::go) {
        out->write("the boat is on the far bank, so this trip must return.");
      } else {
        out->write("the boat is on the start bank, so this trip must go.");
      }
      return;
    case plan_fault::nobody_aboard:
      out->write("nobody is aboard.");
      return;
    case plan_fault::too_many:
      out->write_number(verdict.aboard);
      out->write(" are aboard, but the boat holds ");
      out->write_number(check.group->capacity);
      out->write(".");
      return;
    case plan_fault::not_in_group:
      write_kept_word(out, verdict);
      out->write(" is not in the group.");
      return;
    default:
      return write_misplaced(out, verdict);
  }
}

// The name that a JSON object gives a fault.
const char* fault_name(plan_fault fault) {
  // Indexed by the value of the fault, so the names must keep the order in which plan_fault
  // declares its values, and a new fault needs its name at the same place.
  static const char* const names[] = {
      "none",        "not_a_trip",    "after_all_across", "starts_with_return",
      "same_way",    "nobody_aboard", "too_many",         "not_in_group",
      "not_on_bank", "left_behind",   "wrong_total"};
  return names[static_cast<int>(fault)];
}

// Trips and lines count from 1, so 0 means that the fault has none, and the object says null.
void write_json_number_or_null(output* out, int64_t value) {
  if (value > 0) {
    out->write_number(value);
  } else {
    out->write("null");
  }
}

void write_json_fault(output* out, const plan_check& check,
                      const plan_verdict& verdict) {
  out->write("{");
  write_json_group(out, *check.group);
  out->write(", \"valid\": false, \"fault\": \"");
  out->write_text(fault_name(verdict.fault));
  out->write("\", \"trip\": ");
  write_json_number_or_null(out, verdict.trip);
  out->write(", \"line\": ");
  write_json_number_or_null(out, verdict.line);
  out->write(", \"error\": \"");
  // The words pass through a second output whose sink escapes them for a JSON string, since they
  // may quote bytes of the plan.
  json_text_sink escaped(out);
  output words(&escaped, flush_mode::when_full);
  write_plan_fault(&words, check, verdict);
  // Without this flush, words still held in the inner output would miss their place before the
  // closing quote.
  words.flush();
  out->write("\"}");
  out->end_line();
}

// The totals that a whole crossing is measured against.
struct plan_totals {
  int64_t greedy;
  int64_t shortest;
};

// Plans the group both ways, the shortest last, so that *list holds the
// shortest plan.  A boat of one takes its one person across in one trip,
// which is both plans, and plans nothing here.
plan_totals plan_both(const crossing_group& group, trip_list* list) {
  // The list is left unfilled here, so a caller that wants to draw the plan must take its trips
  // from elsewhere.
  if (group.capacity == 1) return plan_totals{group.times[0], group.times[0]};
  const int64_t greedy = plan_crossing(group, plan_mode::greedy, list);
  return plan_totals{greedy, plan_crossing(group, plan_mode::shortest, list)};
}

// With a total of 19 against a shortest of 17 and a greedy 19, this writes "A whole crossing in
// 19: 2 more than the shortest plan (17); the greedy plan takes 19." The difference counts on no
// valid plan being shorter than the shortest.
void write_whole_crossing(output* out, const plan_verdict& verdict,
                          const plan_totals& totals) {
  out->write("A whole crossing in ");
  out->write_number(verdict.total);
  if (verdict.total == totals.shortest) {
    out->write(": as short as the shortest plan");
  } else {
    out->write(": ");
    out->write_number(verdict.total - totals.shortest);
    out->write(" more than the shortest plan (");
    out->write_number(totals.shortest);
    out->write(")");
  }
  out->write("; the greedy plan takes ");
  out->write_number(totals.greedy);
  out->write(".");
  out->end_line();
}

void write_json_whole(output* out, const plan_check& check,
                      const plan_verdict& verdict, const plan_totals& totals) {
  out->write("{");
  write_json_group(out, *check.group);
  out->write(", \"valid\": true, \"total\": ");
  out->write_number(verdict.total);
  out->write(", \"trip_count\": ");
  out->write_number(verdict.trips);
  out->write(", \"greedy_total\": ");
  out->write_number(totals.greedy);
  out->write(", \"shortest_total\": ");
  out->write_number(totals.shortest);
  out->write("}");
  out->end_line();
}

void report_plan_fault(output* err, const plan_check& check,
                       const plan_verdict& verdict) {
  err->write(program_name);
  err->write(": ");
  write_plan_fault(err, check, verdict);
  err->end_line();
}

// The checked plan above the shortest, as --compare draws two.  A boat of
// one carries one person, in the one trip of both plans.  Only the names
// tell out from err, as in run_program.
// NOLINTBEGIN(bugprone-easily-swappable-parameters)
exit_status draw_plans(const command_line& line, const plan_check& check,
                       const plan_verdict& verdict, output* out, output* err) {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  if (check.record_full) {
    // The plan is valid, yet its record is incomplete, so the picture is refused before any
    // planning is done.
    err->write(program_name);
    err->write(": the plan is a whole crossing in ");
    err->write_number(verdict.total);
    err->write(", but too long to draw: a picture holds ");
    err->write_number(max_trips);
    err->write(" trips and ");
    err->write_number(max_names);
    err->write(" boardings at most.");
    err->end_line();
    return exit_refused;
  }
  const crossing_group& group = *check.group;
  trip_list shortest;
  const plan_totals totals = plan_both(group, &shortest);
  // For a boat of one plan_both fills no list, so the checked plan's own record is drawn a second
  // time as the shortest.
  const trip_list* drawn = group.capacity == 1 ? check.record : &shortest;
  const shown_plan plans[2] = {
      shown_plan{plan_mode::checked, check.record, verdict.total, nullptr,
                 check.record->length},
      shown_plan{plan_mode::shortest, drawn, totals.shortest, nullptr,
                 drawn->length}};
  write_svg(out, group, plans, 2, line.request.axis);
  return exit_ok;
}

}  // namespace

int read_and_check_plan(byte_source* in, const crossing_group& group,
                        plan_check* check, trip_list* record,
                        plan_verdict* verdict) {
  input bytes(in);
  plan_reader reader(&bytes);
  begin_plan_check(check, group, record);
  *verdict = plan_verdict{};
  bool total_seen = false;
  plan_line kind = plan_line::other;
  while (reader.next_line(&kind)) {
    // Cleared for each line, since check_line sets it only for trips: otherwise an unreadable line
    // after trip 3 would be reported as part of trip 3.
    verdict->trip = 0;
    verdict->fault = check_line(&reader, kind, &total_seen, check, verdict);
    if (verdict->fault == plan_fault::none) continue;
    // People left behind are a fault of the plan as a whole, even when the total line brings it to
    // light, so no line is named.
    if (verdict->fault == plan_fault::left_behind) verdict->line = 0;
    // A broken rule is a verdict and not a failure to read, hence 0; the rest of the input is left
    // unjudged.
    return 0;
  }
  // The loop ends alike at the end of the input and at a read error. Asking here keeps a plan that
  // was cut off from being judged as one that leaves people behind.
  if (bytes.error() != 0) return bytes.error();
  // Both still hold the values of the last line read, and what follows concerns the whole plan.
  verdict->trip = 0;
  verdict->line = 0;
  // A total line has already had the end of the plan judged by end_plan_with_total. Input with no
  // lines at all comes straight here.
  if (!total_seen) verdict->fault = end_plan(*check);
  verdict->total = check->total;
  verdict->trips = check->trips;
  return 0;
}

void write_plan_fault(output* out, const plan_check& check,
                      const plan_verdict& verdict) {
  switch (verdict.fault) {
    case plan_fault::not_a_trip:
      out->write("line ");
      out->write_number(verdict.line);
      out->write(" is neither a trip nor the total.");
      return;
    case plan_fault::left_behind:
      return write_left_behind(out, check);
    case plan_fault::wrong_total:
      out->write("line ");
      out->write_number(verdict.line);
      out->write(" says the plan takes ");
      out->write_number(verdict.stated);
      out->write("; its trips take ");
      out->write_number(check.total);
      out->write(".");
      return;
    default:
      return write_trip_fault(out, check, verdict);
  }
}

exit_status run_check(const command_line& line, byte_source* in, output* out,
                      output* err) {
  crossing_group group;
  // The group is held to the rules of the shortest plan, because a whole crossing is measured
  // against that plan in the end.
  const group_outcome outcome = read_operand_group(
      line, plan_mode::shortest, boat_of_one_rule::check_times_first, &group);
  if (outcome.verdict == group_verdict::refused) {
    report_refusal(err, outcome.refused);
    return exit_refused;
  }
  // Has to come before the reading, which requires an ordered group.
  order_group(&group);
  const trip_format format = line.request.format;
  plan_check check;
  trip_list record;
  plan_verdict verdict;
  // Only a picture needs the trips themselves, so the other formats pass no record.
  const int error = read_and_check_plan(
      in, group, &check, format == trip_format::svg ? &record : nullptr,
      &verdict);
  // Comes before any look at the fault, since the verdict on a partly read plan is unfinished.
  if (error != 0) {
    report_refusal(err, refusal{refusal_kind::unreadable, asked_value::people,
                                0, 0, value_range{0, 0}, error});
    return exit_refused;
  }
  if (verdict.fault != plan_fault::none) {
    // A JSON caller gets the fault as an answer on out; for text and pictures it goes to err, and
    // out stays empty. The exit status is the same.
    if (format == trip_format::json) {
      write_json_fault(out, check, verdict);
    } else {
      report_plan_fault(err, check, verdict);
    }
    return exit_refused;
  }
  if (format == trip_format::svg) {
    return draw_plans(line, check, verdict, out, err);
  }
  // Only the totals are used below; the list is there because planning needs somewhere to put its
  // trips.
  trip_list planned;
  const plan_totals totals = plan_both(group, &planned);
  if (format == trip_format::json) {
    write_json_whole(out, check, verdict, totals);
  } else {
    write_whole_crossing(out, verdict, totals);
  }
  return exit_ok;
}
