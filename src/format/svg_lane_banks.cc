#include "format/svg_lane_banks.h"

namespace {

// The person's first trip at or after trip i, as a place in person.trips.
int32_t first_trip_from(const svg_person_trips& person, int32_t i) {
  int32_t low = 0;
  int32_t high = person.count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (person.trips[middle] < i) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// A stretch of a lane as its rects show it: a trip of its own, a wait on
// one bank between the trips that it holds, or nothing past the plan's end.
// Its edges are those of spans, which round the rects' down, so a mark
// that only might reach into it is taken to.
struct lane_piece {
  int32_t from;  // the trip where it begins, or the count of trips
  int64_t right;
  bool wait;
  bool far;
  int32_t after;   // a wait holds the trips after this one
  int32_t before;  // and before this one
};

// A mark of a trip that the person is not aboard needs the bank that the
// person waits on, wherever the lane under it shows anything else.  Its
// rect takes in every mark that touches it on the same bank, between the
// person's trips around it, as the lane would show them all, so that its
// outline stands where it would.
void note_bank(const trip_list& list, const svg_person_trips& person,
               const svg_mark_order& order, const lane_piece& piece, int32_t m,
               svg_lane_banks* banks) {
  if (banks->count > 0 && banks->last[banks->count - 1] >= m) return;
  const int32_t i = order.trip_of[m];
  const int32_t next = first_trip_from(person, i);
  if (next < person.count && person.trips[next] == i) return;
  const bool far =
      next > 0 && list.trips[person.trips[next - 1]].way == trip_way::go;
  if (piece.wait && far == piece.far) return;
  const int32_t from = next > 0 ? order.before[person.trips[next - 1] + 1] : 0;
  const int32_t to = next < person.count ? order.before[person.trips[next]]
                                         : order.marks->marks;
  const int32_t first = order.touch_first[m];
  const int32_t last = order.touch_last[m];
  banks->first[banks->count] = first > from ? first : from;
  banks->last[banks->count] = last < to - 1 ? last : to - 1;
  banks->far[banks->count] = far;
  ++banks->count;
}

// A wait's own trips' marks show the bank that the wait shows, so only
// marks pushed in from trips beyond it are looked at; nor are those that a
// bank's rect takes in already.
void note_piece(const trip_list& list, const svg_person_trips& person,
                const svg_mark_order& order, const lane_piece& piece,
                svg_lane_banks* banks) {
  const svg_trip_marks& marks = *order.marks;
  int32_t home_from = marks.marks;
  int32_t home_to = marks.marks;
  if (piece.wait) {
    home_from = order.before[piece.after + 1];
    home_to = order.before[piece.before];
  }
  for (int32_t m = order.ends_after[piece.from];
       m < marks.marks && marks.mark_lefts[m] <= piece.right; ++m) {
    if (home_from <= m && m < home_to) {
      m = home_to - 1;
      continue;
    }
    note_bank(list, person, order, piece, m, banks);
    const int32_t* last = banks->last;
    if (banks->count > 0 && last[banks->count - 1] > m) {
      m = last[banks->count - 1];
    }
  }
}

}  // namespace

void order_marks(const svg_trip_marks& marks, svg_mark_order* order) {
  order->marks = &marks;
  int32_t count = 0;
  for (int32_t i = 0; i < marks.count; ++i) {
    order->before[i] = count;
    if (marks.marked[i]) order->trip_of[count++] = i;
  }
  order->before[marks.count] = count;
  order->plan_end = marks.count > 0 ? marks.spans[marks.count - 1].right : 0;
  const int64_t* lefts = marks.mark_lefts;
  for (int32_t m = 0; m < marks.marks; ++m) {
    const bool touches = m > 0 && lefts[m - 1] + marks.mark_width == lefts[m];
    order->touch_first[m] = touches ? order->touch_first[m - 1] : m;
  }
  for (int32_t m = marks.marks - 1; m >= 0; --m) {
    const bool touches =
        m + 1 < marks.marks && lefts[m] + marks.mark_width == lefts[m + 1];
    order->touch_last[m] = touches ? order->touch_last[m + 1] : m;
  }
  int32_t m = 0;
  for (int32_t i = 0; i <= marks.count; ++i) {
    const int64_t x = i < marks.count ? marks.spans[i].left : order->plan_end;
    while (m < marks.marks && lefts[m] + marks.mark_width <= x) ++m;
    order->ends_after[i] = m;
  }
}

void find_lane_banks(const trip_list& list, const svg_person_trips& person,
                     const svg_mark_order& order, svg_lane_banks* banks) {
  const svg_trip_marks& marks = *order.marks;
  banks->count = 0;
  if (marks.marks == 0) return;
  int32_t from = 0;
  bool far = false;
  int32_t after = -1;
  for (int32_t k = 0; k <= person.count; ++k) {
    const int32_t i = k < person.count ? person.trips[k] : list.length;
    const int64_t to = i < list.length ? marks.spans[i].left : order.plan_end;
    note_piece(list, person, order, {from, to, true, far, after, i}, banks);
    if (i == list.length) break;
    note_piece(list, person, order,
               {i, marks.spans[i].right, false, false, i, i}, banks);
    far = list.trips[i].way == trip_way::go;
    after = i;
    from = i + 1;
  }
  note_piece(list, person, order,
             {list.length, marks.mark_lefts[marks.marks - 1] + marks.mark_width,
              false, false, 0, 0},
             banks);
}
