#include "key_press.h"

#include <conio.h>
#include <windows.h>

// _getch reads the console itself, whatever standard input is, so it is only
// called when standard input is the console: a piped run, one from the NUL
// device, or one with no console at all must not wait for a key that nobody
// can press.
void wait_for_key_press() {
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) == 0) return;
  _getch();
}
