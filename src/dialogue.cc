#include "dialogue.h"

#include <algorithm>

#include "crossing.h"
#include "number_reader.h"
#include "number_writer.h"
#include "optimal_planner.h"

namespace {

// Writes each trip event as it happens.  Every line end that the program
// writes on its own flushes, so a slow console still shows whole trips.  Each
// event is put together first and written in one piece.
class printing_sink final : public move_sink {
 public:
  explicit printing_sink(std::ostream& out) : out_(out) {}
  void trip_begins() override { out_.write("Go: ", 4); }
  void person_boards(int32_t time) override {
    char text[max_number_length + 1];
    const int32_t length = format_number(time, text);
    text[length] = ' ';
    out_.write(text, length + 1);
  }
  void person_returns(int32_t time) override {
    out_ << std::endl;
    char text[max_number_length + 9] = "Return: ";
    const int32_t length = 8 + format_number(time, text + 8);
    text[length] = '\n';
    out_.write(text, length + 1).flush();
  }

 private:
  std::ostream& out_;
};

// The numbers the dialogue asks for, so that a refusal can name one.
enum class asked_value { people, capacity, time };

// Why the dialogue stops before planning.
enum class refusal_kind {
  none,
  capacity_one,
  not_a_number,
  out_of_range,
  missing,
};

struct refusal {
  refusal_kind kind;
  asked_value value;
  int32_t index;  // 1-based, for asked_value::time
};

// Everything the user enters.
struct crossing_input {
  int32_t people;
  int32_t capacity;
  int32_t times[max_people];
};

refusal_kind refusal_for(read_status status) {
  switch (status) {
    case read_status::ok:
      return refusal_kind::none;
    case read_status::not_a_number:
      return refusal_kind::not_a_number;
    case read_status::out_of_range:
      return refusal_kind::out_of_range;
    case read_status::missing:
      break;
  }
  return refusal_kind::missing;
}

// Flushes first so that the prompt is on the console before the wait.
refusal read_value(std::istream& in, std::ostream& out, asked_value value,
                   int32_t index, int32_t* number) {
  out.flush();
  return refusal{refusal_for(read_number(in, number)), value, index};
}

// A capacity of 1 is checked ahead of the number of people, so that it gets
// its own message whatever that number is.
refusal read_sizes(std::istream& in, std::ostream& out, crossing_input* input) {
  out << "Enter number of people: ";
  refusal r = read_value(in, out, asked_value::people, 0, &input->people);
  if (r.kind != refusal_kind::none) return r;
  out << "\nCapacity of boat: ";
  r = read_value(in, out, asked_value::capacity, 0, &input->capacity);
  if (r.kind != refusal_kind::none) return r;
  if (input->capacity == 1) {
    return refusal{refusal_kind::capacity_one, asked_value::capacity, 0};
  }
  if (input->people < 1 || input->people > max_people) {
    return refusal{refusal_kind::out_of_range, asked_value::people, 0};
  }
  if (input->capacity < 1) {
    return refusal{refusal_kind::out_of_range, asked_value::capacity, 0};
  }
  return r;
}

// A shortest crossing needs times that are not negative: with a negative one,
// every extra round trip of that person would make the crossing shorter.
int32_t lowest_time(plan_mode mode) {
  return mode == plan_mode::shortest ? 0 : INT32_MIN;
}

refusal read_times(std::istream& in, std::ostream& out, plan_mode mode,
                   crossing_input* input) {
  out << std::endl << "Enter time:" << std::endl;
  for (int32_t k = 0; k < input->people; ++k) {
    refusal r = read_value(in, out, asked_value::time, k + 1, &input->times[k]);
    if (r.kind != refusal_kind::none) return r;
    if (input->times[k] < lowest_time(mode)) {
      return refusal{refusal_kind::out_of_range, asked_value::time, k + 1};
    }
  }
  return refusal{refusal_kind::none, asked_value::time, 0};
}

void write_name(std::ostream& out, const refusal& r, int32_t people) {
  switch (r.value) {
    case asked_value::people:
      out << "the number of people";
      return;
    case asked_value::capacity:
      out << "the capacity of the boat";
      return;
    case asked_value::time:
      out << "time ";
      write_number(out, r.index);
      out << " of ";
      write_number(out, people);
      return;
  }
}

void write_range(std::ostream& out, asked_value value, plan_mode mode) {
  switch (value) {
    case asked_value::people:
      out << "1 to ";
      write_number(out, max_people);
      return;
    case asked_value::capacity:
      out << "2 to 2147483647";
      return;
    case asked_value::time:
      write_number(out, lowest_time(mode));
      out << " to 2147483647";
      return;
  }
}

// REQUIRES: r.kind is one of the refusals of a number.
void report_refusal(std::ostream& out, const refusal& r, int32_t people,
                    plan_mode mode) {
  out << std::endl << "Error: ";
  if (r.kind == refusal_kind::missing) out << "the input ended before ";
  write_name(out, r, people);
  if (r.kind == refusal_kind::not_a_number) out << " is not a whole number";
  if (r.kind == refusal_kind::out_of_range) {
    out << " is out of range; it must be from ";
    write_range(out, r.value, mode);
  }
  out << '.' << std::endl;
}

// Both planners work out the whole plan before the first trip is written.
int64_t report_trips(std::ostream& out, const crossing_input& input,
                     int32_t capacity, plan_mode mode) {
  if (mode == plan_mode::shortest) {
    trip_table table;
    const int64_t total =
        plan_shortest(input.times, input.people, capacity, &table);
    out << std::endl;
    printing_sink sink(out);
    play_trips(table, input.times, &sink);
    return total;
  }
  cycle_log log{};
  const int64_t total = plan_cycles(input.times, input.people, capacity, &log);
  out << std::endl;
  print_moves(out, input.times, input.people, capacity, log);
  return total;
}

void report_plan(std::ostream& out, crossing_input* input, plan_mode mode) {
  sort_times(input->times, input->people);
  // A boat larger than the group carries the whole group, and no more.
  const int32_t capacity = std::min(input->capacity, input->people);
  const int64_t total = report_trips(out, *input, capacity, mode);
  out << std::endl << std::endl << "Minimum time required: ";
  write_number(out, total);
  out << std::endl << std::endl;
}

}  // namespace

int run_dialogue(std::istream& in, std::ostream& out, key_press_fn wait_for_key,
                 plan_mode mode) {
  crossing_input input{};
  refusal stop = read_sizes(in, out, &input);
  if (stop.kind == refusal_kind::none) stop = read_times(in, out, mode, &input);
  int status = exit_ok;
  if (stop.kind == refusal_kind::capacity_one) {
    out << std::endl
        << "No solution. Becuase,boat capacity is only one." << std::endl;
  } else if (stop.kind != refusal_kind::none) {
    report_refusal(out, stop, input.people, mode);
    status = exit_refused;
  } else {
    report_plan(out, &input, mode);
  }
  wait_for_key();
  return status;
}

void print_moves(std::ostream& out, const int32_t* times, int32_t people,
                 int32_t capacity, const cycle_log& log) {
  crossing_state state = fresh_state();
  printing_sink sink(out);
  for (int32_t i = 0; i < log.length && state.across_count < people; ++i) {
    if (log.entries[i] == plan_kind::escort) {
      run_escort_cycle(&state, times, people, capacity, &sink);
    } else {
      run_shuttle_cycle(&state, times, people, capacity, &sink);
    }
  }
}
