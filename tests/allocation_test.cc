// Checks that the program allocates nothing of its own: every table it uses
// is fixed, so that no input can make it run out of memory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <istream>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>

#include "program.h"

namespace {

bool counting = false;
int allocations = 0;

// Streams over fixed arrays, which allocate nothing themselves.
class fixed_input final : public std::streambuf {
 public:
  explicit fixed_input(const char* text) {
    char* begin = const_cast<char*>(text);
    setg(begin, begin, begin + std::char_traits<char>::length(text));
  }
};

class fixed_output final : public std::streambuf {
 public:
  fixed_output() { setp(text_, text_ + sizeof text_); }
  std::string text() const { return std::string(pbase(), pptr()); }

 private:
  char text_[8192];
};

void no_key() {}

// Whether the operator new below serves the C++ library's allocations too.
// A replacement cannot reach into a Windows DLL, so with MinGW's shared
// libstdc++, whose strings and streams allocate inside the DLL, it does not.
bool library_allocations_counted() {
  allocations = 0;
  counting = true;
  {
    std::ostringstream text;
    text << std::string(1000, 'x');
  }
  counting = false;
  return allocations > 0;
}

TEST(AllocationTest, NoneWhileTheProgramRuns) {
  if (!library_allocations_counted()) {
    GTEST_SKIP() << "operator new cannot be replaced for the C++ library here";
  }
  std::string times;
  for (int k = 1; k <= 50; ++k) times += std::to_string(k * 37 % 101) + " ";
  const std::string inputs[] = {"50 2 " + times, "50 7 " + times, "3 1",
                                "2 2 1 x"};
  static const char* const options[] = {nullptr, "--optimal", "--help",
                                        "--version", "--no-such-option"};
  for (const std::string& input : inputs) {
    for (const char* option : options) {
      SCOPED_TRACE(std::string(option == nullptr ? "" : option) + " with " +
                   input.substr(0, 8));
      const char* argv[] = {"river_crossing", option, nullptr};
      fixed_input in_buffer(input.c_str());
      std::istream in(&in_buffer);
      fixed_output out;
      // Room for any message, so that writing one needs no more memory.
      std::ostringstream err(std::string(256, ' '));
      allocations = 0;
      counting = true;
      run_program(option == nullptr ? 1 : 2, argv, in, &out, err, no_key);
      counting = false;
      EXPECT_EQ(0, allocations) << out.text();
    }
  }
}

}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
