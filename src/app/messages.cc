/*
 * Builds the program's refusals, error lines, help and version line piece by piece on an output.
 * The report functions each write one whole error line: the program's name and a colon, then the
 * words, then the line end. write_refusal and write_id_refusal write the words alone, so that a
 * caller can set its own text around them. A refusal's words follow from its kind and its value,
 * and a usage fault's come from a table. Quoted words pass through write_byte one byte at a time.
 * Nothing here asks whether a write succeeded; run_program asks its output for that at the end.
 */
#include "app/messages.h"

#include <cstdint>
#include <cstring>

#include "io/number_reader.h"
#include "plan/group.h"

namespace {

// The escapes that have a name of their own, each two characters long.
const char* named_escape(char c) {
  // A null answer sends write_byte on to its two other forms.
  switch (c) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    case '\'':
      return "\\'";
    case '\\':
      return "\\\\";
    default:
      return nullptr;
  }
}

// Writes one byte of a word as its named escape, as itself where it is printable ASCII, or else in
// hex. The named escapes must be tried first: the quote and the backslash are printable ASCII too,
// and a bare quote inside a word would look like the word's end.
void write_byte(output* out, char c) {
  static const char hex[] = "0123456789abcdef";
  // A plain char may be signed. The byte 0xe9 would then be -23, and -23 >> 4 is -2, an index
  // outside hex.
  const auto byte = static_cast<unsigned char>(c);
  if (const char* name = named_escape(c)) {
    // The length is given and not measured, so a longer name added to named_escape would be cut to
    // two characters.
    out->write(name, 2);
  } else if (byte >= 0x20 && byte < 0x7f) {
    out->write(&c, 1);
  } else {
    // The high four bits come first: 0x1b gives hex[1] and hex[11], written \x1b. A UTF-8
    // character of several bytes becomes one escape for each byte, so 0xc3 0xa9 is written
    // \xc3\xa9. The array has no NUL at its end, which is why the length goes with it.
    const char escape[] = {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
    out->write(escape, 4);
  }
}

void write_prefix(output* err) {
  err->write(program_name);
  err->write(": ");
}

// Says which value was refused. There is one number of people and one capacity, so those two
// return at once; a time and a name break out to share the lines that add the place, as in "time 2
// of 3" for index 2 of 3 people.
void write_value_name(output* out, const refusal& r) {
  switch (r.value) {
    case asked_value::people:
      out->write("the number of people");
      return;
    case asked_value::capacity:
      out->write("the capacity of the boat");
      return;
    case asked_value::time:
      out->write("time ");
      break;
    case asked_value::name:
      out->write("name ");
      break;
  }
  out->write_number(r.index);
  out->write(" of ");
  out->write_number(r.people);
}

// The words after the value's name of each refusal that quotes nothing
// but the value's place: a name's refusal never repeats the name, so that
// its words stay printable ASCII in every message and in a JSON string.
const char* plain_words(refusal_kind kind) {
  switch (kind) {
    case refusal_kind::not_a_number:
      return " is not a whole number";
    case refusal_kind::no_name:
      return " has no name, but time 1 has one";
    case refusal_kind::stray_name:
      return " has a name, but time 1 has none";
    case refusal_kind::empty:
      return " is empty";
    case refusal_kind::not_utf8:
      return " is not valid UTF-8";
    case refusal_kind::holds_whitespace:
      return " holds whitespace";
    case refusal_kind::holds_control:
      return " holds a control character";
    case refusal_kind::holds_noncharacter:
      return " holds a noncharacter";
    case refusal_kind::holds_comma:
      return " holds a comma";
    case refusal_kind::begins_with_dash:
      return " begins with '-'";
    case refusal_kind::begins_with_hash:
      return " begins with '#'";
    case refusal_kind::used_twice:
      return " is used twice";
    // write_refusal supplies the words of these kinds itself, because they hold numbers, stand
    // before the value's name or make a sentence of their own.
    case refusal_kind::out_of_range:
    case refusal_kind::missing:
    case refusal_kind::unreadable:
    case refusal_kind::no_times:
    case refusal_kind::too_long:
      break;
  }
  return "";
}

// The system's words for a failed read or write, after a colon.
void write_reason(output* out, int error) {
  // Zero means that there is no reason to give; strerror(0) would still return words, and the
  // message would end with them.
  if (error == 0) return;
  out->write(": ");
  // The string belongs to the C library, and a later strerror call may overwrite it, so no pointer
  // to it is kept here.
  out->write_text(std::strerror(error));
}

// Each fault's words go around the word it is about.
void write_fault(output* err, const command_line& line) {
  // A row reads as before, the quoted word, after: repeated_option with the word --id gives
  // "option '--id' is given twice". The spaces around the word belong to the rows, since the loop
  // adds none. A fault with no row would leave the error line without a reason, so a new
  // usage_fault needs a row here.
  static const struct {
    usage_fault fault;
    const char* before;
    const char* after;
  } words[] = {
      {usage_fault::unknown_option, "unknown option ", ""},
      {usage_fault::repeated_option, "option ", " is given twice"},
      {usage_fault::missing_value, "option ", " needs a value"},
      {usage_fault::unknown_format, "unknown format ",
       "; it must be text, table, json, csv or svg (json and csv need the "
       "group on the command line or --batch, and svg needs the group)"},
      {usage_fault::unknown_axis, "unknown axis ",
       "; it must be clock or trips"},
      {usage_fault::times_without_capacity, "time ",
       " is given without a capacity (--capacity=C)"},
      {usage_fault::capacity_without_times, "capacity ",
       " is given without any TIME"},
      {usage_fault::json_without_group,
       "--format=json needs the group on the command line", ""},
      {usage_fault::batch_with_group, "",
       " is given with --batch, which reads the groups from standard input"},
      {usage_fault::csv_without_group,
       "--format=csv needs the group on the command line or --batch", ""},
      {usage_fault::id_without_batch, "--id needs --batch", ""},
      {usage_fault::batch_format, "--batch writes json or csv only, not ", ""},
      {usage_fault::compare_with_optimal,
       "--compare cannot be given with --optimal", ""},
      {usage_fault::compare_without_group,
       "--compare needs the group on the command line", ""},
      {usage_fault::svg_without_group,
       "--format=svg needs the group on the command line", ""},
      {usage_fault::explain_without_group,
       "--explain needs the group on the command line or --batch", ""},
      {usage_fault::axis_without_svg, "--axis needs --format=svg", ""},
      {usage_fault::explain_with_csv,
       "--explain does not go with --format=csv, whose rows have no room "
       "for reasons",
       ""},
      {usage_fault::check_with_batch, "--check cannot be given with --batch",
       ""},
      {usage_fault::check_with_compare,
       "--check cannot be given with --compare", ""},
      {usage_fault::check_with_optimal,
       "--check cannot be given with --optimal", ""},
      {usage_fault::check_with_explain,
       "--check cannot be given with --explain", ""},
      {usage_fault::check_format, "--check writes text, json or svg only, not ",
       ""},
      {usage_fault::check_without_group,
       "--check needs the group on the command line", ""},
  };
  // The loop runs on after a match, so a fault must keep to one row; with two, the words of both
  // would be written.
  for (const auto& w : words) {
    if (w.fault != line.fault) continue;
    err->write_text(w.before);
    // A null word leaves out the quotes as well, and must not reach write_quoted, which reads
    // through the pointer.
    if (line.offending != nullptr) write_quoted(err, line.offending);
    err->write_text(w.after);
  }
}

}  // namespace

// Reads up to the NUL that ends word, so word must not be null, and a word that may hold NUL bytes
// needs write_quoted_bytes instead. The word it's is written 'it\'s', and a word of no characters
// still gets its two quotes.
void write_quoted(output* out, const char* word) {
  out->write("'");
  for (const char* at = word; *at != '\0'; ++at) write_byte(out, *at);
  out->write("'");
}

// The length comes from the caller, so word needs no NUL at its end. That suits a name that is a
// view into a longer word, such as Ann in Ann=5.
void write_quoted_bytes(output* out, const char* word, int32_t length) {
  out->write("'");
  write_escaped_bytes(out, word, length);
  out->write("'");
}

// A length of zero writes nothing. A NUL byte does not end the loop; it is below 0x20 and comes
// out as \x00.
void write_escaped_bytes(output* out, const char* word, int32_t length) {
  for (int32_t k = 0; k < length; ++k) write_byte(out, word[k]);
}

// Puts the sentence together in a fixed order: words before the value, the value's name, words
// after it, the full stop. The two kinds that name no value leave early, before r.value is read.
void write_refusal(output* out, const refusal& r) {
  if (r.kind == refusal_kind::no_times) {
    out->write("the line holds a capacity and no TIME.");
    return;
  }
  if (r.kind == refusal_kind::unreadable) {
    out->write("the input could not be read");
    // No full stop is added on this path, so the message ends with the system's own words, or
    // after "read" where the error is 0.
    return write_reason(out, r.error);
  }
  // This is the one kind whose words stand before the value's name, as in "the input ended before
  // time 2 of 3."
  if (r.kind == refusal_kind::missing) out->write("the input ended before ");
  write_value_name(out, r);
  out->write_text(plain_words(r.kind));
  if (r.kind == refusal_kind::too_long) {
    out->write(" is longer than ");
    out->write_number(max_name_bytes);
    out->write(" bytes");
  }
  // The bounds travel in the refusal, so the message gives those of the value refused: a number of
  // people with the range 1 to 50 gives "the number of people is out of range; it must be from 1
  // to 50."
  if (r.kind == refusal_kind::out_of_range) {
    out->write(" is out of range; it must be from ");
    out->write_number(r.range.lowest);
    out->write(" to ");
    out->write_number(r.range.highest);
  }
  out->write(".");
}

// Each case writes its whole sentence, full stop and all, because no value's name has to be put in
// the middle.
void write_id_refusal(output* out, id_fault fault) {
  switch (fault) {
    case id_fault::empty:
      out->write("the id is empty.");
      return;
    case id_fault::too_long:
      out->write("the id is longer than ");
      out->write_number(max_id_bytes);
      out->write(" bytes.");
      return;
    case id_fault::not_utf8:
      out->write("the id is not valid UTF-8.");
      return;
    case id_fault::control_character:
      out->write("the id holds a control character.");
      return;
    case id_fault::alone:
      out->write("the line holds an id and no capacity.");
      return;
    case id_fault::none:
      return;
  }
}

// Shares write_refusal with report_refusal, so a value is refused in the same words in the
// dialogue and on the command line; what differs is the opening.
void write_dialogue_refusal(output* out, const refusal& r) {
  out->write("Error: ");
  write_refusal(out, r);
  out->end_line();
}

void report_refusal(output* err, const refusal& r) {
  write_prefix(err);
  write_refusal(err, r);
  err->end_line();
}

// The name is quoted because a file name may hold a line end or a control byte, which would break
// the message's single line. The system's words come last, with no full stop after them.
void report_unreadable_file(output* err, const char* name, int error) {
  write_prefix(err);
  write_quoted(err, name);
  err->write(" could not be read");
  write_reason(err, error);
  err->end_line();
}

// The pointer to the help follows the fault's words directly, so the rows of write_fault must not
// end in a full stop: "river_crossing: option '--id' is given twice; see 'river_crossing --help'".
void report_usage_fault(output* err, const command_line& line) {
  write_prefix(err);
  write_fault(err, line);
  err->write("; see '");
  err->write(program_name);
  err->write(" --help'");
  err->end_line();
}

// Standard output is what failed, so the error stream is the only place
// left to say so.
void report_write_error(output* err, int error) {
  write_prefix(err);
  err->write("write error");
  write_reason(err, error);
  err->end_line();
}

// The limits are written from the constants that hold them, so that the
// help cannot say otherwise than the program does.
void write_help(output* out) {
  // Adjacent literals join into one string, so a line of help ends only at its \n: "or of " and
  // "standard" stand on two lines here but print on one. The text is split into separate writes
  // where a number goes, and the spaces beside the number belong to the neighbouring strings.
  out->write(
      "river_crossing [--optimal] [--format=text|table]\n"
      "river_crossing [--optimal | --compare] [--explain]\n"
      "               [--format=text|table|json|csv|svg] [--axis=clock|trips]\n"
      "               --capacity=C [NAME=]TIME...\n"
      "river_crossing --batch [--optimal | --compare] [--id] [--explain]\n"
      "               [--format=json|csv] [FILE...]\n"
      "river_crossing --check [--format=text|json|svg] [--axis=clock|trips]\n"
      "               --capacity=C [NAME=]TIME... < PLAN\n"
      "river_crossing -h | --help | --version\n"
      "\n"
      "Plans how a group crosses a river in one boat that somebody has to\n"
      "bring back, and prints every trip and the total time.  With no TIME,\n"
      "asks for the number of people, the capacity and each crossing time.\n"
      "A TIME may carry a name, as in Ann=5: then every TIME must, and the\n"
      "plan lists people by name.  A name has 1 to ");
  out->write_number(max_name_bytes);
  out->write(
      " bytes of UTF-8, no\n"
      "whitespace, comma, control character or noncharacter, does not\n"
      "begin with - or #, and no two people share one.\n"
      "\n"
      "Options:\n"
      "  -c, --capacity=C  the boat carries C; the TIMEs are the group\n"
      "  --format=F        text (the default), table, or with TIMEs json, csv\n"
      "                    (a summary row) or svg (a picture of the crossing)\n"
      "  --optimal         print a shortest crossing, not the greedy plan\n"
      "  --compare         print the greedy plan, then a shortest, then how\n"
      "                    much shorter it is (with TIMEs)\n"
      "  --explain         say why each plan is so: each greedy cycle's two\n"
      "                    costs and the one kept, or who makes the returns\n"
      "                    (not with csv)\n"
      "  --axis=A          a picture's axis: clock (the default), or trips,\n"
      "                    one equal column per trip (with svg)\n"
      "  --batch           plan each line of the FILEs in turn, or of "
      "standard\n"
      "                    input where none is given or for -, (C "
      "[NAME=]TIME...)\n"
      "                    as a group, and write one JSON object a line, or\n"
      "                    with --format=csv a header and one row a line\n"
      "  --id              with --batch, each line begins with an id (ID C\n"
      "                    [NAME=]TIME...), which its answer repeats\n"
      "  --check           read a plan of Go: and Return: lines from standard\n"
      "                    input and check it against the TIMEs: whether it\n"
      "                    is a whole crossing, and its total against the\n"
      "                    shortest and the greedy plan (text, json or svg)\n"
      "  -h, --help        show this help and exit\n"
      "  --version         show the version and exit\n"
      "\n"
      "A checked plan is a whole crossing when its trips alternate, Go first\n"
      "and Go last, each with 1 to C people (by name, or else by time) who\n"
      "are on the bank where the boat is, and everybody ends on the far\n"
      "bank; a last line \"Minimum time required: N\" must give the sum of\n"
      "the trips, each as long as its slowest.  Else its first fault, as in:\n"
      "  line 3 is neither a trip nor the total.\n"
      "  trip 6, line 6: everybody is across already.\n"
      "  trip 1, line 1: the first trip must go to the far bank.\n"
      "  trip 2, line 2: the boat is on the far bank, so this trip must "
      "return.\n"
      "  trip 2, line 2: nobody is aboard.\n"
      "  trip 1, line 1: 3 are aboard, but the boat holds 2.\n"
      "  trip 1, line 1: 'Zoe' is not in the group.\n"
      "  trip 3, line 3: 'Ann' is on the far bank, not where the boat is.\n"
      "  the plan ends with Ann Bob on the start bank.\n"
      "  line 7 says the plan takes 18; its trips take 19.\n"
      "\n"
      "Limits:\n"
      "  1 to ");
  out->write_number(dialogue_max_people);
  out->write(" people in the dialogue, 1 to ");
  out->write_number(max_people);
  out->write(" as TIMEs or with --batch;\n  times from ");
  out->write_number(INT32_MIN);
  out->write(" to ");
  out->write_number(INT32_MAX);
  // The lowest time of 0 and the exit statuses below are plain text, not taken from constants, so
  // a change to either rule has to be made here as well.
  out->write(
      ", and from 0 with --optimal,\n"
      "  --compare, --check or --format=svg\n"
      "\n"
      "Exit status:\n"
      "  0  the plan was printed, or the boat's capacity was 1; with --batch,\n"
      "     every group line was planned; with --check, the plan is a whole\n"
      "     crossing\n"
      "  1  a number or a name was refused, or the input could not be read;\n"
      "     with --batch, some line was refused; with --check, the plan is "
      "not\n"
      "     a whole crossing\n"
      "  2  the command line was refused\n"
      "  3  standard output could not be written\n");
}

void write_version(output* out) {
  out->write(program_name);
  // The space and the version are joined as adjacent literals, so RIVER_CROSSING_VERSION must
  // expand to a string literal.
  out->write(" " RIVER_CROSSING_VERSION);
  out->end_line();
}
