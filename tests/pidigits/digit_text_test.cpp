#include "pidigits/digit_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zirkulon::test {
namespace {

using ::testing::HasSubstr;

struct ItemCase {
  const char* content;
  const char* item;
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

// A program folder bin/ with a data folder share/zirkulon/ beside it, removed afterwards.
class DigitFileFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("zirkulon-digit-text-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(programFolder());
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path programFolder() const { return root_ / "bin"; }
  std::filesystem::path besideProgram() const { return programFolder() / "pi50000.txt"; }
  std::filesystem::path inDataFolder() const {
    return programFolder() / ".." / "share" / "zirkulon" / "pi50000.txt";
  }

  static void Write(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

 private:
  std::filesystem::path root_;
};

TEST_F(DigitFileFolders, ReadsTheFirstItemOfTheFileBesideTheProgram) {
  const ItemCase cases[] = {
      {"3.14159\n", "3.14159"},   {"3.14159\r\n", "3.14159"}, {"3.14,159\n", "3.14"},
      {"  3.14159\n", "3.14159"}, {"3.1415", "3.1415"},  // shorter than the real file: read whole
  };
  for (const ItemCase& c : cases) {
    Write(besideProgram(), c.content);
    const DigitTextLoad load = LoadDigitText(programFolder());
    EXPECT_EQ(load.kreiszahl, c.item) << "content: «" << c.content << "»";
    EXPECT_EQ(load.error, "") << "content: «" << c.content << "»";
  }
}

TEST_F(DigitFileFolders, MissingFileNamesBothPlacesTried) {
  const DigitTextLoad load = LoadDigitText(programFolder());
  EXPECT_EQ(load.kreiszahl, "");
  EXPECT_THAT(load.error, HasSubstr("Die Ziffern von π konnten nicht gelesen werden"));
  EXPECT_THAT(load.error, HasSubstr(besideProgram().string()));
  EXPECT_THAT(load.error, HasSubstr(inDataFolder().string()));
}

TEST_F(DigitFileFolders, EmptyOrUnreadableFileIsAnErrorNamingIt) {
  const char* const contents[] = {"", "\n", ",3.14159", "   \r\n"};
  for (const char* content : contents) {
    Write(besideProgram(), content);
    const DigitTextLoad load = LoadDigitText(programFolder());
    EXPECT_EQ(load.kreiszahl, "") << "content: «" << content << "»";
    EXPECT_THAT(load.error, HasSubstr(besideProgram().string())) << "content: «" << content << "»";
  }

  std::filesystem::remove(besideProgram());
  std::filesystem::create_directory(besideProgram());
  const DigitTextLoad folderInstead = LoadDigitText(programFolder());
  EXPECT_EQ(folderInstead.kreiszahl, "");
  EXPECT_THAT(folderInstead.error, HasSubstr(besideProgram().string()));
}

TEST_F(DigitFileFolders, FallsBackToTheDataFolder) {
  Write(inDataFolder(), "3.14159\n");
  const DigitTextLoad load = LoadDigitText(programFolder());
  EXPECT_EQ(load.kreiszahl, "3.14159");
  EXPECT_EQ(load.error, "");

  Write(inDataFolder(), "");
  EXPECT_THAT(LoadDigitText(programFolder()).error, HasSubstr(inDataFolder().string()));
}

TEST_F(DigitFileFolders, ProgramFolderWinsOverTheDataFolder) {
  Write(besideProgram(), "3.1415\n");
  Write(inDataFolder(), "3.14159\n");
  EXPECT_EQ(LoadDigitText(programFolder()).kreiszahl, "3.1415");

  // A broken file beside the program is reported, not passed over.
  Write(besideProgram(), "");
  const DigitTextLoad load = LoadDigitText(programFolder());
  EXPECT_EQ(load.kreiszahl, "");
  EXPECT_THAT(load.error, HasSubstr(besideProgram().string()));
}

}  // namespace
}  // namespace zirkulon::test
