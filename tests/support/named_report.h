// Reads back a plan whose people have names, against the plan of the same
// times without names: where the names stood, the times must, and a table
// of names must line up on a terminal as a table of times does.

#ifndef RIVER_CROSSING_TESTS_SUPPORT_NAMED_REPORT_H_
#define RIVER_CROSSING_TESTS_SUPPORT_NAMED_REPORT_H_

#include <map>
#include <string>
#include <vector>

// Each name, and its time as the program writes it.
using name_times = std::map<std::string, std::string>;

// The pieces of text between the separators, the empty ones too.
std::vector<std::string> split(const std::string& text, char at);

// The text with every name on its "Go: " and "Return: " lines and its
// lines of reasons ("Cycle ..." and "Built so: ...") put back as its time;
// a word that is no name is marked so that no text matches.
std::string text_as_times(const std::string& text, const name_times& time_of);

// Checks a table of names (under --compare, two) against the table of
// the same plan by times: each line's cells must be the plain line's once
// the names in Aboard and the banks are put back as times, and in each
// table Trip, Takes and Clock must end, and the other columns begin, at
// one column in code points in every line, each column's widest cell
// ending two spaces before the next column.  A line of reasons stands apart
// from the cells, and must be the plain one's once its names are times.
// Returns an empty string, or what is wrong.
std::string check_named_table(const std::string& named,
                              const std::string& plain,
                              const name_times& time_of);

#endif  // RIVER_CROSSING_TESTS_SUPPORT_NAMED_REPORT_H_
