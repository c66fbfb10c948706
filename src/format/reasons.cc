/*
 * Puts the recorded reasons for a plan into words. write_reason_before is asked trip by trip and
 * chooses by mode: a greedy plan gets the sentence of a cycle that begins at that trip, a shortest
 * plan gets one sentence before trip 0. Ranks count from the fastest and become places through
 * group.places, while reasons.returns and the names in a trip list are already places. The
 * person_writer passed down decides how each person appears.
 */
#include "format/reasons.h"

#include "format/person.h"
#include "plan/plan_mode.h"

namespace {

// Writes the people of the ranks below near, the start bank of a cycle,
// from the fastest up, one space apart.
void write_start_bank(output* out, const crossing_group& group, int32_t near,
                      person_writer person) {
  for (int32_t rank = 0; rank < near; ++rank) {
    if (rank > 0) out->write(" ");
    person(out, group, group.places[rank]);
  }
}

// Writes those who bring the boat back from the fastest up, one space
// apart.
void write_returners(output* out, const crossing_group& group,
                     const plan_reasons& reasons, person_writer person) {
  int32_t written = 0;
  for (int32_t rank = 0; rank < group.people; ++rank) {
    const int32_t place = group.places[rank];
    if (!reasons.returns[place]) continue;
    // Counts people written, not ranks passed, so no space leads when the fastest rank is skipped.
    if (written++ > 0) out->write(" ");
    person(out, group, place);
  }
}

// Whether trip i takes anybody across who never brings the boat back.
bool takes_settlers(const plan_reasons& reasons, const trip_list& list,
                    int32_t i) {
  const trip& t = list.trips[i];
  if (t.way != trip_way::go) return false;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    // One settler is enough. A trip that carries only returners gives false, which keeps an empty
    // group out of the build sentence.
    if (!reasons.returns[list.names[k]]) return true;
  }
  return false;
}

// Writes those aboard trip i who never bring the boat back, in the order
// they boarded.
void write_settlers(output* out, const crossing_group& group,
                    const plan_reasons& reasons, const trip_list& list,
                    int32_t i, person_writer person) {
  const trip& t = list.trips[i];
  int32_t written = 0;
  for (int32_t k = t.first; k < t.first + t.count; ++k) {
    const int32_t place = list.names[k];
    // Returners aboard are left out here because the sentence has already named them as bringing
    // the boat back.
    if (reasons.returns[place]) continue;
    if (written++ > 0) out->write(" ");
    person(out, group, place);
  }
}

}  // namespace

void write_cycle_reason(output* out, const crossing_group& group,
                        const plan_reasons& reasons, int32_t cycle,
                        person_writer person) {
  const cycle_reason& c = reasons.cycles[cycle];
  out->write("Cycle ");
  out->write_number(cycle + 1);
  out->write(", start bank ");
  write_start_bank(out, group, c.near, person);
  out->write(": escort takes ");
  out->write_number(c.escort);
  out->write(", shuttle ");
  out->write_number(c.shuttle);
  out->write("; ");
  out->write_text(cycle_name(c.kept));
  // Equal costs get their own ending, since neither way is cheaper; its words hold only if the
  // recorded choice on a tie is escort.
  if (c.escort == c.shuttle) {
    out->write(" kept, as a tie goes to escort.");
  } else {
    out->write(" kept as the cheaper.");
  }
}

void write_build_reason(output* out, const crossing_group& group,
                        const trip_list& list, const plan_reasons& reasons,
                        person_writer person) {
  out->write("Built so: ");
  if (reasons.returner_count == 0) {
    out->write("nobody brings the boat back, and everybody crosses once: ");
  } else {
    write_returners(out, group, reasons, person);
    out->write_text(reasons.returner_count == 1 ? " brings" : " bring");
    out->write(" the boat back, and everybody else crosses once: ");
  }
  // Counts groups written, not trips. If trip 0 carries only returners and trip 2 the first
  // settlers, groups is still 0 at trip 2, so no ", then " comes before them.
  int32_t groups = 0;
  for (int32_t i = 0; i < list.length; ++i) {
    if (!takes_settlers(reasons, list, i)) continue;
    if (groups++ > 0) out->write(", then ");
    write_settlers(out, group, reasons, list, i, person);
  }
  out->write(".");
}

void write_reason_before(output* out, const crossing_group& group,
                         const trip_list& list, const plan_reasons& reasons,
                         int32_t trip) {
  if (reasons.mode == plan_mode::shortest) {
    if (trip > 0) return;
    write_build_reason(out, group, list, reasons, write_person);
    out->end_line();
    return;
  }
  // A trip that begins no cycle matches nothing and writes nothing, so this can be called before
  // every trip.
  for (int32_t k = 0; k < reasons.cycle_count; ++k) {
    if (reasons.cycles[k].first_trip != trip) continue;
    write_cycle_reason(out, group, reasons, k, write_person);
    out->end_line();
  }
}
