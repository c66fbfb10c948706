#include "io/key_press.h"

#include <conio.h>
#include <windows.h>

// _getch reads the console itself, whatever standard input is, so it is only
// called when standard input is the console: a piped run, one from the NUL
// device, or one with no console at all must not wait for a key that nobody
// can press.  Keys typed before the wait began (after the last number, say)
// are dropped first, so that only a key pressed now ends it.
void wait_for_key_press(void* /*unused*/) {
  if (standard_input_origin() != input_origin::console) return;
  FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
  _getch();
}

// Only a console handle has a console mode.
input_origin standard_input_origin() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0
             ? input_origin::console
             : input_origin::elsewhere;
}
