// Checks that the program allocates nothing of its own, neither with new
// nor with the C allocator: every table it uses is fixed, so that no input
// can make it run out of memory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "support/counted_c_allocator.h"

namespace {

bool counting = false;
int allocations = 0;  // by operator new

// Counts with operator new and with the C allocator alike.
void count(bool on) {
  counting = on;
  c_allocator_counting = on;
}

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

// Whether the C allocator below is the one that the program's calls reach.
bool c_allocations_counted() {
  // Called through a volatile pointer, so that no call is optimized away.
  void* (*volatile allocate)(std::size_t) = std::malloc;
  void* (*volatile allocate_zeroed)(std::size_t, std::size_t) = std::calloc;
  void* (*volatile reallocate)(void*, std::size_t) = std::realloc;
  c_allocator_calls = 0;
  count(true);
  void* memory = allocate(16);
  void* zeroed = allocate_zeroed(4, 4);
  memory = reallocate(memory, 64);
  count(false);
  std::free(memory);
  std::free(zeroed);
  return c_allocator_calls == 3;
}

// What one run of the program allocated, and what it wrote.
struct counted_run {
  std::string name;
  int allocations;
  int c_allocations;
  std::string written;
};

// Runs every way in, each format and each refusal, with both planners.
std::vector<counted_run> run_every_case() {
  std::vector<std::string> times;
  std::string all_times;
  for (int k = 1; k <= 50; ++k) {
    times.push_back(std::to_string(k * 37 % 101));
    all_times += times.back() + " ";
  }
  // The largest group, on a batch line and on the command line, with names
  // of the most bytes as well.
  std::vector<std::string> most_times;
  std::vector<std::string> most_named;
  std::string largest = "3";
  std::string largest_named = "3";
  for (int k = 1; k <= 1000; ++k) {
    most_times.push_back(std::to_string(k * 7919 % 100003));
    largest += " " + most_times.back();
    std::string name = "p" + std::to_string(k);
    name += std::string(32 - name.size(), 'n');
    most_named.push_back(name + "=" + most_times.back());
    largest_named += " " + most_named.back();
  }
  // A whole crossing of the fifty, the fastest taking each of the others
  // across, and of the largest group with names, then a trip too many.
  const std::string fastest = times[static_cast<size_t>(
      std::min_element(times.begin(), times.end(),
                       [](const std::string& a, const std::string& b) {
                         return std::stoi(a) < std::stoi(b);
                       }) -
      times.begin())];
  std::string plans = "\xef\xbb\xbf";
  for (const std::string& t : times) {
    if (t == fastest) continue;
    if (plans.size() > 3) plans += "Return: " + fastest + "\r\n";
    plans += "Go: " + fastest + " " + t + "\r\n";
  }
  std::string named_plan = "Go: ";
  for (size_t k = 0; k < 3; ++k) {
    named_plan += most_named[k].substr(0, most_named[k].find('=')) + " ";
  }
  named_plan += "\nReturn: Nobody\n";
  const std::string inputs[] = {
      plans + "\nMinimum time required: 12345\n",
      plans + "Go: " + fastest + "\n",
      named_plan,
      "50 2 " + all_times,
      "50 7 " + all_times,
      "3 1",
      "2 2 1 x",
      "2 " + all_times + "\n# note\n7," + all_times + "\r\n1 3 4\n2 1 x\n" +
          largest + "\n",
      "2,Ann=1,Jos\xc3\xa9=2,Cal=5\n2 Ann=1 Ann=2\n2 Ann=1 2\n" +
          largest_named + "\n"};
  static const struct {
    std::vector<std::string> options;
    bool with_times;     // the group follows on the command line
    bool most = false;   // the largest group, not 50
    bool named = false;  // the largest group with names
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
      {{"--format=table", "-c2", "Ann=1", "Zo\xc3\xab=2", "Cal=5"}, false},
      {{"--compare", "--format=svg", "-c2", "Ann=1", "<&>=2"}, false},
      {{"--compare", "--format=json", "-c2", "Ann=1", "O'Neil=2"}, false},
      {{"-c2", "Ann=1", "Ann=2"}, false},
      {{"--batch"}, false},
      {{"--batch", "--optimal"}, false},
      {{"--batch", "--compare"}, false},
      {{"--batch", "--format=csv", "--compare"}, false},
      {{"--batch", "--id", "--format=csv"}, false},
      {{"--batch", "--id", "--optimal"}, false},
      {{"--format=csv", "-c", "2"}, true},
      {{"--batch", "--compare", "--explain"}, false},
      {{"--batch", "--id", "--explain"}, false},
      {{"--explain", "--format=table", "-c2", "Ann=1", "Zo\xc3\xab=2", "Cal=5"},
       false},
      {{"--compare", "--explain", "--format=svg", "-c2", "Ann=1", "<&>=2"},
       false},
      {{"-c", "2"}, true, true},
      {{"--compare", "--format=json", "-c", "3"}, true, true},
      {{"--optimal", "--format=table", "-c", "31"}, true, true},
      {{"--compare", "--format=csv", "-c", "7"}, true, true},
      {{"--format=table", "-c", "3"}, true, true, true},
      {{"--compare", "--format=svg", "-c", "2"}, true, true, true},
      {{"--compare", "--explain", "--format=json", "-c", "2"},
       true,
       true,
       true},
      {{"--check", "-c", "2"}, true},
      {{"--check", "--format=json", "-c", "3"}, true, true, true},
      {{"--check", "--format=svg", "-c", "2"}, true},
      {{"--check", "--format=svg", "-c", "2"}, true, true, true},
  };
  std::vector<counted_run> runs;
  for (const std::string& text : inputs) {
    for (const auto& line : command_lines) {
      std::vector<const char*> argv = {"river_crossing"};
      for (const std::string& o : line.options) argv.push_back(o.c_str());
      if (line.with_times) {
        const std::vector<std::string>& words = line.named  ? most_named
                                                : line.most ? most_times
                                                            : times;
        for (const std::string& t : words) {
          argv.push_back(t.c_str());
        }
      }
      fixed_source in(text);
      fixed_sink out;
      fixed_sink err;
      allocations = 0;
      c_allocator_calls = 0;
      count(true);
      run_program(static_cast<int>(argv.size()), argv.data(),
                  program_io{&in, &out, &err, {no_key, nullptr}});
      count(false);
      runs.push_back(counted_run{
          ::testing::PrintToString(line.options) + " with " + text.substr(0, 8),
          allocations, c_allocator_calls, out.text() + err.text()});
    }
  }
  return runs;
}

TEST(AllocationTest, NoneWhileTheProgramRuns) {
  if (!library_allocations_counted()) {
    GTEST_SKIP() << "operator new cannot be replaced for the C++ library here";
  }
  for (const counted_run& run : run_every_case()) {
    SCOPED_TRACE(run.name);
    EXPECT_EQ(0, run.allocations) << run.written;
  }
}

// The program could take its tables from malloc as well as from new, so
// the C allocator is counted too, where it can be stood in for.
TEST(AllocationTest, NoneFromTheCAllocatorWhileTheProgramRuns) {
  if (!c_allocations_counted()) {
    GTEST_SKIP() << "malloc, calloc and realloc cannot be stood in for here "
                    "(only with the GNU C library, without a sanitizer)";
  }
  for (const counted_run& run : run_every_case()) {
    SCOPED_TRACE(run.name);
    EXPECT_EQ(0, run.c_allocations) << run.written;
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
