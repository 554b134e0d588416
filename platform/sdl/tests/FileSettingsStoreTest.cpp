// The settings file: exact round trips, atomic replacement, and broken files kept aside
// while the game starts from its defaults.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/sdl/FileSettingsStore.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

struct SdlFileSettingsStoreTest : ::testing::Test {
  TempFolder folder;
  RecordingDiagnostics diagnostics;
  std::string path = folder.file("settings.xml");
};

TEST_F(SdlFileSettingsStoreTest, ValuesReadBackExactlyAfterAFlush) {
  const float floats[] = {0.8f,
                          0.3f,
                          0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()};
  const std::string strings[] = {"", "   ", "<a & \"b\" 'c'>", "Zażółć gęślą jaźń", "two\nlines", "tab\tand\r"};
  {
    FileSettingsStore store(path, diagnostics);
    store.setBool("on", true);
    store.setBool("off", false);
    for (std::size_t i = 0; i < std::size(floats); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) store.setString("s" + std::to_string(i), strings[i]);
    store.flush();
  }
  FileSettingsStore again(path, diagnostics);
  EXPECT_TRUE(again.getBool("on"));
  EXPECT_FALSE(again.getBool("off"));
  EXPECT_EQ(again.values().count("off"), 1u) << "a stored false is a value, not an absent key";
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << floats[i];
  }
  for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(again.getString("s" + std::to_string(i)), strings[i]);
  EXPECT_NE(folder.read("settings.xml").find(">0.8<"), std::string::npos) << "floats are written in shortest form";
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlFileSettingsStoreTest, FlushCreatesTheFileAndLeavesNothingElse) {
  FileSettingsStore store(path, diagnostics);
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(folder.names().empty()) << "reading a missing file must not create it";
  store.setFloat("volume", 0.5f);
  store.flush();
  store.setFloat("volume", 0.25f);
  store.flush();
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_EQ(FileSettingsStore(path, diagnostics).getFloat("volume"), 0.25f);
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlFileSettingsStoreTest, AFailedFlushWarnsAndRemovesItsTemporaryFile) {
  // A folder where the file should be: the temporary file is written, the rename fails.
  std::filesystem::create_directory(path);
  FileSettingsStore store(path, diagnostics);
  diagnostics.clear();
  store.setBool("on", true);
  store.flush();
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find(path), std::string::npos);
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_TRUE(store.getBool("on")) << "the value stays in memory";
}

TEST_F(SdlFileSettingsStoreTest, AnEmptyPathKeepsValuesInMemoryOnly) {
  FileSettingsStore store("", diagnostics);
  store.setString("name", "Ala");
  store.flush();
  EXPECT_EQ(store.getString("name"), "Ala");
  EXPECT_TRUE(folder.names().empty());
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlFileSettingsStoreTest, TheDefaultPathIsInTheUserDataFolderOrEmptyWithAWarning) {
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  EXPECT_EQ(defaultSettingsPath(diagnostics), folder.path() + "/zuka/zuka/settings.xml");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("zuka/zuka")));
  EXPECT_TRUE(diagnostics.warnings().empty());

  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(defaultSettingsPath(diagnostics), "");
  EXPECT_EQ(diagnostics.warnings().size(), 1u);
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

struct BrokenCase {
  const char* what;
  const char* content;
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

class SdlBrokenSettingsFile : public SdlFileSettingsStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SdlBrokenSettingsFile, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
  const std::string content = GetParam().content;
  folder.write("settings.xml", content);
  folder.write("settings.xml.broken-1", "an earlier one");
  FileSettingsStore store(path, diagnostics);
  EXPECT_TRUE(store.values().empty());
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find(path + ".broken-2"), std::string::npos) << diagnostics.warnings()[0];
  EXPECT_EQ(folder.read("settings.xml.broken-2"), content);
  EXPECT_EQ(folder.read("settings.xml.broken-1"), "an earlier one");
  EXPECT_FALSE(std::filesystem::exists(path));

  store.setBool("on", true);
  store.flush();
  EXPECT_TRUE(FileSettingsStore(path, diagnostics).getBool("on"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlBrokenSettingsFile,
    ::testing::Values(BrokenCase{"empty", ""}, BrokenCase{"cut", "<settings><value key=\"a\" type=\"bool\">tr"},
                      BrokenCase{"wrongRoot", "<prefs/>"},
                      BrokenCase{"unknownType", "<settings><value key=\"a\" type=\"int\">3</value></settings>"},
                      BrokenCase{"badFloat", "<settings><value key=\"a\" type=\"float\">0.8x</value></settings>"},
                      BrokenCase{"badBool", "<settings><value key=\"a\" type=\"bool\">yes</value></settings>"},
                      BrokenCase{"noKey", "<settings><value type=\"bool\">true</value></settings>"}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace zuka

namespace zuka {
namespace {

// A writer killed at an arbitrary moment of a flush leaves the old values or the new
// ones, never a file that cannot be read.
TEST_F(SdlFileSettingsStoreTest, AWriterKilledMidFlushLeavesOldOrNewValues) {
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      RecordingDiagnostics quiet;
      FileSettingsStore store(path, quiet);
      for (int i = 1;; ++i) {
        // Both keys always change together; a torn file would show them apart.
        store.setFloat("isMusicOn", static_cast<float>(i));
        store.setString("language", std::to_string(i));
        store.flush();
        if (i == 3 && ::write(ready[1], "x", 1) != 1) ::_exit(1);
      }
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // three flushes done; the fourth is under way
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);

    RecordingDiagnostics after;
    FileSettingsStore store(path, after);
    EXPECT_TRUE(after.warnings().empty()) << "round " << round << ": " << after.warnings().front();
    const float music = store.getFloat("isMusicOn");
    EXPECT_GE(music, 3.0f);
    EXPECT_EQ(store.getString("language"), std::to_string(static_cast<int>(music))) << "round " << round;
  }
}

}  // namespace
}  // namespace zuka
