#include "format/json.h"

#include "format/text.h"

// Every other byte goes as it is, so valid UTF-8 stays so.
void write_json_text(output* out, const char* text, int32_t length) {
  static const char hex[] = "0123456789abcdef";
  for (int32_t k = 0; k < length; ++k) {
    const char c = text[k];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      const char escape[] = {'\\', c};
      out->write(escape, 2);
    } else if (byte < 0x20) {
      const char escape[] = {'\\',           'u',           '0', '0',
                             hex[byte >> 4], hex[byte & 15]};
      out->write(escape, 6);
    } else {
      out->write(&c, 1);
    }
  }
}

namespace {

void write_json_line(output* out, input_line line) {
  if (line.number <= 0) return;
  out->write("\"line\": ");
  out->write_number(line.number);
  out->write(", ");
  if (!line.ids) return;
  if (line.id == nullptr) {
    out->write("\"id\": null, ");
    return;
  }
  out->write("\"id\": \"");
  write_json_text(out, line.id, line.id_length);
  out->write("\", ");
}

void write_plan_name(output* out, plan_mode mode) {
  // As plan_name spells them, each written whole in one piece.
  if (mode == plan_mode::shortest) {
    out->write("\"plan\": \"shortest\"");
  } else {
    out->write("\"plan\": \"greedy\"");
  }
}

// Writes a person's name as a JSON string.
void write_json_name(output* out, const person_name& name) {
  out->write("\"");
  write_json_text(out, name.text, name.length);
  out->write("\"");
}

// The names, in the order of the times, where the group has them.
void write_names(output* out, const crossing_group& group) {
  if (!group.named) return;
  out->write(", \"names\": [");
  for (int32_t k = 0; k < group.people; ++k) {
    if (k > 0) out->write(", ");
    write_json_name(out, group.name_of[k]);
  }
  out->write("]");
}

// What a number and the comma before it take at most, and how many of
// them one make_room covers.
constexpr int32_t listed_number_room = 2 + max_number_length;
constexpr int32_t numbers_a_room = 128;
static_assert(numbers_a_room * listed_number_room <= output::most_room,
              "room for a run of numbers");

// Puts the numbers in place with a comma between two, making room once for
// each run of them; added is what each gains as it is written.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void put_numbers(output* out, const int32_t* numbers, int32_t count,
                 int32_t added) {
  for (int32_t k = 0; k < count; ++k) {
    if (k % numbers_a_room == 0) {
      out->make_room(numbers_a_room * listed_number_room);
    }
    if (k > 0) out->put(", ");
    out->put_number(int64_t{numbers[k]} + added);
  }
}

// Everything up to the trips; every word written here but the id and the
// names needs no escaping.
void write_json_head(output* out, const crossing_group& group, plan_mode mode,
                     input_line line) {
  out->write("{");
  write_json_line(out, line);
  write_json_group(out, group);
  out->write(", ");
  write_plan_name(out, mode);
  out->write(", \"trips\": [");
}

}  // namespace

void write_json_group(output* out, const crossing_group& group) {
  out->write("\"capacity\": ");
  out->write_number(group.capacity);
  out->write(", \"times\": [");
  put_numbers(out, group.given, group.people, 0);
  out->write("]");
  write_names(out, group);
}

namespace {

// The words of a trip around its numbers, the longest first and last.
constexpr int32_t trip_words_room = 64 + 2 * max_number_length;

// Writes trip i but the brace that closes it, and moves the clock past it.
// The words between two numbers go out as one piece, so a trip after the
// first opens with the brace that closes the one before.
void write_json_trip(output* out, const trip_list& list, int32_t i,
                     int64_t* clock) {
  const trip& t = list.trips[i];
  const int32_t duration = trip_duration(list, i);
  *clock += duration;
  const bool go = t.way == trip_way::go;
  out->make_room(trip_words_room);
  if (i == 0) {
    if (go) {
      out->put("{\"direction\": \"go\", \"people\": [");
    } else {
      out->put("{\"direction\": \"return\", \"people\": [");
    }
  } else if (go) {
    out->put("}, {\"direction\": \"go\", \"people\": [");
  } else {
    out->put("}, {\"direction\": \"return\", \"people\": [");
  }
  // Places are written from 1.
  put_numbers(out, list.names + t.first, t.count, 1);
  out->make_room(trip_words_room);
  out->put("], \"duration\": ");
  out->put_number(duration);
  out->put(", \"clock\": ");
  out->put_number(*clock);
}

// The places of the people whom by_place marks, in the order of places,
// or fastest first in the order of ranks.
void write_places(output* out, const crossing_group& group,
                  const bool* by_place, bool by_rank) {
  out->write("[");
  int32_t written = 0;
  for (int32_t k = 0; k < group.people; ++k) {
    const int32_t place = by_rank ? group.places[k] : k;
    if (!by_place[place]) continue;
    out->make_room(listed_number_room);
    if (written++ > 0) out->put(", ");
    out->put_number(place + 1);
  }
  out->write("]");
}

// The start bank holds the fastest ranks, below cycle.near, and is written
// in the order of their places.
void write_json_cycle(output* out, const crossing_group& group,
                      const cycle_reason& cycle) {
  bool on_start[max_people] = {};
  for (int32_t rank = 0; rank < cycle.near; ++rank) {
    on_start[group.places[rank]] = true;
  }
  out->write("{\"start\": ");
  write_places(out, group, on_start, false);
  out->make_room(trip_words_room);
  out->put(", \"escort\": ");
  out->put_number(cycle.escort);
  out->put(", \"shuttle\": ");
  out->put_number(cycle.shuttle);
  out->write(", \"kept\": \"");
  out->write_text(cycle_name(cycle.kept));
  out->write("\", \"trips\": [");
  for (int32_t k = 0; k < cycle.trips; ++k) {
    out->make_room(listed_number_room);
    if (k > 0) out->put(", ");
    out->put_number(cycle.first_trip + k + 1);
  }
  out->write("]}");
}

// The member that follows "trips": the greedy plan's cycles, or who makes a
// shortest plan's returns.
void write_reasons(output* out, const crossing_group& group,
                   const plan_reasons& reasons) {
  if (reasons.mode == plan_mode::shortest) {
    out->write(", \"returners\": ");
    write_places(out, group, reasons.returns, true);
    return;
  }
  out->write(", \"cycles\": [");
  for (int32_t k = 0; k < reasons.cycle_count; ++k) {
    if (k > 0) out->write(", ");
    write_json_cycle(out, group, reasons.cycles[k]);
  }
  out->write("]");
}

}  // namespace

void write_json(output* out, const crossing_group& group,
                const shown_plan& plan, input_line line) {
  const trip_list& list = *plan.list;
  write_json_head(out, group, plan.mode, line);
  int64_t clock = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    write_json_trip(out, list, i, &clock);
  }
  // Without reasons the trips' end and the total's name go out as one
  // piece, as a batch writes them for every group.
  out->make_room(trip_words_room);
  if (plan.reasons == nullptr && list.length > 0) {
    out->put("}], \"total\": ");
  } else if (plan.reasons == nullptr) {
    out->put("], \"total\": ");
  } else {
    if (list.length > 0) out->put("}");
    out->put("]");
    write_reasons(out, group, *plan.reasons);
    out->make_room(trip_words_room);
    out->put(", \"total\": ");
  }
  out->put_number(plan.total);
  out->put("}");
  out->end_line();
}

void write_json_capacity_one(output* out, const crossing_group& group,
                             plan_mode mode, bool explain, input_line line) {
  write_json_head(out, group, mode, line);
  out->write("]");
  if (explain) {
    out->write_text(mode == plan_mode::shortest ? ", \"returners\": []"
                                                : ", \"cycles\": []");
  }
  out->write(", \"total\": null, \"reason\": \"");
  out->write(capacity_one_text);
  out->write("\"}");
  out->end_line();
}

void begin_json_error(output* out, input_line line, const plan_mode* plan) {
  out->write("{");
  write_json_line(out, line);
  if (plan != nullptr) {
    write_plan_name(out, *plan);
    out->write(", ");
  }
  out->write("\"error\": \"");
}

void end_json_error(output* out) {
  out->write("\"}");
  out->end_line();
}
