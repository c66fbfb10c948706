#include "format/json.h"

#include "format/capacity_one.h"

namespace {

void write_line(output* out, input_line line) {
  if (line.number <= 0) return;
  out->write("\"line\": ");
  out->write_number(line.number);
  out->write(", ");
}

// Everything up to the trips; every name written here needs no escaping.
void write_head(output* out, const crossing_group& group, plan_mode mode,
                input_line line) {
  out->write("{");
  write_line(out, line);
  out->write("\"capacity\": ");
  out->write_number(group.capacity);
  out->write(", \"times\": [");
  for (int32_t k = 0; k < group.people; ++k) {
    if (k > 0) out->write(", ");
    out->write_number(group.given[k]);
  }
  out->write("], \"plan\": ");
  if (mode == plan_mode::shortest) {
    out->write("\"shortest\"");
  } else {
    out->write("\"greedy\"");
  }
  out->write(", \"trips\": [");
}

// Writes trip i, after a comma unless it is the first, and moves the clock
// past it.  The words between two numbers go out as one piece.
void write_trip(output* out, const trip_list& list, int32_t i, int64_t* clock) {
  const trip& t = list.trips[i];
  const int32_t duration = trip_duration(list, i);
  *clock += duration;
  const bool go = t.way == trip_way::go;
  if (i == 0) {
    if (go) {
      out->write("{\"direction\": \"go\", \"people\": [");
    } else {
      out->write("{\"direction\": \"return\", \"people\": [");
    }
  } else if (go) {
    out->write(", {\"direction\": \"go\", \"people\": [");
  } else {
    out->write(", {\"direction\": \"return\", \"people\": [");
  }
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    if (k > t.first) out->write(", ");
    out->write_number(list.names[k] + 1);
  }
  out->write("], \"duration\": ");
  out->write_number(duration);
  out->write(", \"clock\": ");
  out->write_number(*clock);
  out->write("}");
}

}  // namespace

void write_json(output* out, const crossing_group& group, plan_mode mode,
                const trip_list& list, int64_t total, input_line line) {
  write_head(out, group, mode, line);
  int64_t clock = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    write_trip(out, list, i, &clock);
  }
  out->write("], \"total\": ");
  out->write_number(total);
  out->write("}");
  out->end_line();
}

void write_json_capacity_one(output* out, const crossing_group& group,
                             plan_mode mode, input_line line) {
  write_head(out, group, mode, line);
  out->write("], \"total\": null, \"reason\": \"");
  out->write(capacity_one_text);
  out->write("\"}");
  out->end_line();
}

void begin_json_error(output* out, input_line line) {
  out->write("{");
  write_line(out, line);
  out->write("\"error\": \"");
}

void end_json_error(output* out) {
  out->write("\"}");
  out->end_line();
}
