#include "calculator/german_count.h"

namespace zirkulon {

std::string GermanCount(std::size_t count) {
  std::string text = std::to_string(count);
  for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, '.');
  return text;
}

}  // namespace zirkulon
