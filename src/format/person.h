// A person as the plan's lines name them, in text, table and the reasons
// alike: by name where the group has names, else by time.

#ifndef RIVER_CROSSING_FORMAT_PERSON_H_
#define RIVER_CROSSING_FORMAT_PERSON_H_

#include <cstdint>

#include "io/output.h"
#include "plan/group.h"

// Writes the person at place in the group, by name or by time.  The rules
// of a name keep every control byte out of it.
// REQUIRES: 0 <= place < group.people.
void write_person(output* out, const crossing_group& group, int32_t place);

#endif  // RIVER_CROSSING_FORMAT_PERSON_H_
