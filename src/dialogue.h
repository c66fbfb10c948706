// The console dialogue: asks for the people, the boat and the times, plans
// the crossing and prints every trip and the total.  It is written against
// streams and a key-press function so that whole dialogues can run in-process.

#ifndef RIVER_CROSSING_DIALOGUE_H_
#define RIVER_CROSSING_DIALOGUE_H_

#include <cstdint>
#include <istream>
#include <ostream>

#include "exit_status.h"
#include "planner.h"

// Blocks until the user presses one key, or returns at once when nobody can.
using key_press_fn = void (*)();

// How the crossing is planned: by the greedy cycle rule, or as a shortest
// schedule, which needs times that are not negative.
enum class plan_mode { greedy, shortest };

// Conducts the whole dialogue, waits for one key press on every way out, and
// returns exit_ok or exit_refused.  Each line end it writes flushes out.
int run_dialogue(std::istream& in, std::ostream& out, key_press_fn wait_for_key,
                 plan_mode mode);

// Replays the logged plan from a fresh state, writing each trip as a "Go: "
// line and each return as a "Return: " line.  The last "Go: " line is left
// open for the caller to end.
// REQUIRES: as for plan_cycles; log is what plan_cycles made of these inputs.
void print_moves(std::ostream& out, const int32_t* times, int32_t people,
                 int32_t capacity, const cycle_log& log);

#endif  // RIVER_CROSSING_DIALOGUE_H_
