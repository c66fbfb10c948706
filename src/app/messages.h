// Every word that the program writes but the dialogue's prompts
// (dialogue.cc) and the plans, their total and the answer to a boat of one
// (format/): the help, the version, and each refusal, of the command line,
// of a number, of the input or of the output.  A message that quotes a word
// the user gave quotes it with write_quoted, so that it stays one line and
// sends no control sequence.

#ifndef RIVER_CROSSING_APP_MESSAGES_H_
#define RIVER_CROSSING_APP_MESSAGES_H_

#include "app/command_line.h"
#include "app/group_rules.h"
#include "app/line_id.h"
#include "io/output.h"

// The name that every message on the error stream begins with, whatever
// name the program was started by.
constexpr char program_name[] = "river_crossing";

// Writes word between single quotes, with every byte that is not printable
// ASCII, the quote and the backslash escaped: \n, \t, \r, \', \\, or \x and
// two hex digits.
void write_quoted(output* out, const char* word);

// Writes length bytes of word, NUL bytes and all, quoted as write_quoted
// quotes.
void write_quoted_bytes(output* out, const char* word, int32_t length);

// Writes length bytes of word escaped as write_quoted escapes them, but
// without the quotes, for a list of words that the message does not quote.
void write_escaped_bytes(output* out, const char* word, int32_t length);

// Writes the words that refuse a value, such as "time 2 of 3 is not a whole
// number.", with no prefix and no line end.
void write_refusal(output* out, const refusal& r);

// Writes the words that refuse the id of a batch's line, such as "the id is
// not valid UTF-8.", with no prefix and no line end.
// REQUIRES: fault is not id_fault::none.
void write_id_refusal(output* out, id_fault fault);

// Writes the dialogue's line that refuses a value: "Error: " and the words.
void write_dialogue_refusal(output* out, const refusal& r);

// Writes the error line that refuses a value given on the command line, or
// that says a batch's input could not be read.
void report_refusal(output* err, const refusal& r);

// Writes the error line that says a batch's file, named on the command
// line, could not be opened or read, with the system's reason.
void report_unreadable_file(output* err, const char* name, int error);

// Writes the error line that refuses the command line.
// REQUIRES: line.what is command::refused.
void report_usage_fault(output* err, const command_line& line);

// Writes the error line that says standard output failed; error is the
// system's reason, or 0 if there is none.
void report_write_error(output* err, int error);

// Writes the whole --help text.
void write_help(output* out);

// Writes the --version line.
void write_version(output* out);

#endif  // RIVER_CROSSING_APP_MESSAGES_H_
