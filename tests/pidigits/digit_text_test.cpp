#include "pidigits/digit_text.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zirkulon::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr char kCannotRead[] = "Die Ziffern von π konnten nicht gelesen werden: ";

struct ItemCase {
  std::string content;
  std::string item;
};

const ItemCase kItemCases[] = {
    {"3.14159", "3.14159"},          // ended by the end of the content
    {"3.14159\n", "3.14159"},        // LF
    {"3.14159\r\n", "3.14159"},      // CR LF: the CR is not part of the item
    {"3.14,159\n", "3.14"},          // a comma ends the item
    {"   3.14159", "3.14159"},       // leading spaces skipped
    {"3.14\nzweite Zeile", "3.14"},  // only the first line counts
    {"3.1\r4\n", "3.1\r4"},          // a CR that does not end the line stays
    {",3.14", ""},
    {"\n3.14", ""},
    {"   ", ""},
    {"", ""},
};

TEST(DigitTextItem, EndsAtCommaOrLineEnd) {
  for (const ItemCase& c : kItemCases) {
    EXPECT_EQ(ReadTextItem(c.content), c.item) << "content: «" << c.content << "»";
  }
}

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// First items of digit files, and whether they hold π's digits in the form of the digit text.
const struct {
  std::string item;
  bool is_digit_text;
} kItems[] = {
    {"3.1", true},
    {"3.14159", true},
    {"3.0000000000", true},
    {"3.1415926535897932384626433832795", true},
    {"", false},
    {"hello world", false},
    {kByteOrderMark + "3.14159", false},
    {"3.", false},  // no decimal place
    {"3", false},
    {"3.14x", false},
    {"3.14 159", false},
    {"3.1\r4", false},
    {"\t3.14159", false},  // only spaces are skipped before an item
    {"-3.14159", false},
    {"03.14159", false},
    {"31.4159", false},
    {"3..14159", false},
    {"3:14159", false},   // the character after '9'
    {"3./14159", false},  // the character before '0'
    {std::string("3.14") + '\0' + "159", false},
    {"\177ELF\2\1\1", false},  // the start of a program
    {"3.14\xC2\xB9", false},   // a superscript one
};

TEST(DigitTextItem, DigitTextIsThreePointAndDecimalDigits) {
  for (const auto& entry : kItems) {
    EXPECT_EQ(IsDigitText(entry.item), entry.is_digit_text) << "item: «" << entry.item << "»";
  }
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// A program folder bin/ with a data folder share/zirkulon/ beside it, removed afterwards.
class DigitFileFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Canonical, so that the paths the loader names can be compared with these.
    root_ = std::filesystem::canonical(std::filesystem::temp_directory_path()) /
            ("zirkulon-digit-text-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(ProgramFolder());
  }
  void TearDown() override {
    // A folder made unreadable by a test would stop remove_all.
    std::error_code ignored;
    std::filesystem::permissions(ProgramFolder(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path Root() const { return root_; }
  std::filesystem::path ProgramFolder() const { return root_ / "bin"; }
  std::filesystem::path BesideProgram() const { return ProgramFolder() / kDigitFileName; }
  std::filesystem::path InDataFolder() const {
    return root_ / "share" / "zirkulon" / kDigitFileName;
  }

 private:
  std::filesystem::path root_;
};

TEST_F(DigitFileFolders, ReadsTheFirstItemOfTheFileBesideTheProgram) {
  const ItemCase cases[] = {
      {"3.14159\n", "3.14159"},
      {"3.14159\r\n", "3.14159"},
      {"3.14,159\n", "3.14"},
      {"  3.14159\n", "3.14159"},
      {"3.14159\nDer Rest der Datei zählt nicht.\n", "3.14159"},
      {"3.1415", "3.1415"},  // shorter than the real file: read whole
      {"3.1", "3.1"},
  };
  for (const ItemCase& c : cases) {
    WriteFile(BesideProgram(), c.content);
    const DigitTextLoad load = LoadDigitText(ProgramFolder());
    EXPECT_EQ(load.digit_text, c.item) << "content: «" << c.content << "»";
    EXPECT_EQ(load.error, "") << "content: «" << c.content << "»";
  }
}

TEST_F(DigitFileFolders, FileWithoutTheDigitsIsRefusedNamingIt) {
  // The data folder holds a good file: a bad one beside the program must not be passed over.
  WriteFile(InDataFolder(), "3.14159\n");
  const std::string not_pi =
      kCannotRead + ("„" + BesideProgram().string() + "“ enthält nicht die Ziffern von π");
  for (const auto& entry : kItems) {
    // An empty file has a message of its own.
    if (entry.is_digit_text || entry.item.empty()) continue;
    for (const char* line_end : {"", "\n", "\r\n", ",3.14159\n"}) {
      const std::string content = entry.item + line_end;
      WriteFile(BesideProgram(), content);
      const DigitTextLoad load = LoadDigitText(ProgramFolder());
      EXPECT_EQ(load.digit_text, "") << "content: «" << content << "»";
      EXPECT_THAT(load.error, StartsWith(not_pi)) << "content: «" << content << "»";
    }
  }
  for (const char* content : {"\n3.14159\n", ",3.14159", "   \r\n"}) {
    WriteFile(BesideProgram(), content);
    EXPECT_THAT(LoadDigitText(ProgramFolder()).error, StartsWith(not_pi))
        << "content: «" << content << "»";
  }
  // A whole program's bytes: this test's own.
  std::filesystem::copy_file("/proc/self/exe", BesideProgram(),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_THAT(LoadDigitText(ProgramFolder()).error, StartsWith(not_pi));

  WriteFile(BesideProgram(), "");
  EXPECT_EQ(LoadDigitText(ProgramFolder()).error,
            kCannotRead + ("„" + BesideProgram().string() + "“ ist leer."));
}

TEST_F(DigitFileFolders, MissingFileNamesBothPlacesTriedCleanly) {
  // The folder as a caller might spell it; the message names it without "." and "..".
  const DigitTextLoad load = LoadDigitText(Root() / "bin" / "." / ".." / "bin");
  EXPECT_EQ(load.digit_text, "");
  EXPECT_EQ(load.error, kCannotRead + ("Die Datei wurde weder unter „" + BesideProgram().string() +
                                       "“ noch unter „" + InDataFolder().string() + "“ gefunden."));
}

TEST_F(DigitFileFolders, FallsBackToTheDataFolder) {
  WriteFile(InDataFolder(), "3.14159\n");
  const DigitTextLoad load = LoadDigitText(ProgramFolder());
  EXPECT_EQ(load.digit_text, "3.14159");
  EXPECT_EQ(load.error, "");

  WriteFile(InDataFolder(), "hello world\n");
  EXPECT_THAT(LoadDigitText(ProgramFolder()).error,
              AllOf(HasSubstr("„" + InDataFolder().string() + "“ enthält nicht die Ziffern von π"),
                    Not(HasSubstr("..")), Not(HasSubstr("gefunden"))));
}

TEST_F(DigitFileFolders, ProgramFolderWinsOverTheDataFolder) {
  WriteFile(BesideProgram(), "3.1415\n");
  WriteFile(InDataFolder(), "3.14159\n");
  EXPECT_EQ(LoadDigitText(ProgramFolder()).digit_text, "3.1415");
}

// A file beside the program that is there but cannot be read, however good the one in the data
// folder: reported as what went wrong, never as "not found".
struct FileSystemCase {
  const char* name;
  void (*make)(const std::filesystem::path& path);
  const char* message;  // after the quoted path
  bool needs_permissions = false;
};

void PrintTo(const FileSystemCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenDigitFile : public DigitFileFolders,
                        public ::testing::WithParamInterface<FileSystemCase> {
 protected:
  // Whether a file with no read permission stays unreadable: not for root.
  static bool PermissionsHold(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return true;
    ::close(fd);
    return false;
  }
};

TEST_P(BrokenDigitFile, IsReportedAsWhatItIs) {
  const FileSystemCase& c = GetParam();
  WriteFile(InDataFolder(), "3.14159\n");
  c.make(BesideProgram());
  if (c.needs_permissions && !PermissionsHold(BesideProgram())) {
    GTEST_SKIP() << "cannot fail when run as root, whom no permission keeps from reading a file";
  }
  const DigitTextLoad load = LoadDigitText(ProgramFolder());
  EXPECT_EQ(load.digit_text, "");
  EXPECT_EQ(load.error, kCannotRead + ("„" + BesideProgram().string() + "“" + c.message));
}

const FileSystemCase kFileSystemCases[] = {
    {"LinkToItself",
     [](const std::filesystem::path& path) {
       std::filesystem::create_symlink(path.filename(), path);
     },
     " lässt sich nicht öffnen. Die symbolischen Verknüpfungen führen im Kreis."},
    {"LinksInACircle",
     [](const std::filesystem::path& path) {
       std::filesystem::create_symlink("andere.txt", path);
       std::filesystem::create_symlink(path.filename(), path.parent_path() / "andere.txt");
     },
     " lässt sich nicht öffnen. Die symbolischen Verknüpfungen führen im Kreis."},
    {"LinkToNowhere",
     [](const std::filesystem::path& path) { std::filesystem::create_symlink("fehlt.txt", path); },
     " lässt sich nicht öffnen. Die symbolische Verknüpfung zeigt auf eine Datei, die es nicht "
     "gibt."},
    {"LinkThroughAFile",
     [](const std::filesystem::path& path) {
       WriteFile(path.parent_path() / "datei", "3.14159\n");
       std::filesystem::create_symlink(std::filesystem::path("datei") / kDigitFileName, path);
     },
     " lässt sich nicht öffnen. Ein Teil des Pfads ist kein Ordner."},
    {"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
     " ist ein Ordner, keine Datei."},
    {"Fifo",  // must not wait for a writer
     [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     " ist keine gewöhnliche Datei."},
    {"NoReadPermission",
     [](const std::filesystem::path& path) {
       WriteFile(path, "3.14159\n");
       std::filesystem::permissions(path, std::filesystem::perms::none);
     },
     " lässt sich nicht öffnen. Der Zugriff wurde verweigert.", true},
    {"FolderNotSearchable",
     [](const std::filesystem::path& path) {
       WriteFile(path, "3.14159\n");
       std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_read);
     },
     " lässt sich nicht öffnen. Der Zugriff wurde verweigert.", true},
};

INSTANTIATE_TEST_SUITE_P(FileSystemErrors, BrokenDigitFile, ::testing::ValuesIn(kFileSystemCases),
                         [](const ::testing::TestParamInfo<FileSystemCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace zirkulon::test
