// Counts the calls of malloc, calloc and realloc in the whole test program,
// where the C library lets a program stand in for them.  The calls are
// handed on to the library's own allocator, counted or not.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_COUNTED_C_ALLOCATOR_H_
#define RIVER_CROSSING_TESTS_SUPPORT_COUNTED_C_ALLOCATOR_H_

// While true, each call adds one to c_allocator_calls.
extern bool c_allocator_counting;
// The calls counted so far; nothing counts them where the stand-ins cannot
// be built, which a caller tells by making calls of its own first.
extern int c_allocator_calls;

#endif  // RIVER_CROSSING_TESTS_SUPPORT_COUNTED_C_ALLOCATOR_H_
