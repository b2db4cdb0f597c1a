#pragma once

#include <cstddef>
#include <string>

namespace zirkulon {

// A count as German texts write it, in groups of three: "10", "12.345", "1.000.000". The search's
// sentences and what screen readers are told of a text's length write their counts so.
std::string GermanCount(std::size_t count);

}  // namespace zirkulon
