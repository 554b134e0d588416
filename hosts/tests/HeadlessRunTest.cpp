// The zuka executable run headless: the exit status for bad input, a broken store and
// a long demo. Played scenarios and their traces are in scenarios/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "hosts/tests/RunZuka.h"

namespace {

namespace fs = std::filesystem;
using zuka::e2e::Outcome;

class HeadlessRunTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name, const std::string& content = {}) { return dir_.file(name, content); }
  Outcome run(const std::string& args) { return zuka::e2e::runZuka(args, dir_); }
  zuka::e2e::TempDir dir_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(HeadlessRunTest, BadScriptStopsBeforeTheRunWithStatus2) {
  const std::string script = file("s.txt", "0.5 tap 1 2\n0.7 frobnicate\n");
  const Outcome r = run("--headless --script " + script);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("line 2: unknown command \"frobnicate\""), std::string::npos) << r.err;
}

TEST_F(HeadlessRunTest, BadFlagPrintsUsageWithStatus2) {
  const Outcome r = run("--headless --frame big");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Usage: zuka"), std::string::npos);
  // A frame log has nothing to log without a window: refused, not ignored.
  const Outcome log = run("--headless --until 0.1 --frame-log " + file("frames.jsonl"));
  EXPECT_EQ(log.status, 2);
  EXPECT_NE(log.err.find("--frame-log is for a window"), std::string::npos) << log.err;
  EXPECT_TRUE(log.out.empty());
}

// What a run must not do is refused before it starts, with status 2 and nothing
// written: an output onto an input, a snapshot out of its folders or onto a file that is
// no picture, a run that would never end, a folder for a script.
TEST_F(HeadlessRunTest, WhatARunMustNotDoIsRefusedBeforeItStarts) {
  const std::string store = file("store.xml", "<settings/>");
  const std::string pngStore = file("store.png", "<settings/>");
  const std::string shots = dir_.path().string();
  file("notes.png", "my notes");
  struct Case {
    std::string args;
    std::string script;  // written to s.txt and given as --script when not empty
    const char* says;
  };
  const Case cases[] = {
      {"--trace " + store + " --store " + store, "", "--trace names the same file as --store"},
      {"--store " + pngStore + " --shots " + shots, "0.1 shot " + pngStore + "\n", "names the same file as --store"},
      {"--shots " + shots, "0.1 shot " + shots + "/../outside.png\n", "outside the current folder"},
      {"--shots " + shots, "0.1 shot " + shots + "/notes.png\n", "not a PNG picture"},
      {"--until 1e308", "", "at most a week"},
      {"", "1e308 quit\n", "past a week"},
      {"--script " + shots, "", "it is a folder"},
  };
  for (const Case& c : cases) {
    const std::string script = c.script.empty() ? "" : " --script " + file("s.txt", c.script);
    const Outcome r = run("--headless " + c.args + script);
    EXPECT_EQ(r.status, 2) << c.args << script;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  EXPECT_EQ(zuka::e2e::readFile(store), "<settings/>");
  EXPECT_EQ(zuka::e2e::readFile(pngStore), "<settings/>");
  EXPECT_EQ(zuka::e2e::readFile(shots + "/notes.png"), "my notes");
}

// A trace or a snapshot that cannot be written fails the run, even when the disk takes
// the file and only its writes fail.
TEST_F(HeadlessRunTest, AnOutputThatCannotBeWrittenFailsTheRun) {
  const Outcome full = run("--headless --until 0.1 --trace /dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("the trace /dev/full could not be written"), std::string::npos) << full.err;

  const Outcome shots = run("--headless --until 0.1 --shots /dev/full");
  EXPECT_EQ(shots.status, 1);
  EXPECT_EQ(shots.out.find("\"ev\":\"shot\""), std::string::npos) << "no snapshot is logged as written";
  EXPECT_NE(shots.out.find("snapshot /dev/full/shot-0001.png could not be written"), std::string::npos);
}

TEST_F(HeadlessRunTest, BrokenStoreIsMovedAsideAndTheGameStartsFromDefaults) {
  const std::string store = file("store.xml", "<settings><value key=");
  const Outcome r = run("--headless --until 0.1 --store " + store);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"ev\":\"warning\""), std::string::npos);
  EXPECT_NE(r.out.find("\"key\":\"isMusicOn\",\"value\":0.8"), std::string::npos);
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir_.path()))
    if (e.path().filename().string().rfind("store.xml.", 0) == 0) ++aside;
  EXPECT_EQ(aside, 1);
}

}  // namespace

namespace {

// A first launch stores the language --locale names where the game speaks it, English
// elsewhere and without one, whatever the environment says; a later launch keeps what
// is stored.
TEST_F(HeadlessRunTest, AFirstLaunchStoresTheLanguageOfTheLocaleGiven) {
  struct Case {
    const char* flags;
    const char* stored;
  };
  const Case cases[] = {{"--locale pl_PL.UTF-8", "polish"},
                        {"--locale pl", "polish"},
                        {"--locale de_DE", "english"},
                        {"--locale C", "english"},
                        {"", "english"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::string store = file(std::string("store-") + std::to_string(&c - cases) + ".xml");
    const std::string dump = " --script " + file("dump.script", "4 dump\n");
    const Outcome first = run(std::string("--headless --until 4 ") + c.flags + " --store " + store + dump);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.out.find(std::string("\"key\":\"language\",\"value\":\"") + c.stored + "\""), std::string::npos);
    EXPECT_NE(first.out.find(std::string("\"language\":\"") + c.stored + "\""), std::string::npos);
    const std::string other = std::string(c.stored) == "polish" ? "en_US" : "pl_PL";
    const Outcome later = run("--headless --until 4 --locale " + other + " --store " + store + dump);
    EXPECT_EQ(later.out.find("\"key\":\"language\""), std::string::npos) << "a stored choice stays";
    EXPECT_NE(later.out.find(std::string("\"language\":\"") + c.stored + "\""), std::string::npos);
  }
  // The runner never reads the environment's locale.
  ::setenv("LC_ALL", "pl_PL.UTF-8", 1);
  const Outcome r = run("--headless --until 0.1 --store " + file("env.xml"));
  ::unsetenv("LC_ALL");
  EXPECT_NE(r.out.find("\"key\":\"language\",\"value\":\"english\""), std::string::npos);
}

TEST_F(HeadlessRunTest, TenMinutesOfDemoFinishBoardsWithoutWarnings) {
  const Outcome r = run("--headless --demo --seed 3 --until 600");
  ASSERT_EQ(r.status, 0) << r.err;
  std::size_t boards = 0, settings = 0;
  for (std::size_t at = 0; (at = r.out.find("\"event\":\"SuccessLevel\"", at)) != std::string::npos; ++at) ++boards;
  for (std::size_t at = 0; (at = r.out.find("\"name\":\"SettingScene\"", at)) != std::string::npos; ++at) ++settings;
  EXPECT_GE(boards, 5u);
  EXPECT_GE(settings, 1u);
  EXPECT_EQ(r.out.find("\"ev\":\"warning\""), std::string::npos);
  EXPECT_NE(r.out.find("\"key\":\"language\",\"value\":\"polish\""), std::string::npos);  // it switched
}

}  // namespace
