#include "format/csv.h"

#include "format/text.h"

namespace {

// Whether a field must be quoted: it holds a separator, a quote or a line
// end.  Every other field goes bare, as most writers of CSV have it.
bool needs_quotes(const char* text, int32_t length) {
  for (int32_t k = 0; k < length; ++k) {
    const char c = text[k];
    if (c == ',' || c == '"' || c == '\n' || c == '\r') return true;
  }
  return false;
}

// Writes a field of text, quoted where it must be, with every quote in it
// doubled.
void write_field(output* out, const char* text, int32_t length) {
  if (!needs_quotes(text, length)) return out->write(text, length);
  out->write("\"");
  for (int32_t k = 0; k < length; ++k) {
    if (text[k] == '"') out->write("\"");
    out->write(text + k, 1);
  }
  out->write("\"");
}

// A number and the comma before it, each put in place once room is made
// for both.
void write_number_field(output* out, csv_number number) {
  out->make_room(1 + max_number_length);
  out->put(",");
  if (number.known) out->put_number(number.value);
}

void write_csv_head(output* out, const csv_head& head) {
  const input_line& line = head.line;
  out->make_room(max_number_length);
  out->put_number(line.number > 0 ? line.number : 1);
  if (line.ids) {
    out->write(",");
    if (line.id != nullptr) write_field(out, line.id, line.id_length);
  }
  write_number_field(out, head.capacity);
  write_number_field(out, head.people);
}

csv_head head_of(const crossing_group& group, input_line line) {
  return csv_head{line, csv_number{true, group.capacity},
                  csv_number{true, group.people}};
}

// The plans' fields of a row with no plan.
void write_no_plans(output* out, int32_t count) {
  for (int32_t k = 0; k < count; ++k) out->write(",,");
}

}  // namespace

void write_csv_header(output* out, const plan_mode* modes, int32_t count,
                      bool ids) {
  out->write("line");
  if (ids) out->write(",id");
  out->write(",capacity,people");
  for (int32_t k = 0; k < count; ++k) {
    const char* name = plan_name(modes[k]);
    out->write(",");
    out->write_text(name);
    out->write("_total,");
    out->write_text(name);
    out->write("_trips");
  }
  out->write(",reason,error");
  out->end_line();
}

void write_csv_plans(output* out, const crossing_group& group,
                     const shown_plan* plans, int32_t count, input_line line) {
  write_csv_head(out, head_of(group, line));
  for (int32_t k = 0; k < count; ++k) {
    write_number_field(out, csv_number{true, plans[k].total});
    write_number_field(out, csv_number{true, plans[k].trips});
  }
  out->write(",,");
  out->end_line();
}

void write_csv_capacity_one(output* out, const crossing_group& group,
                            int32_t count, input_line line) {
  write_csv_head(out, head_of(group, line));
  write_no_plans(out, count);
  out->write(",");
  write_field(out, capacity_one_text,
              static_cast<int32_t>(sizeof capacity_one_text - 1));
  out->write(",");
  out->end_line();
}

// The error is always quoted, whatever its words, so that they need not be
// known before they are written.
void begin_csv_error(output* out, const csv_head& head, int32_t count) {
  write_csv_head(out, head);
  write_no_plans(out, count);
  out->write(",,\"");
}

void end_csv_error(output* out) {
  out->write("\"");
  out->end_line();
}
