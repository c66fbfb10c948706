// The program's exit statuses, one for each way it can end.

#ifndef RIVER_CROSSING_APP_EXIT_STATUS_H_
#define RIVER_CROSSING_APP_EXIT_STATUS_H_

// The dialogue ran to its end, capacity 1 included, or help was shown.
constexpr int exit_ok = 0;
// The dialogue refused its input.
constexpr int exit_refused = 1;
// The command line was refused; nothing was read.
constexpr int exit_usage = 2;
// Standard output did not take everything that was written to it.
constexpr int exit_write_failed = 3;

#endif  // RIVER_CROSSING_APP_EXIT_STATUS_H_
