#include "support/counted_c_allocator.h"

#include <cstddef>
#include <cstdlib>

bool c_allocator_counting = false;
int c_allocator_calls = 0;

// The GNU C library lets a program define malloc, calloc and realloc of its
// own, which then serve every caller in the process, the C++ library and
// the code under test included.  A sanitizer brings a malloc of its own,
// which these would shadow, so they are left out there; elsewhere nothing
// stands in, and nothing is counted.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define RIVER_CROSSING_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RIVER_CROSSING_SANITIZED 1
#endif

#if defined(__GLIBC__) && !defined(RIVER_CROSSING_SANITIZED)
// The library's own allocator, of which its malloc, calloc and realloc are
// other names.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* memory, std::size_t size);

extern "C" void* malloc(std::size_t size) noexcept {
  if (c_allocator_counting) ++c_allocator_calls;
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
  if (c_allocator_counting) ++c_allocator_calls;
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, std::size_t size) noexcept {
  if (c_allocator_counting) ++c_allocator_calls;
  return __libc_realloc(memory, size);
}
#endif
