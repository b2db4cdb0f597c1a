// What a text box announces instead of a change of its selection that a screen reader of before
// Qt 6.8 would read out too long: the count, as later screen readers say it.
#include <gtest/gtest.h>

#include <QString>

#include "window/accessibility/text_box_telling.h"

namespace zirkulon::test {
namespace {

constexpr int kPi = 50'000;
constexpr int kMiddle = 25'020;

struct CountCase {
  const char* what;
  TextSpan known;  // the selection the screen reader knew
  TextSpan now;
  bool marked;  // made by a move that selects, Shift with a cursor key
  const char* count;
};

TEST(SelectionCount, AChangeReadOutTooLongIsToldByItsCount) {
  constexpr int kBound = kSelectionReadWholeUpTo;
  const CountCase cases[] = {
      {"Shift+End from π's middle",
       {kMiddle, kMiddle},
       {kMiddle, kPi},
       true,
       "24.980 Zeichen ausgewählt"},
      {"Shift+Home from π's middle",
       {kMiddle, kMiddle},
       {0, kMiddle},
       true,
       "25.020 Zeichen ausgewählt"},
      {"one selection for another beside it",
       {kMiddle, kPi},
       {0, kMiddle},
       true,
       "24.980 Zeichen nicht mehr ausgewählt, 25.020 Zeichen ausgewählt"},
      {"grown on both sides",
       {20'000, 21'000},
       {10'000, 30'000},
       true,
       "20.000 Zeichen ausgewählt"},
      {"shrunk", {0, 30'000}, {0, 20'000}, true, "10.000 Zeichen nicht mehr ausgewählt"},
      {"taken back to nothing by Shift",
       {100, 20'000},
       {100, 100},
       true,
       "19.900 Zeichen nicht mehr ausgewählt"},
      {"one character more than is read out",
       {0, 0},
       {0, kBound + 1},
       true,
       "5.001 Zeichen ausgewählt"},
      // Told as they are.
      {"as many characters as are read out", {0, 0}, {0, kBound}, true, ""},
      {"a short change of a long selection", {0, 30'000}, {0, 30'040}, true, ""},
      {"all of the text", {kMiddle, kMiddle}, {0, kPi}, false, ""},
      {"all of the text, from a selection", {0, kMiddle}, {0, kPi}, true, ""},
      {"gone with a move that selects nothing", {0, kPi}, {7, 7}, false, ""},
      {"no selection before nor after", {3, 3}, {kMiddle, kMiddle}, false, ""},
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(SelectionCountInstead(c.known, c.now, c.marked, kPi).toStdString(), c.count)
        << c.what;
  }
}

}  // namespace
}  // namespace zirkulon::test
