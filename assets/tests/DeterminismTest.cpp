// The generator as a program: two runs give the same bytes (a second,
// complete run into a temporary folder is compared file by file with the
// built folder, and speech made on a machine set up afresh matches it), and
// a partial run makes just what it is asked for.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "Catalog.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

namespace fs = std::filesystem;

fs::path scratchFolder(const std::string& purpose) {
  const fs::path dir = fs::temp_directory_path() / ("zuka-assets-" + purpose + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  return dir;
}

std::string generator() { return std::string("'") + ZUKA_TEST_GENERATOR + "'"; }

TEST(Determinism, ASecondRunGivesTheSameBytes) {
  const fs::path dir = scratchFolder("rerun");
  const std::string cmd = generator() + " --out '" + (dir / "assets").string() + "' --contact-sheet '" +
                          (dir / "contact-sheet.png").string() + "' --work '" + (dir / "work").string() +
                          "' > /dev/null";
  ASSERT_EQ(test::run(cmd), 0);
  std::string differing;
  for (const std::string& name : shippedNames())
    if (test::readFile((dir / "assets" / name).string()) != test::readFile(test::assetPath(name)))
      differing += " \"" + name + "\"";
  EXPECT_EQ(differing, "");
  EXPECT_EQ(test::readFile((dir / "contact-sheet.png").string()), test::readFile(ZUKA_TEST_CONTACT_SHEET));
  fs::remove_all(dir);
}

TEST(Determinism, APartialRunMakesOnlyTheNamedFiles) {
  const fs::path dir = scratchFolder("partial");
  const std::string out = (dir / "assets").string(), work = (dir / "work").string();
  ASSERT_EQ(test::run(generator() + " --out '" + out + "' --work '" + work +
                      "' --only 'nature1.png,hold for 2 sec.png,utils.plist,good1PL.mp3' > /dev/null"),
            0);
  std::set<std::string> made;
  for (const auto& entry : fs::directory_iterator(out)) made.insert(entry.path().filename().string());
  EXPECT_EQ(made, (std::set<std::string>{"nature1.png", "hold for 2 sec.png", "utils.plist", "utils.png", "good1PL.mp3",
                                         "2x", "3x"}));
  for (const char* set : {"2x", "3x"}) {
    std::set<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(fs::path(out) / set))
      pictures.insert(entry.path().filename().string());
    EXPECT_EQ(pictures, (std::set<std::string>{"nature1.png", "hold for 2 sec.png", "utils.png"})) << set;
  }
  EXPECT_EQ(test::readFile(out + "/good1PL.mp3"), test::readFile(test::assetPath("good1PL.mp3")));
  EXPECT_NE(test::run(generator() + " --out '" + out + "' --only nature26.png 2> /dev/null"), 0);
  fs::remove_all(dir);
}

// The speech synthesiser shares its noise generator with the sound-server client it
// opens; on a machine where that client has not yet set itself up (a fresh home, a
// cleaned /tmp), the words must still come out the same.
TEST(Determinism, SpeechIsTheSameInAFreshHome) {
  const fs::path dir = scratchFolder("home");
  fs::create_directories(dir / "home");
  const std::string names = "good1.mp3,good1PL.mp3,nature1.mp3";
  ASSERT_EQ(test::run("env -u XDG_RUNTIME_DIR HOME='" + (dir / "home").string() + "' " + generator() + " --out '" +
                      (dir / "assets").string() + "' --work '" + (dir / "work").string() + "' --only " + names +
                      " > /dev/null"),
            0);
  for (const std::string name : {"good1.mp3", "good1PL.mp3", "nature1.mp3"})
    EXPECT_EQ(test::readFile((dir / "assets" / name).string()), test::readFile(test::assetPath(name))) << name;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zuka::assets
