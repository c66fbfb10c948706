#include "format/reasons.h"

#include "plan/plan_mode.h"

namespace {

// Writes the times of the set's people from the fastest up, one space
// apart, and returns how many there were.
int32_t write_times(output* out, const crossing_group& group, place_set set) {
  int32_t written = 0;
  for (int32_t rank = 0; rank < group.people; ++rank) {
    if ((set & place_bit(group.places[rank])) == 0) continue;
    if (written++ > 0) out->write(" ");
    out->write_number(group.times[rank]);
  }
  return written;
}

// Whether trip i takes anybody across who never brings the boat back.
bool takes_settlers(place_set returners, const trip_list& list, int32_t i) {
  const trip& t = list.trips[i];
  if (t.way != trip_way::go) return false;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    if ((returners & place_bit(list.names[k])) == 0) return true;
  }
  return false;
}

// Writes those aboard trip i who never bring the boat back, in the order
// they boarded.
void write_settlers(output* out, const crossing_group& group,
                    place_set returners, const trip_list& list, int32_t i) {
  const trip& t = list.trips[i];
  int32_t written = 0;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    const int32_t place = list.names[k];
    if ((returners & place_bit(place)) != 0) continue;
    if (written++ > 0) out->write(" ");
    out->write_number(group.given[place]);
  }
}

}  // namespace

void write_cycle_reason(output* out, const crossing_group& group,
                        const plan_reasons& reasons, int32_t cycle) {
  const cycle_reason& c = reasons.cycles[cycle];
  out->write("Cycle ");
  out->write_number(cycle + 1);
  out->write(", start bank ");
  write_times(out, group, c.start);
  out->write(": escort takes ");
  out->write_number(c.escort);
  out->write(", shuttle ");
  out->write_number(c.shuttle);
  out->write("; ");
  out->write_text(cycle_name(c.kept));
  if (c.escort == c.shuttle) {
    out->write(" kept, as a tie goes to escort.");
  } else {
    out->write(" kept as the cheaper.");
  }
}

void write_build_reason(output* out, const crossing_group& group,
                        const trip_list& list, const plan_reasons& reasons) {
  out->write("Built so: ");
  if (reasons.returners == 0) {
    out->write("nobody brings the boat back, and everybody crosses once: ");
  } else {
    const int32_t count = write_times(out, group, reasons.returners);
    out->write_text(count == 1 ? " brings" : " bring");
    out->write(" the boat back, and everybody else crosses once: ");
  }
  int32_t groups = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    if (!takes_settlers(reasons.returners, list, i)) continue;
    if (groups++ > 0) out->write(", then ");
    write_settlers(out, group, reasons.returners, list, i);
  }
  out->write(".");
}

void write_reason_before(output* out, const crossing_group& group,
                         const trip_list& list, const plan_reasons& reasons,
                         int32_t trip) {
  if (reasons.mode == plan_mode::shortest) {
    if (trip > 0) return;
    write_build_reason(out, group, list, reasons);
    out->end_line();
    return;
  }
  for (int32_t k = 0; k < reasons.cycle_count; ++k) {
    if (reasons.cycles[k].first_trip != trip) continue;
    write_cycle_reason(out, group, reasons, k);
    out->end_line();
  }
}
