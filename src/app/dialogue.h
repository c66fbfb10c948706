// The console dialogue: asks for the people, the boat and the times, plans
// the crossing and prints every trip and the total.  It is written against
// the program's own input and output, so that whole dialogues can run
// in-process.

#ifndef RIVER_CROSSING_APP_DIALOGUE_H_
#define RIVER_CROSSING_APP_DIALOGUE_H_

#include "app/command_line.h"
#include "app/exit_status.h"
#include "io/input.h"
#include "io/key_press.h"
#include "io/output.h"

// Conducts the whole dialogue, waits for one key press on every way out, and
// returns exit_ok or exit_refused.  Output is flushed before every read; as
// soon as the last number needed is read, what was read past it goes back.
// The group is checked and answered as request asks (answer.h).  From a
// console, a value that is not a number or out of range is refused with
// its error line and asked for again, with the rest of its line dropped,
// and numbers typed after the last time on its line are counted in a line
// of their own and not used; from anywhere else the first refusal ends the
// dialogue.
// REQUIRES: request.format is text or table, without compare; out flushes
// at line ends.
exit_status run_dialogue(input* in, output* out, key_wait key,
                         const plan_request& request,
                         input_origin origin = input_origin::elsewhere);

#endif  // RIVER_CROSSING_APP_DIALOGUE_H_
