// The one key press that the program waits for before it ends, and whether
// a person types standard input at all.  This is the only unit that knows
// how a console is read directly.

#ifndef RIVER_CROSSING_IO_KEY_PRESS_H_
#define RIVER_CROSSING_IO_KEY_PRESS_H_

// Blocks until the user presses one key, or returns at once when nobody
// can; context is whatever the caller handed over with the function.
using key_press_fn = void (*)(void* context);

// A key wait and the context it is called with, so that a test can count
// or look at its waits without globals.
struct key_wait {
  key_press_fn wait;
  void* context;
};

// Blocks until one key is pressed at the console and reads it without echo.
// Returns at once when standard input is not a console, so that piped and
// scripted runs never wait.  It needs no context.
void wait_for_key_press(void* unused);

// Where standard input comes from: a console (a terminal) that a person
// types at, or anything else, such as a pipe, a file or a device.
enum class input_origin { console, elsewhere };

// Where standard input comes from, by the very test that decides whether
// wait_for_key_press waits.
input_origin standard_input_origin();

#endif  // RIVER_CROSSING_IO_KEY_PRESS_H_
