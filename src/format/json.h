// The plan as one JSON object on one line, for scripts: the group as given,
// its names too where it has them, and every trip with the places of those
// aboard, its duration and the clock after it.

#ifndef RIVER_CROSSING_FORMAT_JSON_H_
#define RIVER_CROSSING_FORMAT_JSON_H_

#include <cstdint>

#include "io/byte_io.h"
#include "io/output.h"
#include "plan/group.h"
#include "plan/plan.h"
#include "plan/plan_mode.h"
#include "plan/trip_list.h"

// The line of the input that a group was read from, counted from 1, which
// a JSON object then names first as "line"; 0 for a group that came another
// way.  The text and the table leave it out.  Where the lines begin with
// ids, the line's id follows it, as "id".
struct input_line {
  int64_t number;
  bool ids = false;          // the lines begin with ids
  const char* id = nullptr;  // this line's, or null where it was refused
  int32_t id_length = 0;     // the bytes of id
};

// Writes length bytes of text into a JSON string, escaping what JSON needs
// escaped: the quote, the backslash and the control characters below
// U+0020.
void write_json_text(output* out, const char* text, int32_t length);

// Takes what is written to it into a JSON string on out, escaped, so that
// words made for the error stream can stand in an object as they are.
class json_text_sink final : public byte_sink {
 public:
  // REQUIRES: out outlives this sink.
  explicit json_text_sink(output* out) : out_(out) {}
  json_text_sink(const json_text_sink&) = delete;
  json_text_sink& operator=(const json_text_sink&) = delete;
  int32_t write_some(const char* data, int32_t size, int* /*error*/) override {
    write_json_text(out_, data, size);
    return size;
  }

 private:
  output* out_;
};

// Writes the group's members of an object, "capacity", "times" and, where
// the group has them, "names", with no brace or comma around them.
void write_json_group(output* out, const crossing_group& group);

// Writes the whole object and a line end, with line first where it is
// given, and then the id, or null for an id that was refused, where the
// lines have ids.  People are named by their place in the group, from 1.  A
// plan with reasons has "cycles" (greedy) or "returners" (shortest) right
// after "trips".
// REQUIRES: group ordered (order_group); plan made for this group.
void write_json(output* out, const crossing_group& group,
                const shown_plan& plan, input_line line);

// Writes the object for a boat of one, which plans nothing; explained, its
// reasons' member is empty.
// REQUIRES: group.given holds group.people times.
void write_json_capacity_one(output* out, const crossing_group& group,
                             plan_mode mode, bool explain, input_line line);

// Writes an object that refuses the group on that line of the input, up to
// where its words go, naming the plan after the line and its id where plan
// is not null; end_json_error closes it with a line end.  The words go into
// a JSON string as they are.
// REQUIRES: the words written between are printable ASCII, without '"' or
// '\\'.
void begin_json_error(output* out, input_line line, const plan_mode* plan);
void end_json_error(output* out);

#endif  // RIVER_CROSSING_FORMAT_JSON_H_
