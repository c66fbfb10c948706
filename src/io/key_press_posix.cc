#include "io/key_press.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Every catchable signal whose default ends the process and that someone
// else may send while the program waits, and the two of job control.  The
// faults of the program itself (SIGSEGV and the like) and the real-time
// signals are left alone.  SIGTTIN and SIGTTOU are never caught, blocked or
// ignored: they must stop a program in the background before it touches
// the terminal, which Linux would otherwise let it do.
constexpr int caught_signals[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
    SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE,
#if defined(__linux__)
    SIGIO,  // ends a process on Linux; BSD and macOS ignore it
#endif
    SIGTSTP, SIGCONT};
constexpr int caught_count = sizeof caught_signals / sizeof caught_signals[0];

// The terminal's modes as found, the key wait's own, and whether the
// terminal is in the latter now.  Only the handlers change the flag while
// the caught signals are unblocked.
termios found_modes;
termios raw_modes;
volatile sig_atomic_t in_raw_mode = 0;

// The dispositions that the wait found, put back when it ends.
struct sigaction found_actions[caught_count];

// The handlers, with the C linkage that sigaction expects, yet private to
// this unit.
extern "C" {
static void end_by_signal(int signal_number);
static void stop_by_signal(int signal_number);
static void resume_on_continue(int signal_number);
}

// Sets the terminal's modes, again whenever a signal interrupts the call.
bool set_modes(const termios& modes, int when) {
  int result = 0;
  do {
    result = tcsetattr(STDIN_FILENO, when, &modes);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// True when another process group owns the terminal: the shell has put the
// program in the background.  A terminal that is not the controlling one
// has no owner, and job control does not apply to it.
bool in_background() {
  const pid_t owner = tcgetpgrp(STDIN_FILENO);
  return owner != -1 && owner != getpgrp();
}

// Goes back into the key wait's mode after a stop, if the terminal is the
// program's.
void resume_raw_mode() {
  if (in_raw_mode == 0 && !in_background() && set_modes(raw_modes, TCSANOW)) {
    in_raw_mode = 1;
  }
}

// Puts the modes as found back, if the key wait's are on.
void leave_raw_mode(int when) {
  if (in_raw_mode != 0 && set_modes(found_modes, when)) in_raw_mode = 0;
}

// The set of this one signal.
sigset_t signal_set(int signal_number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  return set;
}

// Gives the signal its default action again.
void set_default_action(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
}

// The caught signals, all blocked in every handler, so that none of them
// interrupts another halfway.
sigset_t caught_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : caught_signals) sigaddset(&set, signal_number);
  return set;
}

// Puts this unit's handler for the signal in place.
void catch_signal(int signal_number) {
  struct sigaction action {};
  action.sa_mask = caught_set();
  if (signal_number == SIGTSTP) {
    action.sa_handler = stop_by_signal;
  } else if (signal_number == SIGCONT) {
    action.sa_handler = resume_on_continue;
  } else {
    action.sa_handler = end_by_signal;
  }
  sigaction(signal_number, &action, nullptr);
}

// Puts the terminal back and ends the process by the same signal with its
// default action, so that the parent still sees how it ended.  Everything
// called from here and from the handlers below is async-signal-safe.
void end_by_signal(int signal_number) {
  leave_raw_mode(TCSANOW);
  set_default_action(signal_number);
  raise(signal_number);
  const sigset_t only = signal_set(signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

// Puts the terminal back and stops as any job does, by SIGTSTP itself, so
// that the shell sees a SIGTSTP stop.  The raise returns when the program
// is continued, or at once where the kernel drops the stop of an orphaned
// process group; then the wait goes on in its own mode.
void stop_by_signal(int signal_number) {
  const int saved_errno = errno;
  leave_raw_mode(TCSANOW);
  set_default_action(signal_number);
  const sigset_t only = signal_set(signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  sigprocmask(SIG_BLOCK, &only, nullptr);
  catch_signal(signal_number);
  resume_raw_mode();
  errno = saved_errno;
}

// Back in the foreground the wait goes on in its own mode; in the
// background the terminal is not the program's to touch.
void resume_on_continue(int /*signal_number*/) {
  const int saved_errno = errno;
  resume_raw_mode();
  errno = saved_errno;
}

// A signal that was ignored when the program started (as nohup does for
// SIGHUP, or a shell without job control for SIGTSTP) stays ignored.
void catch_signals() {
  for (int i = 0; i < caught_count; ++i) {
    sigaction(caught_signals[i], nullptr, &found_actions[i]);
    if (found_actions[i].sa_handler != SIG_IGN) {
      catch_signal(caught_signals[i]);
    }
  }
}

// Puts back the dispositions that catch_signals found.
void restore_signals() {
  for (int i = 0; i < caught_count; ++i) {
    sigaction(caught_signals[i], &found_actions[i], nullptr);
  }
}

// Reads one key, however often a handler interrupts the read.
void read_one_key() {
  unsigned char key = 0;
  while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
}

// The key wait's own mode: no echo, no line editing, no signal keys, and
// a read returns each key.
termios raw_modes_from(const termios& modes) {
  termios raw = modes;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// REQUIRES: the caught signals are blocked, and their handlers in place.
// In the background the first change of modes stops by SIGTTOU until the
// shell brings the program back.
void wait_in_raw_mode(const sigset_t& found_mask) {
  raw_modes = raw_modes_from(found_modes);
  if (!set_modes(raw_modes, TCSAFLUSH)) return;
  in_raw_mode = 1;
  sigprocmask(SIG_SETMASK, &found_mask, nullptr);
  read_one_key();
  const sigset_t caught = caught_set();
  sigprocmask(SIG_BLOCK, &caught, nullptr);
  leave_raw_mode(TCSAFLUSH);
}

}  // namespace

// The key is read from the terminal device, not through the C++ stream, so a
// line end left over after the last number never counts as the key.  ISIG is
// cleared too: Ctrl-C then counts as the key instead of killing the program
// with echo switched off.  TCSAFLUSH drops type-ahead on the way in, and the
// rest of a multi-byte key (an arrow, say) on the way out.  The caught
// signals are blocked while the modes and the handlers change, so that one
// arriving at any point finds either the terminal as found or a handler
// that puts it back.
void wait_for_key_press(void* /*unused*/) {
  if (standard_input_origin() != input_origin::console) return;
  const sigset_t caught = caught_set();
  sigset_t found_mask;
  sigprocmask(SIG_BLOCK, &caught, &found_mask);
  if (tcgetattr(STDIN_FILENO, &found_modes) == 0) {
    catch_signals();
    wait_in_raw_mode(found_mask);
    restore_signals();
  }
  sigprocmask(SIG_SETMASK, &found_mask, nullptr);
}

input_origin standard_input_origin() {
  return isatty(STDIN_FILENO) != 0 ? input_origin::console
                                   : input_origin::elsewhere;
}
