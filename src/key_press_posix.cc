#include "key_press.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

// The key is read from the terminal device, not through the C++ stream, so a
// line end left over after the last number never counts as the key.  ISIG is
// cleared too: Ctrl-C then counts as the key instead of killing the program
// with echo switched off.  TCSAFLUSH drops type-ahead on the way in, and the
// rest of a multi-byte key (an arrow, say) on the way out.
void wait_for_key_press() {
  termios saved{};
  if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &saved) != 0) {
    return;
  }
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) return;
  unsigned char key = 0;
  while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
}
