#include "app/batch.h"

#include <cstdint>

#include "app/answer.h"
#include "app/command_line.h"
#include "app/exit_status.h"
#include "app/group_rules.h"
#include "app/messages.h"
#include "format/json.h"
#include "io/input.h"
#include "io/line_reader.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

namespace {

// Hands over what has been answered before every read, so that a script
// that writes a line and waits for its answer gets it.
class flushing_source final : public byte_source {
 public:
  // REQUIRES: source and out outlive this source.
  flushing_source(byte_source* source, output* out)
      : source_(source), out_(out) {}
  flushing_source(const flushing_source&) = delete;
  flushing_source& operator=(const flushing_source&) = delete;
  int32_t read_some(char* data, int32_t size, int* error) override {
    out_->flush();
    return source_->read_some(data, size, error);
  }

 private:
  byte_source* source_;
  output* out_;
};

// One line of numbers as read, before any of it is checked.
struct group_line {
  read_status capacity_read;
  int32_t capacity;
  int32_t count;  // the times on the line, up to one past max_people
  read_status time_read[max_people];
  int32_t times[max_people];
};

// Reads the rest of the line after its capacity.  The count stops one past
// max_people, which refuses the line whatever follows, so that no line is
// too long to count.
void read_times(line_reader* lines, group_line* g) {
  int32_t value = 0;
  for (;;) {
    const read_status status = lines->next_number(&value);
    if (status == read_status::missing) return;
    if (g->count < max_people) {
      g->time_read[g->count] = status;
      g->times[g->count] = value;
    }
    if (g->count <= max_people) ++g->count;
  }
}

// Reads the group line that next_line found, through its line feed.  A
// capacity that is no number is the line's answer, so the rest goes unread.
void read_line(line_reader* lines, group_line* g) {
  g->count = 0;
  g->capacity_read = lines->next_number(&g->capacity);
  if (g->capacity_read == read_status::ok) read_times(lines, g);
  lines->finish_line();
}

// A line read whole, handed to the rules as the command line hands them its
// words: the number of times first, then the capacity, then each time.
class line_numbers final : public number_source {
 public:
  // REQUIRES: g outlives this source.
  explicit line_numbers(const group_line& g) : g_(g) {}
  line_numbers(const line_numbers&) = delete;
  line_numbers& operator=(const line_numbers&) = delete;

  // REQUIRES: a time's index is at most max_people.
  number_read next(asked_value value, int32_t index) override {
    switch (value) {
      case asked_value::people:
        return number_read{read_status::ok, g_.count, 0};
      case asked_value::capacity:
        return number_read{g_.capacity_read, g_.capacity, 0};
      case asked_value::time:
        break;
    }
    return number_read{g_.time_read[index - 1], g_.times[index - 1], 0};
  }
  bool counts_times() const override { return true; }

 private:
  const group_line& g_;
};

// Under compare a refused line gets an object for each plan, as a planned
// one does, so that a reader who counts two answers a line never waits for
// one that does not come.
void refuse_line(output* out, input_line line, const refusal& refused,
                 const plan_request& request) {
  plan_mode modes[2] = {};
  const int32_t count = asked_modes(request, modes);
  for (int32_t k = 0; k < count; ++k) {
    begin_json_error(out, line, request.compare ? &modes[k] : nullptr);
    write_refusal(out, refused);
    end_json_error(out);
  }
}

// Writes the line's objects and returns whether its group was planned.
bool answer_line(output* out, input_line line, const group_line& g,
                 const plan_request& request) {
  crossing_group group;
  line_numbers numbers(g);
  const group_outcome outcome = read_asked_group(&numbers, request, &group);
  if (outcome.verdict == group_verdict::refused) {
    refuse_line(out, line, outcome.refused, request);
    return false;
  }
  write_answers(out, request, outcome.verdict, &group, line);
  return true;
}

exit_status report_unreadable(output* err, const input& reader) {
  refusal unreadable{};
  unreadable.kind = refusal_kind::unreadable;
  unreadable.error = reader.error();
  report_refusal(err, unreadable);
  return exit_refused;
}

}  // namespace

// A read that fails ends the batch: the line it cut short goes unanswered.
exit_status run_batch(byte_source* in, const batch_streams& streams,
                      const plan_request& request) {
  output* out = streams.answers;
  flushing_source source(in, out);
  input reader(&source);
  line_reader lines(&reader);
  group_line g;
  bool all_planned = true;
  lines.skip_byte_order_mark();
  while (!out->failed() && lines.next_line()) {
    read_line(&lines, &g);
    if (reader.error() != 0) return report_unreadable(streams.errors, reader);
    const input_line line{lines.line_number()};
    all_planned = answer_line(out, line, g, request) && all_planned;
  }
  if (reader.error() != 0) return report_unreadable(streams.errors, reader);
  return all_planned ? exit_ok : exit_refused;
}
