#include "app/dialogue.h"

#include <cstdint>

#include "app/answer.h"
#include "app/group_rules.h"
#include "app/messages.h"
#include "io/number_reader.h"
#include "plan/group.h"

namespace {

// The answers typed at the console, each asked for by its prompt.
class typed_numbers final : public number_source {
 public:
  // REQUIRES: in and out outlive this source.
  typed_numbers(input* in, output* out) : in_(in), out_(out) {}
  typed_numbers(const typed_numbers&) = delete;
  typed_numbers& operator=(const typed_numbers&) = delete;

  // Flushes first so that the prompt is on the console before the wait.
  number_read next(asked_value value, int32_t index) override {
    prompt(value, index);
    out_->flush();
    number_read read{read_status::ok, 0, 0};
    read.status = read_number(in_, &read.number);
    read.error = in_->error();
    return read;
  }

 private:
  // The newline that opens the capacity prompt is part of the prompt, not
  // a line end of its own.
  void prompt(asked_value value, int32_t index) {
    if (value == asked_value::people) out_->write("Enter number of people: ");
    if (value == asked_value::capacity) out_->write("\nCapacity of boat: ");
    if (value != asked_value::time || index != 1) return;
    out_->end_line();
    out_->write("Enter time:");
    out_->end_line();
  }

  input* in_;
  output* out_;
};

exit_status answer(input* in, output* out, const group_outcome& outcome,
                   crossing_group* group, plan_mode mode, trip_format format) {
  if (outcome.verdict == group_verdict::refused) {
    out->end_line();
    write_dialogue_refusal(out, outcome.refused);
    return exit_refused;
  }
  in->give_back();
  out->end_line();
  write_answer(out, outcome.verdict, group, mode, format);
  if (outcome.verdict == group_verdict::plan) out->end_line();
  return exit_ok;
}

}  // namespace

exit_status run_dialogue(input* in, output* out, key_wait key, plan_mode mode,
                         trip_format format) {
  crossing_group group;
  typed_numbers typed(in, out);
  const group_outcome outcome =
      read_group(&typed, mode, boat_of_one_rule::answer_at_once,
                 dialogue_max_people, &group);
  const exit_status status = answer(in, out, outcome, &group, mode, format);
  key.wait(key.context);
  return status;
}
