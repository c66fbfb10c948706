// What a console shows, rebuilt from the bytes written to it.  Some consoles
// (Wine's among them) draw text with cursor movements and erasures between
// the characters, so tests compare the screen rather than the bytes.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_CONSOLE_SCREEN_H_
#define RIVER_CROSSING_TESTS_SUPPORT_CONSOLE_SCREEN_H_

#include <cstddef>
#include <string>
#include <vector>

// A screen that grows downwards as needed, with the few control sequences
// that consoles use to draw plain text: carriage return, line feed,
// backspace, cursor movement and positioning, and erasing.  Colours and
// modes are ignored.
class console_screen {
 public:
  // Interprets these bytes from where the last ones ended.
  void feed(const std::string& bytes);

  // The rows as text, without trailing blanks or trailing empty rows.
  std::vector<std::string> lines() const;

 private:
  void put(char c);
  void control(char final_byte, const std::string& parameters);
  std::string& row();

  std::vector<std::string> rows_;
  size_t row_ = 0;
  size_t column_ = 0;
  std::string escape_;  // an unfinished escape sequence
};

#endif  // RIVER_CROSSING_TESTS_SUPPORT_CONSOLE_SCREEN_H_
