#include "pidigits/digit_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace zirkulon {
namespace {

constexpr std::string_view kCannotRead = "Die Ziffern von π konnten nicht gelesen werden: ";

std::string Quoted(const std::filesystem::path& path) {
  return "„" + path.string() + "“";
}

DigitTextLoad Refused(const std::filesystem::path& path, std::string_view why) {
  return {"", std::string(kCannotRead) + Quoted(path) + std::string(why)};
}

// The system's error numbers in German, as full sentences; the system's own texts follow the
// messages locale and are English on most machines.
std::string Reason(int error_number) {
  switch (error_number) {
    case EACCES:
    case EPERM:
      return "Der Zugriff wurde verweigert.";
    case ELOOP:
      return "Die symbolischen Verknüpfungen führen im Kreis.";
    case ENOENT:  // lstat found the name, so it is a link to nowhere
      return "Die symbolische Verknüpfung zeigt auf eine Datei, die es nicht gibt.";
    case ENOTDIR:
      return "Ein Teil des Pfads ist kein Ordner.";
    case ENAMETOOLONG:
      return "Der Pfad ist zu lang.";
    case EIO:
      return "Der Datenträger meldet einen Ein-/Ausgabefehler.";
    case EMFILE:
    case ENFILE:
      return "Es sind zu viele Dateien geöffnet.";
    case ENOMEM:
      return "Es ist nicht genug Speicher frei.";
    default:
      return "Das Betriebssystem meldet den Fehler Nr. " + std::to_string(error_number) + ".";
  }
}

// The path without "." and ".." and, where the folders exist, without symbolic links: the path
// a warning names is the one a person would look for.
std::filesystem::path CleanFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path clean = std::filesystem::weakly_canonical(folder, error);
  return error ? folder.lexically_normal() : clean;
}

// 0 when there is an entry of that name (a link counts, even a broken one), else the error.
int LookUp(const std::filesystem::path& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 ? 0 : errno;
}

bool IsAbsent(int look_up_error) {
  return look_up_error == ENOENT || look_up_error == ENOTDIR;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads the digit text from a file whose name is there.
DigitTextLoad ReadDigitFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK a FIFO of that name would hold the start-up until someone writes to it.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return Refused(path, " lässt sich nicht öffnen. " + Reason(errno));
  struct stat info;
  if (::fstat(file.get(), &info) != 0) {
    return Refused(path, " lässt sich nicht lesen. " + Reason(errno));
  }
  if (S_ISDIR(info.st_mode)) return Refused(path, " ist ein Ordner, keine Datei.");
  if (!S_ISREG(info.st_mode)) return Refused(path, " ist keine gewöhnliche Datei.");

  // One read of the whole file; character by character takes longer.
  std::string content(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = ::read(file.get(), content.data() + filled, content.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Refused(path, " lässt sich nicht lesen. " + Reason(errno));
    if (count == 0) break;  // the file got shorter since fstat
    filled += static_cast<std::size_t>(count);
  }
  content.resize(filled);

  if (content.empty()) return Refused(path, " ist leer.");
  std::string digit_text = ReadTextItem(content);
  if (!IsDigitText(digit_text)) {
    return Refused(path,
                   " enthält nicht die Ziffern von π (erwartet: „3.“ und danach nur Ziffern).");
  }
  return {std::move(digit_text), ""};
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
  const bool ends_line = *end == '\n';
  item = item.substr(0, static_cast<std::size_t>(end - item.begin()));
  if (ends_line && item.ends_with('\r')) item.remove_suffix(1);
  return std::string(item);
}

bool IsDigitText(std::string_view item) {
  if (!item.starts_with("3.") || item.size() < 3) return false;
  return std::all_of(item.begin() + 2, item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DigitTextLoad LoadDigitText(const std::filesystem::path& program_folder) {
  const std::filesystem::path beside_program = CleanFolder(program_folder) / kDigitFileName;
  const std::filesystem::path in_data_folder =
      CleanFolder(program_folder / ".." / "share" / "zirkulon") / kDigitFileName;

  for (const std::filesystem::path& path : {beside_program, in_data_folder}) {
    const int look_up_error = LookUp(path);
    if (look_up_error == 0) return ReadDigitFile(path);
    // A name that is there but cannot be looked at is reported, not passed over.
    if (!IsAbsent(look_up_error)) {
      return Refused(path, " lässt sich nicht öffnen. " + Reason(look_up_error));
    }
  }
  return {"", std::string(kCannotRead) + "Die Datei wurde weder unter " + Quoted(beside_program) +
                  " noch unter " + Quoted(in_data_folder) + " gefunden."};
}

}  // namespace zirkulon
