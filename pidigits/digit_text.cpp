#include "pidigits/digit_text.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>

namespace zirkulon {
namespace {

constexpr std::string_view kCannotRead = "Die Ziffern von π konnten nicht gelesen werden: ";

std::string Quoted(const std::filesystem::path& path) {
  return "„" + path.string() + "“";
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Reads the digit text from a file that is there.
DigitTextLoad ReadDigitFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return {"", std::string(kCannotRead) + Quoted(path) + " ist keine lesbare Datei."};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    return {"", std::string(kCannotRead) + Quoted(path) + " lässt sich nicht öffnen."};
  }
  // One read of the whole file; character by character takes longer.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return {"", std::string(kCannotRead) + Quoted(path) + " lässt sich nicht lesen."};
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    return {"", std::string(kCannotRead) + Quoted(path) + " lässt sich nicht lesen."};
  }
  if (content.empty()) {
    return {"", std::string(kCannotRead) + Quoted(path) + " ist leer."};
  }
  std::string kreiszahl = ReadTextItem(content);
  if (kreiszahl.empty()) {
    return {"", std::string(kCannotRead) + Quoted(path) + " beginnt nicht mit den Ziffern."};
  }
  return {std::move(kreiszahl), ""};
}

}  // namespace

std::string ReadTextItem(std::string_view content) {
  const std::size_t start = content.find_first_not_of(' ');
  if (start == std::string_view::npos) return "";
  std::string_view item = content.substr(start);
  // find_first_of would call memchr once per character.
  const auto end =
      std::find_if(item.begin(), item.end(), [](char c) { return c == ',' || c == '\n'; });
  if (end == item.end()) return std::string(item);
  const bool endsLine = *end == '\n';
  item = item.substr(0, static_cast<std::size_t>(end - item.begin()));
  if (endsLine && item.ends_with('\r')) item.remove_suffix(1);
  return std::string(item);
}

DigitTextLoad LoadDigitText(const std::filesystem::path& programFolder) {
  const std::filesystem::path besideProgram = programFolder / kDigitFileName;
  if (Exists(besideProgram)) return ReadDigitFile(besideProgram);

  const std::filesystem::path dataFolder =
      programFolder / ".." / "share" / "zirkulon" / kDigitFileName;
  if (Exists(dataFolder)) return ReadDigitFile(dataFolder);

  return {"", std::string(kCannotRead) + "Die Datei wurde weder unter " + Quoted(besideProgram) +
                  " noch unter " + Quoted(dataFolder) + " gefunden."};
}

}  // namespace zirkulon
