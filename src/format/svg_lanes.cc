#include "format/svg_lanes.h"

#include <algorithm>

#include "format/svg_chevrons.h"
#include "format/svg_lane_banks.h"
#include "format/svg_marks.h"
#include "format/svg_text.h"
#include "io/number_writer.h"

namespace {

constexpr int32_t lane_label_size = 16;
constexpr int32_t heading_size = 14;
// What the labels' two parts are: a place and a time, or with names a
// name and a time.
const char labels_heading[] = "person: time";
const char named_labels_heading[] = "name (time)";

// Writes a person's name as XML text: the UTF-8 as it is, but for the
// characters that markup gives a meaning, as entities.
void write_xml_name(output* out, const person_name& name) {
  for (int32_t k = 0; k < name.length; ++k) {
    const char c = name.text[k];
    if (c == '<') {
      out->write("&lt;");
    } else if (c == '>') {
      out->write("&gt;");
    } else if (c == '&') {
      out->write("&amp;");
    } else {
      out->write(&c, 1);
    }
  }
}

// The clocks that a rect goes from and to.
struct clock_span {
  int64_t from;
  int64_t to;
};

// Writes the rect up to its end, which a title may follow.
void open_rect(output* out, const char* kind, const svg_scale& scale,
               const clock_span& span, int32_t y) {
  const int64_t from = span.from;
  const int64_t to = span.to;
  out->write("<rect class=\"");
  out->write_text(kind);
  out->write("\" x=\"");
  write_x(out, scale, from);
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\" width=\"");
  write_span(out, scale, to - from);
  out->write("\" height=\"");
  out->write_number(svg_lane_height);
  out->write("\"");
}

// A wait of no time draws nothing, so it is left out.
void write_wait(output* out, bool far, const svg_scale& scale,
                const clock_span& span, int32_t y) {
  if (span.to == span.from) return;
  open_rect(out, far ? "far" : "start", scale, span, y);
  out->write("/>");
  out->end_line();
}

// As the table's row: "Trip 3 -> 10 5: takes 10, clock 13", or with names
// "Trip 3 -> Dee Cal: takes 10, clock 13", and the end of the rect or mark
// that names the person's k-th trip.
void write_title(output* out, const crossing_group& group,
                 const trip_list& list, const svg_person_trips& person,
                 int32_t k) {
  const int32_t i = person.trips[k];
  const int64_t clock = person.clocks[k];
  const trip& t = list.trips[i];
  const int32_t duration = trip_duration(list, i);
  out->write("><title>Trip ");
  out->write_number(i + 1);
  if (t.way == trip_way::go) {
    out->write(" ->");
  } else {
    out->write(" &lt;-");
  }
  for (int32_t name = t.first; name < t.first + t.count; ++name) {
    out->write(" ");
    write_svg_person(out, group, list.names[name]);
  }
  out->write(": takes ");
  out->write_number(duration);
  out->write(", clock ");
  out->write_number(clock + duration);
  out->write("</title></rect>");
  out->end_line();
}

// A lane has a mark wherever one of the plan's stands on its trips, so the
// chevrons of a trip keep clear of all of them, and each one that shows is
// whole.
void write_lane_trip(output* out, const crossing_group& group,
                     const trip_list& list, const svg_track& track,
                     const svg_person_trips& person, int32_t k,
                     const svg_scale& scale, const svg_trip_marks& marks,
                     int32_t y) {
  const int32_t i = person.trips[k];
  const int64_t from = track.at[i];
  const int64_t to = track.at[i + 1];
  const bool go = list.trips[i].way == trip_way::go;
  open_rect(out, go ? "go" : "return", scale, {from, to}, y);
  write_title(out, group, list, person, k);
  const int64_t one = power_of_ten(scale.decimals);
  const svg_box box{scale.left * one + from * scale.units,
                    (to - from) * scale.units, scale.decimals};
  write_chevrons(out, go, box, y,
                 svg_cover{marks.mark_lefts, marks.marks, marks.mark_width});
}

// Every person's trips, found in one pass over the plan, so that a picture
// of many people does not scan the whole plan once for each.
struct trip_index {
  const svg_track* track;
  int32_t first[max_people + 1];  // place p's trips: from first[p] on
  int32_t trips[max_names];       // each person's trips in order, by place
  int64_t clocks[max_trips];      // clocks[i]: the clock when trip i begins
};

// Counts each person's trips, and then lays them out after those of the
// places before.
void index_trips(const crossing_group& group, const trip_list& list,
                 trip_index* index) {
  int32_t* first = index->first;
  for (int32_t place = 0; place <= group.people; ++place) first[place] = 0;
  for (int32_t k = 0; k < list.named; ++k) ++first[list.names[k] + 1];
  for (int32_t place = 0; place < group.people; ++place) {
    first[place + 1] += first[place];
  }
  int32_t filled[max_people];
  for (int32_t place = 0; place < group.people; ++place) {
    filled[place] = first[place];
  }
  int64_t clock = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const trip& t = list.trips[i];
    for (int32_t k = t.first; k < t.first + t.count; ++k) {
      index->trips[filled[list.names[k]]++] = i;
    }
    index->clocks[i] = clock;
    clock += trip_duration(list, i);
  }
}

// Finds the person's trips.
void find_trips(const trip_index& index, int32_t place,
                svg_person_trips* person) {
  person->count = 0;
  for (int32_t j = index.first[place]; j < index.first[place + 1]; ++j) {
    const int32_t i = index.trips[j];
    const int32_t k = person->count++;
    person->trips[k] = i;
    person->clocks[k] = index.clocks[i];
  }
}

// Finds which of the plan's trips get marks, and where.
void find_marks(const trip_list& list, const svg_track& track,
                const svg_scale& scale, const svg_stretch& axis,
                svg_trip_marks* marks) {
  marks->count = list.length;
  for (int32_t i = 0; i < list.length; ++i) {
    marks->spans[i] = {milli_x(scale, 2 * track.at[i]),
                       milli_x(scale, 2 * track.at[i + 1])};
    marks->narrow[i] =
        narrower_than(scale, track.at[i + 1] - track.at[i], svg_marked_below);
  }
  mark_trips(marks,
             {milli_x(scale, 0), milli_x(scale, 2 * track.at[list.length])},
             axis);
}

// Writes a rect of thousandths of a pixel up to its end.  Its place and
// width come in the order that SVG writes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void open_mark(output* out, const char* kind, int64_t left, int64_t width,
               int32_t y) {
  out->write("<rect class=\"mark ");
  out->write_text(kind);
  out->write("\" x=\"");
  write_decimal(out, svg_decimal{left, 3});
  out->write("\" y=\"");
  out->write_number(y);
  out->write("\" width=\"");
  write_decimal(out, svg_decimal{width, 3});
  out->write("\" height=\"");
  out->write_number(svg_lane_height);
  out->write("\"");
}

// Where a mark of the plan stands, the lane shows what the person does in
// that trip: the trip's own mark where the person is aboard, and the bank
// the person waits on otherwise wherever its rects would not show that
// bank already, one rect for the marks that touch it on that bank.  It works
// from the person's own trips, so that a lane costs what they do, not the plan.
void write_marks(output* out, const crossing_group& group,
                 const trip_list& list, const svg_person_trips& person,
                 const svg_mark_order& order, int32_t y) {
  const svg_trip_marks& marks = *order.marks;
  svg_lane_banks banks;
  find_lane_banks(list, person, order, &banks);
  const int64_t width = marks.mark_width;
  int32_t b = 0;
  for (int32_t k = 0; k <= person.count; ++k) {
    const bool own = k < person.count && marks.marked[person.trips[k]];
    if (k < person.count && !own) continue;
    const int32_t own_mark = own ? order.before[person.trips[k]] : marks.marks;
    for (; b < banks.count && banks.first[b] < own_mark; ++b) {
      const int64_t left = marks.mark_lefts[banks.first[b]];
      const int64_t right = marks.mark_lefts[banks.last[b]] + width;
      open_mark(out, banks.far[b] ? "mark-far" : "mark-start", left,
                right - left, y);
      out->write("/>");
      out->end_line();
    }
    if (!own) continue;
    const bool go = list.trips[person.trips[k]].way == trip_way::go;
    const int64_t left = marks.mark_lefts[own_mark];
    open_mark(out, go ? "mark-go" : "mark-return", left, width, y);
    write_title(out, group, list, person, k);
    write_chevrons(out, go, svg_box{left, width, 3}, y,
                   svg_cover{nullptr, 0, 0});
  }
}

// "2: 13", the place and the time, or with names "Ann (13)".
void write_lane_label(output* out, const crossing_group& group, int32_t place,
                      const svg_scale& scale, int32_t row_top) {
  out->write("<text class=\"lane\" x=\"");
  out->write_number(scale.left - 10);
  out->write("\" y=\"");
  out->write_number(row_top + svg_lane_inset + 18);
  out->write("\">");
  if (group.named) {
    write_xml_name(out, group.name_of[place]);
    out->write(" (");
    out->write_number(group.given[place]);
    out->write(")");
  } else {
    out->write_number(place + 1);
    out->write(": ");
    out->write_number(group.given[place]);
  }
  out->write("</text>");
  out->end_line();
}

// Between two trips of this person, the wait is on the bank the first of
// them left the person on.  The marks come after all the lane's rects, so
// that they are drawn over them.
void write_person_lane(output* out, const crossing_group& group,
                       const trip_list& list, const trip_index& index,
                       const svg_scale& scale, const svg_mark_order& order,
                       int32_t place, int32_t row_top) {
  const svg_track& track = *index.track;
  const int32_t y = row_top + svg_lane_inset;
  out->write("<g class=\"person\">");
  out->end_line();
  write_lane_label(out, group, place, scale, row_top);
  svg_person_trips person;
  find_trips(index, place, &person);
  int64_t waiting_since = 0;
  bool far = false;
  for (int32_t k = 0; k < person.count; ++k) {
    const int32_t i = person.trips[k];
    write_wait(out, far, scale, {waiting_since, track.at[i]}, y);
    write_lane_trip(out, group, list, track, person, k, scale, *order.marks, y);
    far = list.trips[i].way == trip_way::go;
    waiting_since = track.at[i + 1];
  }
  write_wait(out, far, scale, {waiting_since, track.at[list.length]}, y);
  write_marks(out, group, list, person, order, y);
  out->write("</g>");
  out->end_line();
}

void write_labels_heading(output* out, const crossing_group& group,
                          const svg_scale& scale, int32_t lanes_top) {
  out->write("<text class=\"lane-heading\" x=\"");
  out->write_number(scale.left - 10);
  out->write("\" y=\"");
  out->write_number(lanes_top - 2);
  out->write("\">");
  out->write_text(group.named ? named_labels_heading : labels_heading);
  out->write("</text>");
  out->end_line();
}

}  // namespace

void write_svg_person(output* out, const crossing_group& group, int32_t place) {
  if (group.named) {
    write_xml_name(out, group.name_of[place]);
  } else {
    out->write_number(group.given[place]);
  }
}

svg_track make_track(const trip_list& list, time_axis axis) {
  svg_track track{};
  track.length = list.length;
  track.at[0] = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    const int64_t step = axis == time_axis::trips ? 1 : trip_duration(list, i);
    track.at[i + 1] = track.at[i] + step;
  }
  return track;
}

// Each label is measured as write_lane_label writes it, but for the entities,
// each of which the reader sees as the one character it stands for.
int32_t lane_labels_width(const crossing_group& group) {
  int32_t widest = 0;
  for (int32_t k = 0; k < group.people; ++k) {
    svg_text label{};
    if (group.named) {
      const person_name& name = group.name_of[k];
      for (int32_t b = 0; b < name.length; ++b) {
        label.text[label.length++] = name.text[b];
      }
      add_words(&label, " (");
      add_number(&label, group.given[k]);
      add_words(&label, ")");
    } else {
      add_number(&label, k + 1);
      add_words(&label, ": ");
      add_number(&label, group.given[k]);
    }
    widest = std::max<int32_t>(widest, text_width_of(label, lane_label_size));
  }
  svg_text heading{};
  add_words(&heading, group.named ? named_labels_heading : labels_heading);
  return std::max<int32_t>(widest, text_width_of(heading, heading_size));
}

void write_svg_lanes(output* out, const crossing_group& group,
                     const trip_list& list, const svg_track& track,
                     int32_t lanes_top, const svg_scale& scale,
                     int64_t axis_end) {
  write_labels_heading(out, group, scale, lanes_top);
  const svg_stretch axis{milli_x(scale, 0), milli_x(scale, 2 * axis_end)};
  svg_trip_marks marks;
  find_marks(list, track, scale, axis, &marks);
  svg_mark_order order;
  order_marks(marks, &order);
  trip_index index;
  index.track = &track;
  index_trips(group, list, &index);
  for (int32_t place = 0; place < group.people; ++place) {
    write_person_lane(out, group, list, index, scale, order, place,
                      lanes_top + place * svg_row);
  }
}
