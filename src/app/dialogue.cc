#include "app/dialogue.h"

#include <cstdint>

#include "app/answer.h"
#include "app/group_rules.h"
#include "app/messages.h"
#include "io/number_reader.h"
#include "io/rest_of_line.h"
#include "plan/group.h"

namespace {

// "Enter times 3 to 8: ", or "Enter time 8 of 8: " when one time is left.
void ask_times_from(output* out, int32_t first, int32_t people) {
  if (first == people) {
    out->write("Enter time ");
    out->write_number(first);
    out->write(" of ");
  } else {
    out->write("Enter times ");
    out->write_number(first);
    out->write(" to ");
  }
  out->write_number(people);
  out->write(": ");
}

// The answers typed at the console, each asked for by its prompt.
class typed_numbers final : public number_source {
 public:
  // REQUIRES: in and out outlive this source.
  typed_numbers(input* in, output* out) : in_(in), out_(out) {}
  typed_numbers(const typed_numbers&) = delete;
  typed_numbers& operator=(const typed_numbers&) = delete;

  // Flushes first so that the prompt is on the console before the wait.
  number_read next(asked_value value, int32_t index) override {
    if (asking_again_) {
      prompt_again(value, index);
    } else {
      prompt(value, index);
    }
    asking_again_ = false;
    out_->flush();
    number_read read{read_status::ok, 0, 0};
    read.status = read_number(in_, &read.number);
    read.error = in_->error();
    return read;
  }

  int32_t most_people() const override { return dialogue_max_people; }

  // What the person typed after the slip on the same line was typed before
  // they saw the error, so none of it is taken.
  void slipped(const refusal& r) override {
    out_->end_line();
    write_dialogue_refusal(out_, r);
    skip_rest_of_line(in_);
    asking_again_ = true;
    people_ = r.people;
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

  // Each prompt asked again stands on the line after the error, and asks
  // for the times from the one refused on, on one line.
  void prompt_again(asked_value value, int32_t index) {
    if (value == asked_value::people) out_->write("Enter number of people: ");
    if (value == asked_value::capacity) out_->write("Capacity of boat: ");
    if (value == asked_value::time) ask_times_from(out_, index, people_);
  }

  input* in_;
  output* out_;
  bool asking_again_ = false;
  int32_t people_ = 0;  // the group's size, from the last slip
};

// At a console, the numbers typed on the last time's line after it are
// not used, and the person is told so, in a line set off as an error is.
void note_unused_numbers(input* in, output* out, input_origin origin) {
  if (origin != input_origin::console) return;
  const int64_t unused = skip_rest_of_line(in);
  if (unused == 0) return;
  out->end_line();
  out->write_number(unused);
  if (unused == 1) {
    out->write(" more number was typed than people; it was not used.");
  } else {
    out->write(" more numbers were typed than people; they were not used.");
  }
  out->end_line();
}

exit_status answer(input* in, output* out, const group_outcome& outcome,
                   const plan_request& request, input_origin origin,
                   crossing_group* group) {
  if (outcome.verdict == group_verdict::refused) {
    out->end_line();
    write_dialogue_refusal(out, outcome.refused);
    return exit_refused;
  }
  if (outcome.verdict == group_verdict::plan) {
    note_unused_numbers(in, out, origin);
  }
  in->give_back();
  out->end_line();
  write_answers(out, request, outcome.verdict, group);
  if (outcome.verdict == group_verdict::plan) out->end_line();
  return exit_ok;
}

}  // namespace

exit_status run_dialogue(input* in, output* out, key_wait key,
                         const plan_request& request, input_origin origin) {
  crossing_group group;
  typed_numbers typed(in, out);
  const slip_rule slips = origin == input_origin::console ? slip_rule::ask_again
                                                          : slip_rule::end_walk;
  const group_outcome outcome =
      read_asked_group(&typed, request, &group, slips);
  const exit_status status = answer(in, out, outcome, request, origin, &group);
  key.wait(key.context);
  return status;
}
