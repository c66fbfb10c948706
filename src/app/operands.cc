#include "app/operands.h"

#include <cstdint>

#include "app/answer.h"
#include "app/group_rules.h"
#include "app/messages.h"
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

}  // namespace

// Only the names tell out from err, as in run_program.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
exit_status run_operands(const command_line& line, output* out, output* err) {
  crossing_group group;
  word_numbers words(line);
  const group_outcome outcome = read_asked_group(&words, line.request, &group);
  if (outcome.verdict == group_verdict::refused) {
    report_refusal(err, outcome.refused);
    return exit_refused;
  }
  begin_answers(out, line.request);
  write_answers(out, line.request, outcome.verdict, &group);
  return exit_ok;
}
