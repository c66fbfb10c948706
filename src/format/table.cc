#include "format/table.h"

#include <algorithm>
#include <cstring>

#include "format/reasons.h"
#include "io/number_reader.h"
#include "io/number_writer.h"
#include "io/utf8.h"

namespace {

constexpr int32_t column_count = 7;
const char* const headers[column_count] = {
    "Trip", "Boat", "Aboard", "Takes", "Clock", "Start bank", "Far bank"};
constexpr bool right_aligned[column_count] = {true, false, false, true,
                                              true, false, false};
// Room for the longest cell: everybody's times or names, one space apart.
constexpr int32_t person_room =
    max_number_length > max_name_bytes ? max_number_length : max_name_bytes;
constexpr int32_t cell_room = max_people * (person_room + 1);

// Where everybody stands after the trip last taken, and the time then.
// Only the group's places are set.
struct table_walk {
  table_walk(const crossing_group& g, const trip_list& l) : group(g), list(l) {
    std::fill(far_side, far_side + g.people, 0);
  }

  const crossing_group& group;
  const trip_list& list;
  int32_t trip = -1;             // the trip last taken, or -1
  int32_t far_side[max_people];  // by place: 1 when across
  int64_t clock = 0;
};

void take_trip(table_walk* w) {
  const trip& t = w->list.trips[++w->trip];
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    w->far_side[w->list.names[k]] = t.way == trip_way::go ? 1 : 0;
  }
  w->clock += trip_duration(w->list, w->trip);
}

// A person as the cells name them, by time, or by name where the group
// has names; returns the bytes written.
int32_t format_person(const crossing_group& group, int32_t place, char* text) {
  if (!group.named) return format_number(group.given[place], text);
  const person_name& name = group.name_of[place];
  std::memcpy(text, name.text, static_cast<size_t>(name.length));
  return name.length;
}

int32_t format_aboard(const table_walk& w, char* text) {
  const trip& t = w.list.trips[w.trip];
  int32_t length = 0;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    if (length > 0) text[length++] = ' ';
    length += format_person(w.group, w.list.names[k], text + length);
  }
  return length;
}

// The ranks go from the fastest up, so the bank comes out in ascending
// order of times, named or not.
int32_t format_bank(const table_walk& w, int32_t side, char* text) {
  int32_t length = 0;
  for (int32_t rank = 0; rank < w.group.people; ++rank) {
    const int32_t place = w.group.places[rank];
    if (w.far_side[place] != side) continue;
    if (length > 0) text[length++] = ' ';
    length += format_person(w.group, place, text + length);
  }
  if (length == 0) text[length++] = '-';
  return length;
}

int32_t format_cell(const table_walk& w, int32_t column, char* text) {
  const bool go = w.list.trips[w.trip].way == trip_way::go;
  switch (column) {
    case 0:
      return format_number(w.trip + 1, text);
    case 1:
      text[0] = go ? '-' : '<';
      text[1] = go ? '>' : '-';
      return 2;
    case 2:
      return format_aboard(w, text);
    case 3:
      return format_number(trip_duration(w.list, w.trip), text);
    case 4:
      return format_number(w.clock, text);
    case 5:
      return format_bank(w, 0, text);
    default:
      return format_bank(w, 1, text);
  }
}

void write_spaces(output* out, int32_t count) {
  for (int32_t k = 0; k < count; ++k) out->write(" ", 1);
}

// The last column is left-aligned and never padded, so no line ends in a
// space.  A cell is as wide as a terminal shows it, in code points: a name
// beyond ASCII has more bytes than columns.
void write_cell(output* out, int32_t column, const char* text, int32_t length,
                const int32_t* widths) {
  if (column > 0) out->write("  ", 2);
  const int32_t pad = widths[column] - count_code_points(text, length);
  if (right_aligned[column]) write_spaces(out, pad);
  out->write(text, length);
  if (!right_aligned[column] && column + 1 < column_count) {
    write_spaces(out, pad);
  }
}

void measure(const crossing_group& group, const trip_list& list,
             int32_t* widths) {
  char text[cell_room];
  for (int32_t c = 0; c < column_count; ++c) {
    widths[c] = static_cast<int32_t>(std::strlen(headers[c]));
  }
  table_walk w(group, list);
  while (w.trip + 1 < list.length) {
    take_trip(&w);
    for (int32_t c = 0; c < column_count; ++c) {
      const int32_t width = count_code_points(text, format_cell(w, c, text));
      if (width > widths[c]) widths[c] = width;
    }
  }
}

}  // namespace

// The cells are made twice, once to measure the columns and once to write
// them, so that no row has to be kept.
void write_table(output* out, const crossing_group& group,
                 const trip_list& list, const plan_reasons* reasons) {
  int32_t widths[column_count];
  measure(group, list, widths);
  for (int32_t c = 0; c < column_count; ++c) {
    write_cell(out, c, headers[c],
               static_cast<int32_t>(std::strlen(headers[c])), widths);
  }
  out->end_line();
  char text[cell_room];
  table_walk w(group, list);
  while (w.trip + 1 < list.length) {
    if (reasons != nullptr) {
      write_reason_before(out, group, list, *reasons, w.trip + 1);
    }
    take_trip(&w);
    for (int32_t c = 0; c < column_count; ++c) {
      write_cell(out, c, text, format_cell(w, c, text), widths);
    }
    out->end_line();
  }
}
