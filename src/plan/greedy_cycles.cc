#include "plan/greedy_cycles.h"

// The two plans are only named here: for now each cycle runs on the record
// of who is across, and its steps stand with that record, in
// crossing_state.cc.
