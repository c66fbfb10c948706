#include "app/command_line.h"

#include <cstddef>
#include <cstring>

namespace {

bool is_digits(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

// A minus and digits alone is a negative time, and a minus alone is a word
// like any other, as other tools that take numbers have it.
bool is_time_word(const char* word) {
  return word[0] != '-' || word[1] == '\0' || is_digits(word + 1);
}

// The value of a long option spelt NAME=VALUE, or null.
const char* value_after(const char* word, const char* name) {
  const size_t length = std::strlen(name);
  return std::strncmp(word, name, length) == 0 && word[length] == '='
             ? word + length + 1
             : nullptr;
}

command_line refused_line(command_line line, usage_fault fault,
                          const char* word) {
  line.what = command::refused;
  line.fault = fault;
  line.offending = word;
  return line;
}

// One word that an option of a few choices takes, and what it means.
template <typename value_type>
struct choice {
  const char* word;
  value_type value;
};

// An option of a few choices: its words, and the fault of any other word.
template <typename value_type>
struct choice_option {
  const choice<value_type>* choices;
  size_t count;
  usage_fault unknown;
};

constexpr choice<trip_format> format_choices[] = {{"text", trip_format::text},
                                                  {"table", trip_format::table},
                                                  {"json", trip_format::json},
                                                  {"csv", trip_format::csv},
                                                  {"svg", trip_format::svg}};
constexpr choice_option<trip_format> format_option = {
    format_choices, sizeof format_choices / sizeof format_choices[0],
    usage_fault::unknown_format};

constexpr choice<time_axis> axis_choices[] = {{"clock", time_axis::clock},
                                              {"trips", time_axis::trips}};
constexpr choice_option<time_axis> axis_option = {
    axis_choices, sizeof axis_choices / sizeof axis_choices[0],
    usage_fault::unknown_axis};

// What the command line has said so far.
struct reading {
  command_line line;
  const char* word = nullptr;         // the option being read
  const char* format_word = nullptr;  // where the format was given, if it was
  const char* axis_word = nullptr;    // where the axis was given, if it was
};

// Takes the value of the capacity option being read.
void take_capacity(reading* r, const char* value) {
  if (r->line.capacity != nullptr) {
    r->line = refused_line(r->line, usage_fault::repeated_option, r->word);
  } else {
    r->line.capacity = value;
  }
}

// Takes the value of an option of choices, once given at *given.
template <typename value_type>
void take_choice(reading* r, const char* value,
                 const choice_option<value_type>& option, const char** given,
                 value_type* chosen) {
  if (*given != nullptr) {
    r->line = refused_line(r->line, usage_fault::repeated_option, r->word);
    return;
  }
  for (size_t k = 0; k < option.count; ++k) {
    if (std::strcmp(value, option.choices[k].word) != 0) continue;
    *chosen = option.choices[k].value;
    *given = value;
    return;
  }
  r->line = refused_line(r->line, option.unknown, value);
}

// Takes the value of the format option being read.
void take_format(reading* r, const char* value) {
  take_choice(r, value, format_option, &r->format_word,
              &r->line.request.format);
}

// Takes the value of the axis option being read.
void take_axis(reading* r, const char* value) {
  take_choice(r, value, axis_option, &r->axis_word, &r->line.request.axis);
}

// What takes an option's value.
using value_taker = void (*)(reading*, const char*);

// What takes the value of the option spelt word, when that option takes
// one from the next word, or null.
value_taker taker_of(const char* word) {
  static const struct {
    const char* name;
    value_taker take;
  } options[] = {{"-c", take_capacity},
                 {"--capacity", take_capacity},
                 {"--format", take_format},
                 {"--axis", take_axis}};
  for (const auto& option : options) {
    if (std::strcmp(word, option.name) == 0) return option.take;
  }
  return nullptr;
}

// Refuses the option being read if it was given before, since each option
// is given once at most.
void refuse_if_repeated(reading* r, bool given_before) {
  if (given_before) {
    r->line = refused_line(r->line, usage_fault::repeated_option, r->word);
  }
}

// Reads the option at argv[*i], and its value from the next word when it
// is not glued to it.
void take_option(reading* r, int argc, const char* const* argv, int* i) {
  const char* word = argv[*i];
  r->word = word;
  if (const value_taker take = taker_of(word)) {
    if (*i + 1 == argc) {
      r->line = refused_line(r->line, usage_fault::missing_value, word);
    } else {
      take(r, argv[++*i]);
    }
  } else if (const char* glued = value_after(word, "--capacity")) {
    take_capacity(r, glued);
  } else if (const char* format = value_after(word, "--format")) {
    take_format(r, format);
  } else if (const char* axis = value_after(word, "--axis")) {
    take_axis(r, axis);
  } else if (word[1] == 'c') {
    take_capacity(r, word + 2);
  } else if (std::strcmp(word, "--compare") == 0) {
    refuse_if_repeated(r, r->line.request.compare);
    r->line.request.compare = true;
  } else if (std::strcmp(word, "--explain") == 0) {
    refuse_if_repeated(r, r->line.request.explain);
    r->line.request.explain = true;
  } else if (std::strcmp(word, "--check") == 0) {
    refuse_if_repeated(r, r->line.check);
    r->line.check = true;
  } else if (std::strcmp(word, "--batch") == 0) {
    refuse_if_repeated(r, r->line.batch);
    r->line.batch = true;
  } else if (std::strcmp(word, "--id") == 0) {
    refuse_if_repeated(r, r->line.request.ids);
    r->line.request.ids = true;
  } else if (std::strcmp(word, "--optimal") == 0) {
    refuse_if_repeated(r, r->line.request.mode == plan_mode::shortest);
    r->line.request.mode = plan_mode::shortest;
  } else {
    r->line = refused_line(r->line, usage_fault::unknown_option, word);
  }
}

// A batch reads its groups from its operands, the files, and writes JSON
// or CSV alone.
command_line check_batch(const reading& r) {
  const command_line& line = r.line;
  if (line.capacity != nullptr) {
    return refused_line(line, usage_fault::batch_with_group, line.capacity);
  }
  const trip_format format = line.request.format;
  if (r.format_word != nullptr && format != trip_format::json &&
      format != trip_format::csv) {
    return refused_line(line, usage_fault::batch_format, r.format_word);
  }
  return line;
}

// The group's words must go together, and JSON and CSV need them; only the
// lines of a batch have ids.
command_line check_group(const command_line& line) {
  if (line.request.ids) {
    return refused_line(line, usage_fault::id_without_batch, nullptr);
  }
  if (line.time_count > 0 && line.capacity == nullptr) {
    return refused_line(line, usage_fault::times_without_capacity,
                        line.times[0]);
  }
  if (line.capacity != nullptr && line.time_count == 0) {
    return refused_line(line, usage_fault::capacity_without_times,
                        line.capacity);
  }
  if (line.request.format == trip_format::json && line.capacity == nullptr) {
    return refused_line(line, usage_fault::json_without_group, nullptr);
  }
  if (line.request.format == trip_format::csv && line.capacity == nullptr) {
    return refused_line(line, usage_fault::csv_without_group, nullptr);
  }
  return line;
}

// The faults of the plans and the format asked for, for a batch and a
// group alike: both plans are more than the shortest alone, and neither
// they nor the picture come from the dialogue.  A batch writes JSON unless
// it was asked for CSV.
command_line check_plans(command_line line) {
  const plan_request& request = line.request;
  if (request.compare && request.mode == plan_mode::shortest) {
    return refused_line(line, usage_fault::compare_with_optimal, nullptr);
  }
  if (line.batch) {
    if (request.format != trip_format::csv) {
      line.request.format = trip_format::json;
    }
  } else if (request.compare && line.capacity == nullptr) {
    return refused_line(line, usage_fault::compare_without_group, nullptr);
  } else if (request.format == trip_format::svg && line.capacity == nullptr) {
    return refused_line(line, usage_fault::svg_without_group, nullptr);
  }
  return line;
}

// The reasons need a group to give them for and a format with room for
// them, which a CSV row has not, and an axis is a picture's.
command_line check_shown(const reading& r, const command_line& line) {
  if (line.request.explain && !line.batch && line.capacity == nullptr) {
    return refused_line(line, usage_fault::explain_without_group, nullptr);
  }
  if (line.request.explain && line.request.format == trip_format::csv) {
    return refused_line(line, usage_fault::explain_with_csv, nullptr);
  }
  if (r.axis_word != nullptr && line.request.format != trip_format::svg) {
    return refused_line(line, usage_fault::axis_without_svg, nullptr);
  }
  return line;
}

// A check reads one plan for the group on the command line and answers
// it alone, in words, as an object or as a picture of it.
command_line check_check(const reading& r) {
  const command_line& line = r.line;
  if (line.batch)
    return refused_line(line, usage_fault::check_with_batch, nullptr);
  if (line.request.compare) {
    return refused_line(line, usage_fault::check_with_compare, nullptr);
  }
  if (line.request.mode == plan_mode::shortest) {
    return refused_line(line, usage_fault::check_with_optimal, nullptr);
  }
  if (line.request.explain) {
    return refused_line(line, usage_fault::check_with_explain, nullptr);
  }
  const trip_format format = line.request.format;
  if (format == trip_format::table || format == trip_format::csv) {
    return refused_line(line, usage_fault::check_format, r.format_word);
  }
  if (line.capacity == nullptr && line.time_count == 0) {
    return refused_line(line, usage_fault::check_without_group, nullptr);
  }
  return line;
}

}  // namespace

// The walk of the arguments skips an option's value as the parse does.
const char* next_operand(const command_line& line, operand_walk* walk) {
  while (walk->next < line.argc) {
    const char* word = line.argv[walk->next++];
    if (walk->options_ended || is_time_word(word)) return word;
    if (std::strcmp(word, "--") == 0) {
      walk->options_ended = true;
    } else if (taker_of(word) != nullptr) {
      ++walk->next;
    }
  }
  return nullptr;
}

command_line parse_command_line(int argc, const char* const* argv) {
  reading r;
  r.line.argc = argc;
  r.line.argv = argv;
  bool options_ended = false;
  for (int i = 1; i < argc && r.line.what == command::plan; ++i) {
    const char* word = argv[i];
    if (options_ended || is_time_word(word)) {
      if (r.line.time_count < max_people)
        r.line.times[r.line.time_count] = word;
      ++r.line.time_count;
    } else if (std::strcmp(word, "--") == 0) {
      options_ended = true;
    } else if (std::strcmp(word, "--help") == 0 ||
               std::strcmp(word, "-h") == 0) {
      r.line.what = command::help;
    } else if (std::strcmp(word, "--version") == 0) {
      r.line.what = command::version;
    } else {
      take_option(&r, argc, argv, &i);
    }
  }
  if (r.line.what != command::plan) return r.line;
  if (r.line.check) {
    const command_line checked = check_check(r);
    if (checked.what != command::plan) return checked;
  }
  const command_line line = r.line.batch ? check_batch(r) : check_group(r.line);
  if (line.what != command::plan) return line;
  const command_line planned = check_plans(line);
  return planned.what == command::plan ? check_shown(r, planned) : planned;
}
