#include "app/batch.h"

#include "app/exit_status.h"
#include "app/group_rules.h"
#include "format/json.h"
#include "io/input.h"
#include "io/line_reader.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/trip_list.h"

namespace {

// Hands over what has been answered before every read, so that a script
// that writes a line and waits for its answer gets it.
class flushing_source final : public byte_source {
 public:
  flushing_source(byte_source* source, output* out)
      : source_(source), out_(out) {}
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
  int32_t count;  // every time on the line, even past max_people
  read_status time_read[max_people];
  int32_t times[max_people];
};

// Reads the rest of the line after its capacity; the times past max_people
// are only counted, since the count alone refuses them.
void read_times(line_reader* lines, group_line* g) {
  int32_t value = 0;
  for (;;) {
    const read_status status = lines->next_number(&value);
    if (status == read_status::missing) return;
    if (g->count < max_people) {
      g->time_read[g->count] = status;
      g->times[g->count] = value;
    }
    ++g->count;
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

// Checks the line as the command line checks a group for JSON, and fills
// *group with it where it passes.
refusal check_line(const group_line& g, plan_mode mode, crossing_group* group) {
  refusal r = refusal_for(g.capacity_read, asked_value::capacity, 0);
  if (r.kind == refusal_kind::none) r = check_people(g.count);
  if (r.kind == refusal_kind::none) r = check_capacity(g.capacity);
  if (r.kind != refusal_kind::none) return r;
  group->capacity = g.capacity;
  group->people = g.count;
  for (int32_t k = 0; k < g.count; ++k) {
    r = refusal_for(g.time_read[k], asked_value::time, k + 1);
    if (r.kind == refusal_kind::none) r = check_time(g.times[k], k + 1, mode);
    if (r.kind != refusal_kind::none) return r;
    group->given[k] = g.times[k];
  }
  return refusal{
      g.capacity == 1 ? refusal_kind::capacity_one : refusal_kind::none,
      asked_value::capacity, 0};
}

// Writes the line's object and returns whether its group was planned.
bool answer_line(output* out, int64_t line, const group_line& g,
                 plan_mode mode) {
  crossing_group group{};
  const refusal r = check_line(g, mode, &group);
  if (r.kind == refusal_kind::capacity_one) {
    write_json_capacity_one(out, group, mode, line);
  } else if (r.kind != refusal_kind::none) {
    begin_json_error(out, line);
    write_refusal(out, r, g.count, mode);
    end_json_error(out);
    return false;
  } else {
    order_group(&group);
    trip_list list;
    const int64_t total = plan_crossing(group, mode, &list);
    write_json(out, group, mode, list, total, line);
  }
  return true;
}

}  // namespace

int run_batch(byte_source* in, output* out, plan_mode mode) {
  flushing_source source(in, out);
  input reader(&source);
  line_reader lines(&reader);
  group_line g;
  bool all_planned = true;
  while (!out->failed() && lines.next_line()) {
    read_line(&lines, &g);
    all_planned = answer_line(out, lines.line_number(), g, mode) && all_planned;
  }
  return all_planned ? exit_ok : exit_refused;
}
