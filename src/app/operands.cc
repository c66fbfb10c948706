#include "app/operands.h"

#include <cstdint>

#include "app/answer.h"
#include "app/group_rules.h"
#include "app/messages.h"
#include "format/format.h"
#include "io/number_reader.h"
#include "plan/group.h"

namespace {

// The words of the command line, as if the dialogue had been given the
// number of TIMEs, then the capacity, then the times.
class word_numbers final : public number_source {
 public:
  // REQUIRES: line outlives this source.
  explicit word_numbers(const command_line& line) : line_(line) {}
  word_numbers(const word_numbers&) = delete;
  word_numbers& operator=(const word_numbers&) = delete;

  // REQUIRES: a time's index is at most max_people.
  number_read next(asked_value value, int32_t index) override {
    number_read read{read_status::ok, line_.time_count, 0};
    if (value == asked_value::people) return read;
    const char* word = value == asked_value::capacity ? line_.capacity
                                                      : line_.times[index - 1];
    read.status = read_word(word, &read.number);
    return read;
  }

 private:
  const command_line& line_;
};

// Both plans and the picture take times as a shortest plan takes them: a
// picture has no room for a trip that takes less than no time.
plan_mode checked_mode(const command_line& line) {
  return line.compare || line.format == trip_format::svg ? plan_mode::shortest
                                                         : line.mode;
}

}  // namespace

// A boat of one asks for no times, but JSON echoes them, so it checks them
// all the same.  Only the names tell out from err, as in run_program.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
exit_status run_operands(const command_line& line, output* out, output* err) {
  crossing_group group;
  word_numbers words(line);
  const group_outcome outcome = read_group(
      &words, checked_mode(line),
      line.format == trip_format::json ? boat_of_one_rule::check_times_first
                                       : boat_of_one_rule::answer_at_once,
      max_people, &group);
  if (outcome.verdict == group_verdict::refused) {
    report_refusal(err, outcome.refused);
    return exit_refused;
  }
  if (line.compare) {
    write_both_answers(out, outcome.verdict, &group, line.format);
  } else {
    write_answer(out, outcome.verdict, &group, line.mode, line.format);
  }
  return exit_ok;
}
