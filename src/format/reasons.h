// A plan's reasons in words, each on a line of its own, which text and
// table write before the trips that they explain and a picture shows
// beside them.  People are named as the trips name them: by name where the
// group has names, else by time.
//
// Before each cycle of the greedy plan:
//   Cycle 1, start bank 1 2 5 10: escort takes 17, shuttle 15; shuttle kept
//   as the cheaper.
// and for a tie, "...; escort kept, as a tie goes to escort."  Before the
// first trip of a shortest plan:
//   Built so: 1 2 bring the boat back, and everybody else crosses once:
//   16 13 11, then 9 8.
// where nobody returns, "Built so: nobody brings the boat back, and
// everybody crosses once: 1 7 4."

#ifndef RIVER_CROSSING_FORMAT_REASONS_H_
#define RIVER_CROSSING_FORMAT_REASONS_H_

#include <cstdint>

#include "io/output.h"
#include "plan/group.h"
#include "plan/reasons.h"
#include "plan/trip_list.h"

// What writes a person, at their place in the group, into the words: as
// the lines name them (format/person.h), or made safe for where the words go.
using person_writer = void (*)(output* out, const crossing_group& group,
                               int32_t place);

// Writes the words about the greedy plan's cycle, without a line end, each
// person by person.  The other words are digits and letters alone.
// REQUIRES: 0 <= cycle < reasons.cycle_count.
void write_cycle_reason(output* out, const crossing_group& group,
                        const plan_reasons& reasons, int32_t cycle,
                        person_writer person);

// Writes the words about how a plan is built from its returns, without a
// line end, each person by person.  The other words are digits, letters
// and punctuation that markup gives no meaning.
// REQUIRES: reasons made with list.
void write_build_reason(output* out, const crossing_group& group,
                        const trip_list& list, const plan_reasons& reasons,
                        person_writer person);

// Writes as a whole line the reason that stands before trip i, if one does:
// a greedy plan's before the first trip of each cycle, a shortest plan's
// before its first trip.  Every cycle but the last ends with a return, so
// no "Go: " line is left open before one.
// REQUIRES: reasons made with list; 0 <= trip < list.length.
void write_reason_before(output* out, const crossing_group& group,
                         const trip_list& list, const plan_reasons& reasons,
                         int32_t trip);

#endif  // RIVER_CROSSING_FORMAT_REASONS_H_
