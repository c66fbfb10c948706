#include "app/operands.h"

#include <cstdint>

#include "app/answer.h"
#include "app/group_rules.h"
#include "app/messages.h"
#include "io/number_reader.h"
#include "plan/group.h"

namespace {

// Where a word's name ends, at its first '=', or null where it has none.
// By hand rather than with strchr: each symbol more that the loader looks
// up costs every call of the program.
const char* find_equals(const char* word) {
  for (; *word != '\0'; ++word) {
    if (*word == '=') return word;
  }
  return nullptr;
}

// The words of the command line, as if the dialogue had been given the
// number of TIMEs, then the capacity, then the times.  A TIME written
// NAME=TIME has its name before the first '=', which is looked for once.
class word_numbers final : public number_source {
 public:
  // REQUIRES: line outlives this source.
  explicit word_numbers(const command_line& line) : line_(line) {
    for (int32_t k = 0; k < line.time_count && k < max_people; ++k) {
      equals_[k] = find_equals(line.times[k]);
    }
  }
  word_numbers(const word_numbers&) = delete;
  word_numbers& operator=(const word_numbers&) = delete;

  // REQUIRES: a time's index is at most max_people.
  number_read next(asked_value value, int32_t index) override {
    number_read read{read_status::ok, line_.time_count, 0};
    if (value == asked_value::people) return read;
    const char* word = line_.capacity;
    if (value != asked_value::capacity) {
      const char* equals = equals_[index - 1];
      word = equals != nullptr ? equals + 1 : line_.times[index - 1];
    }
    read.status = read_word(word, &read.number);
    return read;
  }

  // The name is a view into the word, which lives as long as argv.
  // REQUIRES: index is at most max_people.
  person_name name_of(int32_t index) override {
    const char* word = line_.times[index - 1];
    const char* equals = equals_[index - 1];
    if (equals == nullptr) return person_name{nullptr, 0};
    return person_name{word, static_cast<int32_t>(equals - word)};
  }

 private:
  const command_line& line_;
  const char* equals_[max_people] = {};  // in each time's word, or null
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

group_outcome read_operand_group(const command_line& line, plan_mode mode,
                                 boat_of_one_rule one, crossing_group* group) {
  word_numbers words(line);
  return read_group(&words, mode, one, group);
}
