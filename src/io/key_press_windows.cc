#include "io/key_press.h"

#include <conio.h>
#include <windows.h>

// _getch reads the console itself, whatever standard input is, so it is only
// called when standard input is the console: a piped run, one from the NUL
// device, or one with no console at all must not wait for a key that nobody
// can press.  Keys typed before the wait began (after the last number, say)
// are dropped first, so that only a key pressed now ends it.
void wait_for_key_press(void* /*unused*/) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode) == 0) return;
  FlushConsoleInputBuffer(input);
  _getch();
}
