// Checks that the program allocates nothing of its own: every table it uses
// is fixed, so that no input can make it run out of memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"

namespace {

bool counting = false;
int allocations = 0;

// A source and a sink over fixed arrays, which allocate nothing themselves.
class fixed_source final : public byte_source {
 public:
  explicit fixed_source(const std::string& text) : text_(text) {}
  int32_t read_some(char* data, int32_t size, int*) override {
    const size_t n = std::min(static_cast<size_t>(size), text_.size() - at_);
    text_.copy(data, n, at_);
    at_ += n;
    return static_cast<int32_t>(n);
  }
  bool seek_back(int32_t count) override {
    at_ -= static_cast<size_t>(count);
    return true;
  }

 private:
  const std::string& text_;
  size_t at_ = 0;
};

class fixed_sink final : public byte_sink {
 public:
  int32_t write_some(const char* data, int32_t size, int*) override {
    const int32_t n =
        std::min(size, static_cast<int32_t>(sizeof text_) - used_);
    std::memcpy(text_ + used_, data, static_cast<size_t>(n));
    used_ += n;
    return size;  // the rest is dropped: only the count matters here
  }
  std::string text() const {
    return std::string(text_, static_cast<size_t>(used_));
  }

 private:
  char text_[8192];
  int32_t used_ = 0;
};

void no_key(void* /*context*/) {}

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

// Each way in, each format and each refusal, with both planners.
TEST(AllocationTest, NoneWhileTheProgramRuns) {
  if (!library_allocations_counted()) {
    GTEST_SKIP() << "operator new cannot be replaced for the C++ library here";
  }
  std::vector<std::string> times;
  std::string all_times;
  for (int k = 1; k <= 50; ++k) {
    times.push_back(std::to_string(k * 37 % 101));
    all_times += times.back() + " ";
  }
  const std::string inputs[] = {
      "50 2 " + all_times, "50 7 " + all_times, "3 1", "2 2 1 x",
      "2 " + all_times + "\n# note\n7," + all_times + "\r\n1 3 4\n2 1 x\n"};
  static const struct {
    std::vector<std::string> options;
    bool with_times;  // the group follows on the command line
  } command_lines[] = {
      {{}, false},
      {{"--optimal"}, false},
      {{"--format=table"}, false},
      {{"--help"}, false},
      {{"--version"}, false},
      {{"--no-such-option"}, false},
      {{"-c", "2"}, true},
      {{"--optimal", "-c7", "--format=table"}, true},
      {{"--format=json", "--capacity=3"}, true},
      {{"-c", "1", "--format=json"}, true},
      {{"--format=svg", "-c", "3"}, true},
      {{"--compare", "--format=svg", "-c7"}, true},
      {{"--compare", "-c", "2", "--format=json"}, true},
      {{"--compare", "-c", "1", "--format=svg"}, true},
      {{"--explain", "-c", "2", "--format=table"}, true},
      {{"--compare", "--explain", "--axis=trips", "--format=svg", "-c2"}, true},
      {{"-c", "x"}, true},
      {{"--batch"}, false},
      {{"--batch", "--optimal"}, false},
      {{"--batch", "--compare"}, false},
      {{"--batch", "--compare", "--explain"}, false},
  };
  for (const std::string& text : inputs) {
    for (const auto& line : command_lines) {
      std::vector<const char*> argv = {"river_crossing"};
      for (const std::string& o : line.options) argv.push_back(o.c_str());
      if (line.with_times) {
        for (const std::string& t : times) argv.push_back(t.c_str());
      }
      SCOPED_TRACE(::testing::PrintToString(line.options) + " with " +
                   text.substr(0, 8));
      fixed_source in(text);
      fixed_sink out;
      fixed_sink err;
      allocations = 0;
      counting = true;
      run_program(static_cast<int>(argv.size()), argv.data(),
                  program_io{&in, &out, &err, {no_key, nullptr}});
      counting = false;
      EXPECT_EQ(0, allocations) << out.text() << err.text();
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
