#include "pidigits/digit_text.h"

#include <fstream>
#include <iterator>
#include <system_error>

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
  std::string content(std::istreambuf_iterator<char>(in), {});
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
  const std::size_t end = item.find_first_of(",\n");
  if (end == std::string_view::npos) return std::string(item);
  const bool endsLine = item[end] == '\n';
  item = item.substr(0, end);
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
