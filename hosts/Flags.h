#pragma once
// The command line of `zuka`. Parsing is a plain function so that every flag and every
// bad value can be tested without starting anything.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  Size frame{640, 1136};  // headless: the simulated screen in pixels
  Size window{};          // windowed: the window size; 0 x 0: the largest that fits the display, up to 405 x 720
  std::string store;      // empty: a fresh temporary file (headless) or the user's data folder
  std::uint32_t seed = 1;
  std::string script;  // "-" for standard input
  std::string trace;   // "" or "-": standard output
  std::optional<double> until;
  std::string assets;  // empty: the built-in asset folder
  bool fullscreen = false;
  bool demo = false;         // the game plays by itself
  std::string shots;         // headless: a snapshot every 5 s of virtual time into this folder
  std::string config;        // empty: the user's configuration file, if any
  std::string analyticsLog;  // empty: analytics events go nowhere
  std::string frameLog;      // windowed: one JSON line per drawn frame into this file
  std::string renderer;      // windowed: "auto", "software", "gpu"; empty: $ZUKA_RENDERER, else auto
  std::string start;         // "game": open a board at once instead of the loading screen
  int pairs = 2;             // with --start game: 2, 4, ..., 18
  int theme = 0;             // with --start game: 0 nature, 1 numbers, 2 food, 3 mechanics, 4 flags
  // The system's language for a first launch ("pl", "pl_PL.UTF-8"); empty: the
  // environment's in a window, none (English) headless.
  std::string locale;
};

// The longest stretch of virtual time a run may ask for (--until, a script's times): a
// week. Past it a run would, for anyone's purposes, never end.
inline constexpr double kLongestRunSeconds = 7 * 24 * 3600;

// Parses the arguments after the program name. Returns nothing, with `error` set, for
// an unknown flag, a missing value or a bad one.
std::optional<Options> parseFlags(const std::vector<std::string>& args, std::string& error);

// The boards the menu offers, which a board opened at once must be one of: 2, 4, ...,
// 18 pairs, and themes 0 to 4.
bool isPairsChoice(int pairs);
bool isThemeChoice(int theme);

// A file the run reads or writes, by what it is for ("--store", "the script's shot").
struct NamedPath {
  std::string what;
  std::string path;
};
// Why these outputs may not be written ("--trace names the same file as --store"), or ""
// when none names an input or another output. Opening an output empties it, so none may
// be the settings file, the configuration or the script, nor be named twice. Empty
// paths and "-" (the standard streams) are left out.
std::string pathClash(const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs);

// The desktop's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty, or "" when none is.
std::string desktopLocale();

// Why `output` may not be written ("--frame-log lies in the asset folder"), or "" when it
// lies outside `folder`, whose files the game reads.
std::string outputInFolder(const NamedPath& output, const NamedPath& folder);

// The text of `zuka --help`.
std::string usage();

}  // namespace zuka
