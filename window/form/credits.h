#pragma once

#include <string_view>

namespace zirkulon {

// The five lines of Label3, joined by CR LF, none after the last. ZIRKULON_VERSION and
// ZIRKULON_PI_PLACES_GERMAN (the count of π's places, a full stop between groups of three digits)
// come from the build.
inline constexpr std::string_view kCredits =
    "Zirkulon " ZIRKULON_VERSION
    " – von den Zirkulon-Entwicklern\r\n"
    "Quelltext und Fehlerberichte:\r\n"
    "im Projektarchiv von Zirkulon\r\n"
    "© 2026 die Zirkulon-Entwickler, freie Software unter der MIT-Lizenz\r\n"
    "Die " ZIRKULON_PI_PLACES_GERMAN " Stellen von π berechnet Zirkulon beim Bauen mit GNU MPFR.";

}  // namespace zirkulon
