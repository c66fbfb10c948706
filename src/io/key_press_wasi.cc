#include "io/key_press.h"

// WASI gives a program no console and no way to read one key without echo:
// the host decides what standard input is, and a browser page has no keys to
// offer at all.  So the wait ends at once, as it does for a piped run.
void wait_for_key_press(void* /*unused*/) {}

// With no console there is nobody to ask again: input is read as a
// script's is.
input_origin standard_input_origin() { return input_origin::elsewhere; }
