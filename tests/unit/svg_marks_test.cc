// Where a plan's marks go in a picture: on their trips where there is room,
// pushed right by the one before and back left by the plan's end, narrowed
// together where the axis holds them no other way, and laid over a trip
// that the marks would otherwise hide.

#include "format/svg_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The layout as "width: left left ...", for a message that shows it all.
std::string layout_text(int64_t width, const std::vector<int64_t>& lefts) {
  std::string text = std::to_string(width) + ":";
  for (int64_t left : lefts) text += " " + std::to_string(left);
  return text;
}

TEST(SvgMarksTest, MarksGoOnTheirTripsUnlessAnotherMarkOrAnEndIsThere) {
  static const struct {
    const char* name;
    std::vector<int64_t> centres;
    svg_stretch plan;
    svg_stretch axis;
    const char* expected;
  } cases[] = {
      {"alone", {50000}, {0, 100000}, {0, 100000}, "10000: 45000"},
      {"pushed right by the one before",
       {50000, 52000},
       {0, 100000},
       {0, 100000},
       "10000: 45000 55000"},
      {"apart already",
       {20000, 30000},
       {0, 100000},
       {0, 100000},
       "10000: 15000 25000"},
      {"kept from the axis's start",
       {1000},
       {0, 100000},
       {0, 100000},
       "10000: 0"},
      {"pushed back left by the plan's end",
       {98000, 99000},
       {0, 100000},
       {0, 200000},
       "10000: 80000 90000"},
      {"past a short plan's end on the axis",
       {5000, 10000},
       {0, 15000},
       {0, 100000},
       "10000: 0 10000"},
      // The plan's stretch just wide enough for its marks holds them; a
      // thousandth less, and they go on to the axis.
      {"within a plan exactly as wide as its marks",
       {15000, 18000},
       {0, 20000},
       {0, 100000},
       "10000: 0 10000"},
      {"past a plan a thousandth narrower",
       {15000, 18000},
       {0, 19999},
       {0, 100000},
       "10000: 10000 20000"},
      {"narrowed together",
       {10000, 10000, 10000, 10000},
       {0, 20000},
       {0, 20000},
       "5000: 0 5000 10000 15000"},
      {"at the narrowest", {0, 0, 0}, {0, 0}, {0, 9000}, "3000: 0 3000 6000"},
      {"from a left that is not 0",
       {125010},
       {125000, 925000},
       {125000, 925000},
       "10000: 125000"},
  };
  for (const auto& c : cases) {
    std::vector<int64_t> lefts(c.centres.size(), -1);
    const int64_t width =
        lay_out_marks(c.centres.data(), static_cast<int32_t>(c.centres.size()),
                      c.plan, c.axis, lefts.data());
    EXPECT_EQ(c.expected, layout_text(width, lefts)) << c.name;
  }
}

TEST(SvgMarksTest, AMarkGoesOverEveryTripThatCannotBeSeen) {
  // Spans in thousandths of a pixel on a plan from 0 to 1000 pixels; the
  // marked trips, with their marks as above.
  static const struct {
    const char* name;
    std::vector<svg_stretch> spans;
    std::vector<bool> narrow;
    const char* marked;
    const char* expected;
  } cases[] = {
      {"none narrow", {{0, 4000}, {4000, 1000000}}, {false, false}, "--", "0:"},
      {"a narrow one, and its wide neighbour",
       {{0, 500000}, {500000, 500008}, {500008, 1000000}},
       {false, true, false},
       "-x-",
       "10000: 495004"},
      {"a seen one that two marks would cover",
       {{0, 900000}, {900000, 900008}, {900008, 903208}, {903208, 903216}},
       {false, true, false, true},
       "-xxx",
       "10000: 895004 905004 915004"},
      {"a seen one that keeps enough",
       {{0, 900000}, {900000, 900008}, {900008, 920000}},
       {false, true, false},
       "-x-",
       "10000: 895004"},
      // The mark of the narrow trip ends at 905004: 3 px of the next are
      // seen, and stay so; a thousandth less, and it gets a mark too.
      {"a seen one left exactly 3 px",
       {{0, 900000}, {900000, 900008}, {900008, 908004}, {908004, 1000000}},
       {false, true, false, false},
       "-x--",
       "10000: 895004"},
      {"a seen one left a thousandth less",
       {{0, 900000}, {900000, 900008}, {900008, 908003}, {908003, 1000000}},
       {false, true, false, false},
       "-xx-",
       "10000: 895004 905004"},
  };
  for (const auto& c : cases) {
    svg_trip_marks trips{};
    trips.count = static_cast<int32_t>(c.spans.size());
    for (int32_t k = 0; k < trips.count; ++k) {
      trips.spans[k] = c.spans[static_cast<size_t>(k)];
      trips.narrow[k] = c.narrow[static_cast<size_t>(k)];
    }
    mark_trips(&trips, {0, 1000000}, {0, 1000000});
    std::string marked;
    for (int32_t k = 0; k < trips.count; ++k) {
      marked += trips.marked[k] ? "x" : "-";
    }
    EXPECT_EQ(c.marked, marked) << c.name;
    const std::vector<int64_t> lefts(trips.mark_lefts,
                                     trips.mark_lefts + trips.marks);
    EXPECT_EQ(c.expected, layout_text(trips.mark_width, lefts)) << c.name;
  }
}

}  // namespace
