// The command line: the options, and the group when it is given as operands
// (a capacity and the times).  It is read by hand, so that long options are
// never abbreviated, a word such as -5 is a time rather than an option, and
// no library's messages reach the user.

#ifndef RIVER_CROSSING_APP_COMMAND_LINE_H_
#define RIVER_CROSSING_APP_COMMAND_LINE_H_

#include <cstdint>

#include "format/format.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// What the command line asks for.
enum class command { plan, help, version, refused };

// Why a command line is refused.
enum class usage_fault {
  none,
  unknown_option,
  repeated_option,
  missing_value,   // -c, --capacity, --format or --axis as the last word
  unknown_format,  // a --format value other than text, table, json, csv or
                   // svg
  unknown_axis,    // an --axis value other than clock or trips
  times_without_capacity,
  capacity_without_times,
  json_without_group,
  csv_without_group,
  id_without_batch,
  batch_with_group,  // --batch with a capacity or a time
  batch_format,      // --batch with a format other than json or csv
  compare_with_optimal,
  compare_without_group,
  svg_without_group,
  explain_without_group,  // --explain in the dialogue
  axis_without_svg,       // --axis with a format other than svg
  explain_with_csv,       // --explain with --format=csv, whose rows have none
  // --check judges one plan read from standard input against the group on
  // the command line, in text, json or svg.
  check_with_batch,
  check_with_compare,
  check_with_optimal,
  check_with_explain,
  check_format,  // --check with --format=table or csv
  check_without_group,
};

// What a group is answered with: one plan or both, the format they are
// shown in, whether each says why it is so, and a picture's axis; as made,
// the greedy plan as text.
struct plan_request {
  plan_mode mode = plan_mode::greedy;  // the plan shown, unless compare
  bool compare = false;                // both plans, greedy first
  trip_format format = trip_format::text;
  bool ids = false;      // with --batch, each line begins with an id
  bool explain = false;  // each plan with its reasons
  time_axis axis = time_axis::clock;  // for svg
};

// What the command line said; as made, an empty one: the greedy dialogue.
struct command_line {
  command what = command::plan;
  plan_request request;
  bool batch = false;  // the groups are read, one to a line
  bool check = false;  // a plan is read and checked against the group
  const char* capacity = nullptr;  // the capacity's word, or null: a dialogue
  const char* times[max_people] = {};  // the first max_people times' words
  int32_t time_count = 0;              // every time given, even past max_people
  usage_fault fault = usage_fault::none;
  const char* offending = nullptr;  // the word that the fault is about, or null
  // Every argument, for a batch's files, which are too many to copy.
  int argc = 0;
  const char* const* argv = nullptr;
};

// Where next_operand stands in a command line's arguments.
struct operand_walk {
  int next = 1;  // the argument to look at next
  bool options_ended = false;
};

// The next operand of the arguments that parse_command_line read into line,
// or null after the last: the words that it takes for times, and under
// --batch for the files to read.
// REQUIRES: line made by parse_command_line.
const char* next_operand(const command_line& line, operand_walk* walk);

// Reads every argument after the program's name.  The first -h, --help or
// --version wins, unless an unknown option, a repeated one or a bad format
// stands before it.  Options may stand anywhere among the operands (the
// times, or under --batch the files); "--" ends them.  No word is read as a
// number here.
// REQUIRES: argv[0] to argv[argc - 1] are strings.
command_line parse_command_line(int argc, const char* const* argv);

#endif  // RIVER_CROSSING_APP_COMMAND_LINE_H_
