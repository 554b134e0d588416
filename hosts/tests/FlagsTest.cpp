/*
 * Checks the command line parser, the choice of the desktop's locale and the guards on output
 * paths. parseFlags gives either a full set of options or nothing plus a message, so the tests
 * look at both the result and the error string. The path guards answer with an empty string when
 * there is no conflict and otherwise with words fit to show the user. The locale test works
 * through the process's real environment variables and removes them when it ends; the others pass
 * all their input as arguments.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cards/Theme.h"
#include "hosts/Flags.h"

namespace zuka {
namespace {

TEST(FlagsTest, ReadsEveryFlag) {
  std::string error;
  const auto o = parseFlags({"--headless", "--frame", "1080x2340", "--store", "s.xml", "--seed", "42", "--script", "-",
                             "--trace", "t.jsonl", "--until", "7.5", "--assets", "/a", "--window", "810x1440"},
                            error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(o->frame, (Size{1080, 2340}));
  EXPECT_EQ(o->window, (Size{810, 1440}));
  EXPECT_EQ(o->store, "s.xml");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->script, "-");
  EXPECT_EQ(o->trace, "t.jsonl");
  EXPECT_EQ(o->until, 7.5);
  EXPECT_EQ(o->assets, "/a");
  // A second command line without --headless, since --frame-log is refused together with it.
  const auto g = parseFlags({"--start", "game", "--pairs", "18", "--theme", "4", "--renderer", "software",
                             "--frame-log", "f.jsonl", "--locale", "pl_PL.UTF-8"},
                            error);
  ASSERT_TRUE(g) << error;
  EXPECT_EQ(g->locale, "pl_PL.UTF-8");
  EXPECT_EQ(g->renderer, "software");
  EXPECT_EQ(g->frameLog, "f.jsonl");
  EXPECT_EQ(g->start, "game");
  EXPECT_EQ(g->pairs, 18);
  EXPECT_EQ(g->theme, 4);
  // No arguments at all is a valid command line, and this pins its defaults.
  const auto d = parseFlags({}, error);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->frame, (Size{640, 1136}));
  EXPECT_EQ(d->seed, 1u);
  // The end time is left unset rather than zero, so a run without --until can be told from one
  // that ends at 0.
  EXPECT_FALSE(d->until);
}

TEST(FlagsTest, RefusesBadInput) {
  // Flags without a value, numbers with trailing letters, and values just outside a range are all
  // here. 4294967296 is 2 to the 32nd, one more than 32 unsigned bits hold. The theme's upper case
  // is taken from the table's size, the first index past its end, so it stays right when a theme
  // is added.
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"},
      {"--frame"},
      {"--frame", "640"},
      {"--frame", "0x100"},
      {"--frame", "640x1136x2"},
      {"--window", "-5x10"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "7up"},
      {"--until", "soon"},
      {"--until", "-1"},
      {"--until", "inf"},
      {"--store", ""},
      {"--script"},
      {"--start", "menu"},
      {"--pairs", "3"},
      {"--pairs", "20"},
      {"--pairs", "0"},
      {"--theme", std::to_string(themes().size())},
      {"--theme", "-1"},
      {"--until", "1e308"},
      {"--until", "604801"},
      {"--renderer", "opengl"},
      {"--frame-log", ""},
      {"--locale"},
      {"--locale", ""},
      {"--locale", "pl PL"},
      {"--locale", "pl;rm"},
      {"--headless", "--frame-log", "f.jsonl"},  // a headless run draws no frames to log
  };
  for (const auto& args : bad) {
    // Fresh for each case, so that a message left by an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(parseFlags(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

// The help names every command a script may hold, each key included.
TEST(FlagsTest, TheHelpListsEveryScriptCommandAndKey) {
  const std::string help = usage();
  // "up," and "down," carry a comma so that they match the key names in a list; without it "up
  // [N]" and "down [N]" would satisfy them.
  for (const char* word :
       {"tap X Y",    "down [N]",   "move [N]",      "up [N]", "cancel [N]",    "key K", "back",          "left",
        "right",      "up,",        "down,",         "tab",    "shift+tab",     "enter", "keydown enter", "keyup enter",
        "background", "foreground", "host volumeOn", "dump",   "shot FILE.png", "quit",  "--locale LL"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

// The first set of LC_ALL, LC_MESSAGES and LANG is the desktop's locale.
TEST(FlagsTest, TheDesktopLocaleIsTheFirstSetOfItsVariables) {
  struct Case {
    const char *all, *messages, *lang, *locale;
  };
  // An empty variable counts as unset: in the second row LC_ALL is "" and LC_MESSAGES gives en_GB.
  // With nothing set the answer is an empty string.
  const Case cases[] = {{"pl_PL.UTF-8", "en_GB", "de_DE", "pl_PL.UTF-8"},
                        {"", "en_GB", "pl_PL", "en_GB"},
                        {nullptr, nullptr, "pl_PL", "pl_PL"},
                        {nullptr, "", "", ""}};
  for (const Case& c : cases) {
    const std::pair<const char*, const char*> vars[] = {
        {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
    // A null removes the variable and "" sets it to empty, so both kinds of unset are tried. Each
    // round writes all three, leaving nothing over from the row before.
    for (const auto& [name, value] : vars) value ? ::setenv(name, value, 1) : ::unsetenv(name);
    EXPECT_EQ(desktopLocale(), c.locale);
  }
  // Later tests in the same process must not see the last row's values.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
}

// An output may not be an input, nor another output, however the path is spelled.
TEST(FlagsTest, OutputsNamingAnInputOrEachOtherAreFound) {
  // Relative names are resolved against the current folder, so the absolute spelling of
  // settings.xml has to start there.
  const std::string here = std::filesystem::current_path().string();
  // The empty path and "-" name no file, so they must clash with nothing, even with an output that
  // is "-" as well.
  const std::vector<NamedPath> inputs = {{"--store", "settings.xml"}, {"--config", ""}, {"--script", "-"}};
  struct Case {
    std::vector<NamedPath> outputs;
    std::string clash;
  };
  // The message puts the later path first: the shot, listed after the trace, is said to name the
  // trace's file. Two outputs may both be "-", as they then share standard output.
  const Case cases[] = {
      {{{"--trace", "trace.jsonl"}, {"--analytics-log", "events.jsonl"}}, ""},
      {{{"--trace", "-"}, {"--analytics-log", "-"}}, ""},
      {{{"--trace", "./sub/../settings.xml"}}, "--trace names the same file as --store"},
      {{{"--trace", here + "/settings.xml"}}, "--trace names the same file as --store"},
      {{{"--trace", "log.jsonl"}, {"a shot", "./log.jsonl"}}, "a shot names the same file as --trace"},
  };
  for (const Case& c : cases) EXPECT_EQ(pathClash(inputs, c.outputs), c.clash) << c.outputs[0].path;
}

// The frame log may not land among the pictures and sounds, however the path is spelled;
// a folder that only starts with the same letters is another folder.
TEST(FlagsTest, AnOutputInTheAssetFolderIsFound) {
  // The first string is the wording used in the message, the second the path that is compared.
  const NamedPath assets{"the asset folder", "build/assets"};
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"build/assets/btn_back.png", true}, {"./build/x/../assets/new.jsonl", true}, {"build/assets", true},
      {"build/assets-log.jsonl", false},   {"build/frames.jsonl", false},           {"-", false},
  };
  // The folder itself is refused like a file in it, and a file need not exist to be refused. "-"
  // is standard output and lies in no folder.
  for (const auto& c : cases)
    EXPECT_EQ(outputInFolder({"--frame-log", c.path}, assets), c.refused ? "--frame-log lies in the asset folder" : "")
        << c.path;
}

}  // namespace
}  // namespace zuka
