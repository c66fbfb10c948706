// The check of a plan read from standard input against the group given on
// the command line: whether it is a whole crossing, what it takes, and how
// it stands against the greedy and the shortest plan; or the first rule
// that it breaks, in text on the error stream, as a JSON object, or as the
// refusal of a picture.

#ifndef RIVER_CROSSING_APP_CHECK_H_
#define RIVER_CROSSING_APP_CHECK_H_

#include <cstdint>

#include "app/command_line.h"
#include "app/exit_status.h"
#include "io/byte_io.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan_check.h"
#include "plan/trip_list.h"

// The bytes of a plan's word that a verdict keeps to quote, more than any
// name or time needs.
constexpr int32_t quoted_word_room = 64;

// What a check came to, with all that its words need.
struct plan_verdict {
  plan_fault fault;
  int64_t trip;    // the trip it is about, counted from 1; 0 for none
  int64_t line;    // the line it is about, counted from 1; 0 for none
  trip_way way;    // the trip's, for same_way
  int64_t aboard;  // for too_many
  misplaced why;   // for not_on_bank
  char word[quoted_word_room];  // the word it quotes, its first bytes
  int32_t word_length;          // up to one past quoted_word_room
  int64_t stated;               // for wrong_total
  int64_t total;                // what the trips take
  int64_t trips;                // how many there are, for a whole crossing
};

// Reads the plan from in and judges it against group into *verdict, with
// check left as the plan left the banks.  Where record is not null, it
// holds the plan's trips by place, as far as they fit.  Returns the
// system's reason where the input could not be read to its end, else 0.
// REQUIRES: group ordered, and as for begin_plan_check.
int read_and_check_plan(byte_source* in, const crossing_group& group,
                        plan_check* check, trip_list* record,
                        plan_verdict* verdict);

// Writes the words of a fault, such as "trip 2, line 2: nobody is
// aboard.", with no prefix and no line end.
// REQUIRES: verdict.fault is not none; check is where the plan left it.
void write_plan_fault(output* out, const plan_check& check,
                      const plan_verdict& verdict);

// Checks the plan on in against the command line's group and answers in
// the format asked for, and returns exit_ok for a whole crossing, else
// exit_refused.
// REQUIRES: line.check, and line.capacity is not null.
exit_status run_check(const command_line& line, byte_source* in, output* out,
                      output* err);

#endif  // RIVER_CROSSING_APP_CHECK_H_
