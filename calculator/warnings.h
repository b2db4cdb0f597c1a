#pragma once

#include <string_view>

// The calculator's warnings, shown by the window in a message box.
namespace zirkulon {

inline constexpr std::string_view kWarningTitle = "Rechner";
inline constexpr std::string_view kWarningDivisionByZero = "Division durch Null ist nicht möglich";
inline constexpr std::string_view kWarningNegativeRoot = "Wurzel aus negativer Zahl nicht möglich";
inline constexpr std::string_view kWarningNotANumber = "Keine gültige Zahl";
inline constexpr std::string_view kWarningTooLarge = "Zahl zu groß";

}  // namespace zirkulon
