// What the program accepts as the group and the boat, and the one walk that
// reads and checks a whole group in the documented order.  The dialogue,
// the command line and any other way in hand it their numbers through a
// number_source, so that all of them refuse the same values alike.

#ifndef RIVER_CROSSING_APP_GROUP_RULES_H_
#define RIVER_CROSSING_APP_GROUP_RULES_H_

#include <cstdint>

#include "io/number_reader.h"
#include "plan/group.h"
#include "plan/plan_mode.h"

// The most people that the dialogue takes, as it always has; the command
// line and a batch take up to max_people.
constexpr int32_t dialogue_max_people = 50;

// The values that the program asks for, so that a refusal can name one.
// A name comes with its time, NAME=TIME, and is never asked for alone.
enum class asked_value { people, capacity, time, name };

// Why a value was refused.
enum class refusal_kind {
  not_a_number,
  out_of_range,
  missing,     // the numbers ended before it
  unreadable,  // a read failed; refusal::error says why
  no_times,    // a count of TIMEs that holds none (number_source)
  // Either every time has a name or none has; time 1 says which.
  no_name,     // a time without a name, where time 1 has one
  stray_name,  // a time with a name, where time 1 has none
  // The rules of one name, for asked_value::name, in the order checked.
  empty,
  too_long,  // more than max_name_bytes
  not_utf8,
  holds_whitespace,    // ASCII whitespace
  holds_control,       // a control character: C0, DEL or C1
  holds_noncharacter,  // U+FDD0 to U+FDEF, or U+nFFFE or U+nFFFF
  holds_comma,
  begins_with_dash,
  begins_with_hash,
  used_twice,  // by an earlier person of the group
};

// The numbers a value must be from and to.
struct value_range {
  int32_t lowest;
  int32_t highest;
};

// What was refused and where, with all that its words need.
struct refusal {
  refusal_kind kind;
  asked_value value;
  int32_t index;      // 1-based, for asked_value::time and name
  int32_t people;     // the group's size, for "time 2 of 3"
  value_range range;  // where the value had to be
  int error;          // the system's reason, for refusal_kind::unreadable
};

// What a number_source found for one value.
struct number_read {
  read_status status;
  int32_t number;  // for read_status::ok
  int error;       // the system's reason, for read_status::failed
};

// Where the numbers of one group come from, one at a time, in the order the
// rules ask for them.  A new way in derives from it.
class number_source {
 public:
  // Reads the value asked for; index is 1-based for a time, 0 otherwise.
  // A source that does not say otherwise has no numbers.
  virtual number_read next(asked_value /*value*/, int32_t /*index*/) {
    return number_read{read_status::missing, 0, 0};
  }
  // Whether the number of people is the count of the TIMEs that follow the
  // capacity, as on a line of a batch, so that none at all is refused as
  // refusal_kind::no_times.  A source that does not say otherwise is asked.
  virtual bool counts_times() const { return false; }
  // The most people that this way in takes.  A source that does not say
  // otherwise takes max_people.
  virtual int32_t most_people() const { return max_people; }
  // Hears of a slip (a value that is not a number, or out of range) that
  // the walk asks for again at once, with slip_rule::ask_again only.
  virtual void slipped(const refusal& /*r*/) {}
  // The name given with time index (1-based), whose text is null where
  // there is none; asked for before that time.  A name longer than
  // max_name_bytes may hold no more than that many bytes, since its length
  // refuses it before any byte is looked at.  The text must outlive the
  // group read.  A source that does not say otherwise has no names.
  virtual person_name name_of(int32_t /*index*/) {
    return person_name{nullptr, 0};
  }

 protected:
  ~number_source() = default;
};

// What a boat of one does to the rest of the walk: the text and the table
// answer it at once, but JSON echoes the times and a picture counts them,
// so these check them first.
enum class boat_of_one_rule { answer_at_once, check_times_first };

// What the walk does with a slip: end there, as a script's numbers must,
// or check each value as soon as it is read and ask for it again until it
// fits, as for a person at a console.  A missing or unreadable value ends
// the walk either way.
enum class slip_rule { end_walk, ask_again };

// What the walk came to.
enum class group_verdict { plan, boat_of_one, refused };

// A group to plan, a boat of one, or what was refused.
struct group_outcome {
  group_verdict verdict;
  refusal refused;  // for group_verdict::refused only
};

// The range of a time for a plan of this mode: from 0 for a shortest plan.
value_range time_range(plan_mode mode);

// Reads and checks the number of people, then the capacity as a number, a
// boat of one, the number of people's range (1 to the source's
// most_people), the capacity's range, and each time in turn, stopping at
// the first refusal.  With each time, its name comes first: whether it has
// one as time 1 has, then the rules of one name in the order of
// refusal_kind, then that no earlier person has it; then the time itself.
// With slip_rule::ask_again each number is checked as soon as it is read,
// so the number of people's range comes before the capacity.  The group's
// numbers and names go to *group as they are read; nothing else of it is
// set, so that a small group costs little in a large table.
// REQUIRES: 1 <= source->most_people() <= max_people.
group_outcome read_group(number_source* source, plan_mode mode,
                         boat_of_one_rule one, crossing_group* group,
                         slip_rule slips = slip_rule::end_walk);

#endif  // RIVER_CROSSING_APP_GROUP_RULES_H_
