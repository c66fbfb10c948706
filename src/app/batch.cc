#include "app/batch.h"

#include <cstdint>
#include <cstring>

#include "app/answer.h"
#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/group_rules.h"
#include "app/line_id.h"
#include "app/messages.h"
#include "format/csv.h"
#include "format/format.h"
#include "format/json.h"
#include "io/fd_io.h"
#include "io/input.h"
#include "io/line_reader.h"
#include "io/number_reader.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

namespace {

// Hands over what has been answered before every read, so that a script
// that writes a line and waits for its answer gets it.
class flushing_source final : public byte_source {
 public:
  // REQUIRES: source and out outlive this source.
  flushing_source(byte_source* source, output* out)
      : source_(source), out_(out) {}
  flushing_source(const flushing_source&) = delete;
  flushing_source& operator=(const flushing_source&) = delete;
  int32_t read_some(char* data, int32_t size, int* error) override {
    out_->flush();
    return source_->read_some(data, size, error);
  }

 private:
  byte_source* source_;
  output* out_;
};

// One line as read, its id checked and its numbers not yet.  Each time's
// name is copied into a table of its own, since the line is not kept.
struct group_line {
  char id[max_id_bytes];  // under --id, its first bytes
  int32_t id_length;      // up to one past max_id_bytes
  id_fault id_refused;    // id_fault::none without --id
  read_status capacity_read;
  int32_t count;  // the times on the line, up to one past max_people
  bool plain;     // every time read is a number without a name
  int32_t least;  // the smallest of them, where plain
  read_status time_read[max_people];
  // The capacity and then the times, as a line of plain numbers is read
  // in one pass.
  int32_t numbers[1 + max_people];
  token_name names[max_people];
};

int32_t capacity_of(const group_line& g) { return g.numbers[0]; }
// REQUIRES: 0 <= k < max_people.
int32_t time_of(const group_line& g, int32_t k) { return g.numbers[1 + k]; }

// Reads the rest of the line after its capacity.  The count stops one past
// max_people, which refuses the line whatever follows, so that no line is
// too long to count; the names past max_people go where nobody reads them.
// Whether the line is plain is noted on the way, so that such a line needs
// no other pass to be checked.
void read_line_times(line_reader* lines, group_line* g) {
  int32_t value = 0;
  token_name past{};
  g->plain = true;
  g->least = INT32_MAX;
  for (;;) {
    token_name* name = g->count < max_people ? &g->names[g->count] : &past;
    const read_status status = lines->next_time(name, &value);
    if (status == read_status::missing) return;
    if (g->count < max_people) {
      g->time_read[g->count] = status;
      g->numbers[1 + g->count] = value;
    }
    if (g->count <= max_people) ++g->count;
    g->plain = g->plain && status == read_status::ok && !name->given;
    if (value < g->least) g->least = value;
  }
}

// Notes of the count times that a line of plain numbers held what
// read_line_times would have noted of them.
void note_plain_times(group_line* g, int32_t count) {
  g->count = count;
  g->plain = true;
  g->least = INT32_MAX;
  for (int32_t k = 0; k < count; ++k) {
    g->time_read[k] = read_status::ok;
    g->names[k].given = false;
    if (time_of(*g, k) < g->least) g->least = time_of(*g, k);
  }
}

// Reads a line without an id whose every field is a plain number in one
// pass, through its line feed; returns false, having read nothing, for any
// other line.
bool read_plain_line(line_reader* lines, group_line* g) {
  const int32_t count = lines->read_plain_numbers(g->numbers, 1 + max_people);
  if (count < 1) return false;
  g->capacity_read = read_status::ok;
  note_plain_times(g, count - 1);
  return true;
}

// Reads the rest of a line whose every time is a plain number in one pass,
// through its line feed; returns false, having read nothing, for any
// other line.
bool read_plain_times(line_reader* lines, group_line* g) {
  const int32_t count = lines->read_plain_numbers(g->numbers + 1, max_people);
  if (count < 0) return false;
  note_plain_times(g, count);
  return true;
}

// Reads the id that begins the line and checks it, since a refused id is
// the line's answer before anything after it.
void read_id(line_reader* lines, group_line* g) {
  if (lines->comma_first()) {
    g->id_length = 0;
    g->id_refused = id_fault::empty;
    return;
  }
  g->id_length = lines->next_word(g->id, max_id_bytes);
  g->id_refused = check_id(g->id, g->id_length);
}

// Reads the group line that next_line found, through its line feed.  A
// refused id or a capacity that is no number is the line's answer, so the
// rest goes unread.
void read_line(line_reader* lines, group_line* g, bool ids) {
  g->count = 0;
  g->id_refused = id_fault::none;
  g->capacity_read = read_status::missing;
  if (!ids && read_plain_line(lines, g)) return;
  if (ids) read_id(lines, g);
  if (g->id_refused == id_fault::none) {
    g->capacity_read = lines->next_number(&g->numbers[0]);
    if (ids && g->capacity_read == read_status::missing) {
      g->id_refused = id_fault::alone;
    }
  }
  if (g->capacity_read == read_status::ok) {
    if (read_plain_times(lines, g)) return;
    read_line_times(lines, g);
  }
  lines->finish_line();
}

// A line read whole, handed to the rules as the command line hands them its
// words: the number of times first, then the capacity, then each time.
class group_line_source final : public number_source {
 public:
  // REQUIRES: g outlives this source.
  explicit group_line_source(const group_line& g) : g_(g) {}
  group_line_source(const group_line_source&) = delete;
  group_line_source& operator=(const group_line_source&) = delete;

  // REQUIRES: a time's index is at most max_people.
  number_read next(asked_value value, int32_t index) override {
    switch (value) {
      case asked_value::people:
        return number_read{read_status::ok, g_.count, 0};
      case asked_value::capacity:
        return number_read{g_.capacity_read, capacity_of(g_), 0};
      case asked_value::time:
      case asked_value::name:
        break;
    }
    return number_read{g_.time_read[index - 1], time_of(g_, index - 1), 0};
  }
  bool counts_times() const override { return true; }

  // REQUIRES: index is at most max_people.
  person_name name_of(int32_t index) override {
    const token_name& name = g_.names[index - 1];
    if (!name.given) return person_name{nullptr, 0};
    return person_name{name.text, name.length};
  }

 private:
  const group_line& g_;
};

// The line's number, and its id where the lines have ids and its id was
// taken: an id alone on its line is no fault of the id's.
input_line line_of(int64_t number, const group_line& g,
                   const plan_request& request) {
  const bool taken = request.ids && (g.id_refused == id_fault::none ||
                                     g.id_refused == id_fault::alone);
  return input_line{number, request.ids, taken ? g.id : nullptr,
                    taken ? g.id_length : 0};
}

// The words of a line's refusal: its id's, or its group's.
void write_line_refusal(output* out, const group_line& g,
                        const refusal& refused) {
  if (g.id_refused != id_fault::none) {
    return write_id_refusal(out, g.id_refused);
  }
  write_refusal(out, refused);
}

// A refused line's row gives what was read of it: the capacity where it was
// a number, and the number of TIMEs where they were counted to the end.
void refuse_row(output* out, input_line line, const group_line& g,
                const refusal& refused, int32_t count) {
  const bool capacity = g.capacity_read == read_status::ok;
  const csv_head head{line, csv_number{capacity, capacity_of(g)},
                      csv_number{capacity && g.count <= max_people, g.count}};
  begin_csv_error(out, head, count);
  write_line_refusal(out, g, refused);
  end_csv_error(out);
}

// Under compare a refused line gets an object for each plan, as a planned
// one does, so that a reader who counts two answers a line never waits for
// one that does not come.
void refuse_line(output* out, input_line line, const group_line& g,
                 const refusal& refused, const plan_request& request) {
  plan_mode modes[2] = {};
  const int32_t count = asked_modes(request, modes);
  if (request.format == trip_format::csv) {
    return refuse_row(out, line, g, refused, count);
  }
  for (int32_t k = 0; k < count; ++k) {
    begin_json_error(out, line, request.compare ? &modes[k] : nullptr);
    write_line_refusal(out, g, refused);
    end_json_error(out);
  }
}

// Whether every rule holds for the line at a glance: a capacity of 2 or
// more, 1 to max_people times that are plain numbers in range.  Such a
// line is the group to plan that the rules would make of it, and any other
// goes through them, to be refused in their order with their words.
bool holds_at_a_glance(const group_line& g, const plan_request& request) {
  return g.id_refused == id_fault::none && g.capacity_read == read_status::ok &&
         capacity_of(g) >= 2 && g.count >= 1 && g.count <= max_people &&
         g.plain && g.least >= time_range(checked_mode(request)).lowest;
}

// The group of a line that holds at a glance.
void take_group(const group_line& g, crossing_group* group) {
  group->people = g.count;
  group->capacity = capacity_of(g);
  group->named = false;
  for (int32_t k = 0; k < g.count; ++k) group->given[k] = time_of(g, k);
}

// Writes the line's answers and returns whether its group was planned.
bool answer_line(output* out, input_line line, const group_line& g,
                 const plan_request& request) {
  crossing_group group;
  if (holds_at_a_glance(g, request)) {
    take_group(g, &group);
    write_answers(out, request, group_verdict::plan, &group, line);
    return true;
  }
  if (g.id_refused != id_fault::none) {
    refuse_line(out, line, g, refusal{}, request);
    return false;
  }
  group_line_source numbers(g);
  const group_outcome outcome = read_asked_group(&numbers, request, &group);
  if (outcome.verdict == group_verdict::refused) {
    refuse_line(out, line, g, outcome.refused, request);
    return false;
  }
  write_answers(out, request, outcome.verdict, &group, line);
  return true;
}

// What a batch has done over the inputs read so far.
struct batch_progress {
  int64_t lines;     // the lines of the inputs before this one
  bool all_planned;  // no line refused yet
};

// Answers every line of one input, numbering its lines on from those
// before it, and returns the system's reason where a read failed, which
// ends the input: the line it cut short goes unanswered.  The first line
// of each input may begin with a byte order mark, and its last ends at its
// end.
int answer_input(byte_source* in, output* out, const plan_request& request,
                 batch_progress* progress) {
  flushing_source source(in, out);
  input reader(&source);
  line_reader lines(&reader);
  group_line g;
  lines.skip_byte_order_mark();
  while (!out->failed() && lines.next_line()) {
    read_line(&lines, &g, request.ids);
    if (reader.error() != 0) break;
    const input_line line =
        line_of(progress->lines + lines.line_number(), g, request);
    progress->all_planned =
        answer_line(out, line, g, request) && progress->all_planned;
  }
  progress->lines += lines.line_number();
  return reader.error();
}

exit_status report_unreadable(output* err, int error) {
  refusal unreadable{};
  unreadable.kind = refusal_kind::unreadable;
  unreadable.error = error;
  report_refusal(err, unreadable);
  return exit_refused;
}

// Answers one file named on the command line, "-" for standard input, and
// returns false where it could not be opened or read, which it reports.
bool answer_file(const char* name, byte_source* standard_input,
                 const batch_streams& streams, const plan_request& request,
                 batch_progress* progress) {
  if (std::strcmp(name, "-") == 0) {
    const int error =
        answer_input(standard_input, streams.answers, request, progress);
    if (error != 0) report_unreadable(streams.errors, error);
    return error == 0;
  }
  fd_file file(name);
  const int error =
      file.opened() ? answer_input(&file, streams.answers, request, progress)
                    : file.open_error();
  if (error != 0) report_unreadable_file(streams.errors, name, error);
  return error == 0;
}

}  // namespace

exit_status run_batch(byte_source* in, const batch_streams& streams,
                      const plan_request& request) {
  batch_progress progress{0, true};
  begin_answers(streams.answers, request);
  const int error = answer_input(in, streams.answers, request, &progress);
  if (error != 0) return report_unreadable(streams.errors, error);
  return progress.all_planned ? exit_ok : exit_refused;
}

// Like cat, a file that cannot be read is passed, and the batch goes on.
exit_status run_batch_files(const command_line& line, byte_source* in,
                            const batch_streams& streams) {
  operand_walk walk;
  const char* name = next_operand(line, &walk);
  if (name == nullptr) return run_batch(in, streams, line.request);
  batch_progress progress{0, true};
  bool all_read = true;
  begin_answers(streams.answers, line.request);
  for (; name != nullptr && !streams.answers->failed();
       name = next_operand(line, &walk)) {
    all_read =
        answer_file(name, in, streams, line.request, &progress) && all_read;
  }
  return progress.all_planned && all_read ? exit_ok : exit_refused;
}
