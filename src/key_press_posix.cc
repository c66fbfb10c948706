#include "key_press.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The signals that end a program by default and that a user or a session
// may send while it waits: kill, a closed terminal, Ctrl-\ or Ctrl-C from
// another terminal.
constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr int ending_count = sizeof ending_signals / sizeof ending_signals[0];

// The terminal's own settings, for the handler to put back.
termios saved_modes;

// Puts the terminal back and ends the process by the same signal with its
// default action, so that the parent still sees how it ended.  The signal is
// blocked while this runs, so the one raised here is delivered as soon as
// the handler returns.  Everything called here is async-signal-safe.
extern "C" void restore_and_end(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
}

// A signal that was ignored when the program started (as nohup does for
// SIGHUP) stays ignored.
void catch_ending_signals(struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = restore_and_end;
  sigemptyset(&action.sa_mask);
  for (int signal_number : ending_signals) {
    sigaddset(&action.sa_mask, signal_number);
  }
  for (int i = 0; i < ending_count; ++i) {
    sigaction(ending_signals[i], nullptr, &previous[i]);
    if (previous[i].sa_handler != SIG_IGN) {
      sigaction(ending_signals[i], &action, nullptr);
    }
  }
}

void restore_signals(const struct sigaction* previous) {
  for (int i = 0; i < ending_count; ++i) {
    sigaction(ending_signals[i], &previous[i], nullptr);
  }
}

}  // namespace

// The key is read from the terminal device, not through the C++ stream, so a
// line end left over after the last number never counts as the key.  ISIG is
// cleared too: Ctrl-C then counts as the key instead of killing the program
// with echo switched off.  TCSAFLUSH drops type-ahead on the way in, and the
// rest of a multi-byte key (an arrow, say) on the way out.  The handlers are
// in place before raw mode begins and until it has ended, so no signal can
// leave the terminal without echo.
void wait_for_key_press() {
  if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &saved_modes) != 0) {
    return;
  }
  struct sigaction previous[ending_count];
  catch_ending_signals(previous);
  termios raw = saved_modes;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) == 0) {
    unsigned char key = 0;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_modes);
  }
  restore_signals(previous);
}
