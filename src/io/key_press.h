// The one key press that the program waits for before it ends.  This is the
// only unit that knows how a console is read directly.

#ifndef RIVER_CROSSING_IO_KEY_PRESS_H_
#define RIVER_CROSSING_IO_KEY_PRESS_H_

// Blocks until one key is pressed at the console and reads it without echo.
// Returns at once when standard input is not a console, so that piped and
// scripted runs never wait.
void wait_for_key_press();

#endif  // RIVER_CROSSING_IO_KEY_PRESS_H_
