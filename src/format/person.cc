/*
 * Writes one person's name or time, looked up by place, never by rank.
 */
#include "format/person.h"

void write_person(output* out, const crossing_group& group, int32_t place) {
  if (group.named) {
    out->write(group.name_of[place].text, group.name_of[place].length);
  } else {
    out->write_number(group.given[place]);
  }
}
