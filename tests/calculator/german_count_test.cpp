#include "calculator/german_count.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace zirkulon::test {
namespace {

TEST(GermanCount, GroupsOfThreeJoinedByFullStops) {
  const struct {
    std::size_t count;
    std::string text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1.000"},
      {5000, "5.000"},
      {12345, "12.345"},
      {50000, "50.000"},
      {100001, "100.001"},
      {1000000, "1.000.000"},
      {1234567890, "1.234.567.890"},
  };
  for (const auto& c : cases) EXPECT_EQ(GermanCount(c.count), c.text) << c.count;
}

}  // namespace
}  // namespace zirkulon::test
