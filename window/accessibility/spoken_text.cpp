#include "window/accessibility/spoken_text.h"

#include "calculator/german_count.h"

namespace zirkulon {
namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
  return count;
}

// The bytes of the first `characters` characters: a character is never cut in two.
std::string_view StartOf(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (!IsContinuationByte(text[end]) && seen++ == characters) break;
  }
  return text.substr(0, end);
}

}  // namespace

std::string SpokenCharacterCount(std::size_t characters) {
  return GermanCount(characters) + " Zeichen";
}

std::string SpokenText(std::string_view text) {
  const std::size_t characters = CharacterCount(text);
  if (characters <= static_cast<std::size_t>(kReadingPiece)) return std::string(text);
  return std::string(StartOf(text, kSpokenStartLength)) + "… (" + SpokenCharacterCount(characters) +
         ")";
}

std::string SpokenKeyAnswer(std::string_view display, bool display_changed,
                            std::string_view key_name) {
  if (key_name.empty()) return SpokenText(display);
  std::string answer(key_name);
  if (display_changed) answer += ", " + SpokenText(display);
  return answer;
}

std::string SpokenCopy(std::string_view display) {
  return "In die Zwischenablage kopiert: " + SpokenText(display);
}

std::string SpokenSearchResult(const DigitSearchResult& result) {
  return ResultSentence(result, SpokenText(result.typed));
}

}  // namespace zirkulon
