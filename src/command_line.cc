/*
 * Scans the arguments once, returning at the first help, version or unknown option, and holding
 * back a stray word until the scan ends.
 */
#include "command_line.h"

#include <cstring>

namespace {

bool is_option(const char* argument) {
  // A lone "-" counts as a word, not an option.
  return argument[0] == '-' && argument[1] != '\0';
}

}  // namespace

command_line parse_command_line(int argc, const char* const* argv) {
  command_line line{command::dialogue, plan_mode::greedy, nullptr};
  const char* stray = nullptr;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (options_ended || !is_option(argument)) {
      // Keeps the first stray word, the one a refusal quotes.
      if (stray == nullptr) stray = argument;
    } else if (std::strcmp(argument, "--") == 0) {
      options_ended = true;
    } else if (std::strcmp(argument, "--optimal") == 0) {
      line.mode = plan_mode::shortest;
    } else if (std::strcmp(argument, "--help") == 0) {
      // Returns at once, so later arguments are never examined, not even unknown options.
      return command_line{command::help, line.mode, nullptr};
    } else if (std::strcmp(argument, "--version") == 0) {
      return command_line{command::version, line.mode, nullptr};
    } else {
      return command_line{command::unknown_option, line.mode, argument};
    }
  }
  if (stray != nullptr) {
    return command_line{command::unexpected_argument, line.mode, stray};
  }
  return line;
}
