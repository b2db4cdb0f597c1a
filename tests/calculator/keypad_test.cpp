// What a key did, as the outcome of its press tells the window: it typed into the number, or it
// left an operation waiting for the next number.
#include <gtest/gtest.h>

#include "tests/key_session.h"

namespace zirkulon::test {
namespace {

struct Effect {
  const char* keys;
  bool typed_into_number;  // of the last key
  bool waits_for_next_number;
};

// The sessions' digit text is «3.14159».
const Effect kEffects[] = {
    {"7", true, false},
    {"7 .", true, false},
    {".", true, false},      // a new number, «0,»
    {"1 . .", true, false},  // a second point, which changes nothing
    {"5 + 3", true, false},
    {"7 +", false, true},
    {"2 x^y", false, true},
    {"7 + 2 X", false, true},  // the sum shown, the product waiting
    {"-", false, true},        // the sign of the first number
    {"5 + -", false, true},    // the sign of the second
    {"7 + 2 =", false, false},
    {"7 =", false, false},
    {"7 / 0 =", false, false},  // refused
    {"7 / 0 +", false, false},  // refused: nothing waits
    {"- 8 x^y 0 . 5 X", false, false},
    {"π", false, false},  // π goes in whole, not typed
    {"1 2 π", false, false},
    {"7 C", false, false},
};

TEST(KeypadOutcome, SaysWhetherTheKeyTypedOrLeftAnOperationWaiting) {
  for (const Effect& effect : kEffects) {
    KeySession calc(',');
    calc.PressAll(effect.keys);
    EXPECT_EQ(calc.typed_into_number, effect.typed_into_number) << effect.keys;
    EXPECT_EQ(calc.waits_for_next_number, effect.waits_for_next_number) << effect.keys;
  }
}

}  // namespace
}  // namespace zirkulon::test
