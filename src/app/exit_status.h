// The program's exit statuses, one for each way it can end.

#ifndef RIVER_CROSSING_APP_EXIT_STATUS_H_
#define RIVER_CROSSING_APP_EXIT_STATUS_H_

// The status that main returns.  It is unscoped, with int beneath it, so
// that it reaches main, and the tests that compare statuses, as it is.
enum exit_status : int {
  // The plan was written, or the answer to a boat of one, or the help or the
  // version was shown; in a batch, every group line was planned.
  exit_ok = 0,
  // A number was refused, or the input could not be read; in a batch, some
  // group line was refused.
  exit_refused = 1,
  // The command line was refused; nothing was read.
  exit_usage = 2,
  // Standard output did not take everything that was written to it.
  exit_write_failed = 3,
};

#endif  // RIVER_CROSSING_APP_EXIT_STATUS_H_
