/*
 * Turns the command line into Options and checks the paths it names. parseFlags walks the
 * arguments once, stops at the first fault and puts a sentence for the player in `error`; it looks
 * at the text of the values, not at the disk. pathClash and outputInFolder do ask the file system,
 * and return a sentence about the conflict or an empty string when they find none. They take paths
 * with a display name, so they can run on the parsed options once the real paths are settled. The
 * rest supplies the locale from the environment and the help text.
 */
#include "hosts/Flags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "cards/Theme.h"
#include "platform/core/NumberText.h"

namespace zuka {

namespace {

// Splits at the first 'x' and leaves `out` untouched on failure. "405x720" gives 405 by 720;
// "405x720x2" fails because the second number ends before the text does, and "x720" because the
// first is empty.
bool parseSize(const std::string& s, Size& out) {
  const std::size_t x = s.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  const char* b = s.data();
  const auto r1 = std::from_chars(b, b + x, w);
  const auto r2 = std::from_chars(b + x + 1, b + s.size(), h);
  // from_chars stops quietly at the first character it can't use, so the end pointers are compared
  // as well as the error codes. A number too big for int sets the error code.
  if (r1.ec != std::errc() || r1.ptr != b + x || r2.ec != std::errc() || r2.ptr != b + s.size()) return false;
  // Big enough to lay out a screen, small enough for a picture in memory.
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  // Whole numbers up to 8192 are exact in a float, so nothing is rounded here.
  out = {static_cast<float>(w), static_cast<float>(h)};
  return true;
}

// A locale's name as the C library writes it ("pl_PL.UTF-8@euro") or a language tag
// ("pl-PL"): a few letters, digits and separators.
bool isLocaleName(const std::string& s) {
  // Just the shape is checked, not whether such a language exists. A space or a slash is refused,
  // and so is an empty value.
  if (s.empty() || s.size() > 64) return false;
  for (const char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '@')) return false;
  return true;
}

// "0 (nature), 1 (numbers) or 2 (food)": every row, by its files' name.
std::string themeChoices() {
  std::string out;
  for (const Theme& t : themes()) {
    // The last row is recognised by its number, so the " or " lands correctly as long as the
    // themes are numbered from 0 in table order. With five rows, number 4 gets it and the others
    // get a comma.
    if (!out.empty()) out += t.number == static_cast<int>(themes().size()) - 1 ? " or " : ", ";
    out += std::to_string(t.number) + " (" + t.filePrefix + ")";
  }
  return out;
}

}  // namespace

// The even numbers from 2 to 18: 0, 3 and 20 are refused. The message for --pairs and the help
// text spell out the same range and must change with it.
bool isPairsChoice(int pairs) { return pairs >= 2 && pairs <= 18 && pairs % 2 == 0; }
bool isThemeChoice(int theme) { return isTheme(theme); }

// On a fault the result is empty and `error` says why. A flag given twice is no fault: the later
// value replaces the earlier one.
std::optional<Options> parseFlags(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures `i` by reference, so taking a value also moves the loop past it. The next argument
    // is taken whatever it looks like: in "--store --demo" the path is "--demo" and no demo is
    // asked for.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    // Help and version are only noted here and parsing goes on, so "--help" followed by an unknown
    // flag still ends in an error.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--shots") {
      if (!value(o.shots)) return std::nullopt;
      if (o.shots.empty()) {
        error = "--shots needs a folder";
        return std::nullopt;
      }
    } else if (a == "--config" || a == "--analytics-log" || a == "--frame-log") {
      // The reference picks the field once, so the three flags share the same checks.
      std::string& target = a == "--config" ? o.config : a == "--analytics-log" ? o.analyticsLog : o.frameLog;
      if (!value(target)) return std::nullopt;
      if (target.empty()) {
        error = a + " needs a file path";
        return std::nullopt;
      }
    } else if (a == "--renderer") {
      if (!value(o.renderer)) return std::nullopt;
      if (o.renderer != "auto" && o.renderer != "software" && o.renderer != "gpu") {
        error = "--renderer takes auto, software or gpu, not \"" + o.renderer + "\"";
        return std::nullopt;
      }
    } else if (a == "--frame" || a == "--window") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, a == "--frame" ? o.frame : o.window)) {
        error = a + " takes WIDTHxHEIGHT in pixels, 16 to 8192 each, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--store") {
      if (!value(o.store)) return std::nullopt;
      if (o.store.empty()) {
        error = "--store needs a file path";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Being unsigned, the target makes from_chars refuse "-1", and 4294967296 is out of range
      // rather than wrapped to 0.
      std::uint32_t seed = 0;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--trace") {
      if (!value(o.trace)) return std::nullopt;
    } else if (a == "--until") {
      if (!value(v)) return std::nullopt;
      // Text that is no number becomes -1 and so shares the message for negative times. isfinite
      // is needed too, since a NaN is not less than 0. Zero is allowed.
      const double t = parseDouble(v).value_or(-1);
      if (!std::isfinite(t) || t < 0) {
        error = "--until takes seconds of virtual time, not \"" + v + "\"";
        return std::nullopt;
      }
      if (t > kLongestRunSeconds) {
        error = "--until takes at most a week of virtual time (" +
                std::to_string(static_cast<long>(kLongestRunSeconds)) + " s), not \"" + v + "\"";
        return std::nullopt;
      }
      o.until = t;
    } else if (a == "--assets") {
      if (!value(o.assets)) return std::nullopt;
    } else if (a == "--locale") {
      if (!value(o.locale)) return std::nullopt;
      if (!isLocaleName(o.locale)) {
        error = "--locale takes a language such as pl, en or pl_PL.UTF-8, not \"" + o.locale + "\"";
        return std::nullopt;
      }
    } else if (a == "--start") {
      if (!value(o.start)) return std::nullopt;
      if (o.start != "game") {
        error = "--start takes \"game\", not \"" + o.start + "\"";
        return std::nullopt;
      }
    } else if (a == "--pairs" || a == "--theme") {
      if (!value(v)) return std::nullopt;
      int n = -1;
      const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // The number alone is not enough: "4x" leaves 4 in n, a valid choice, and only the end
      // pointer shows the extra letter.
      const bool whole = r.ec == std::errc() && r.ptr == v.data() + v.size();
      if (a == "--pairs" && (!whole || !isPairsChoice(n))) {
        error = "--pairs takes 2, 4, 6, ..., 18, not \"" + v + "\"";
        return std::nullopt;
      }
      if (a == "--theme" && (!whole || !isThemeChoice(n))) {
        error = "--theme takes " + themeChoices() + ", not \"" + v + "\"";
        return std::nullopt;
      }
      (a == "--pairs" ? o.pairs : o.theme) = n;
    } else {
      error = "unknown flag \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the two flags clash in whichever order they come.
  if (o.headless && !o.frameLog.empty()) {
    error = "--frame-log is for a window: a headless run draws no frames (its trace tells what happened)";
    return std::nullopt;
  }
  return o;
}

namespace {
// One file whatever the path says: the same file if both exist, else the same place.
bool sameFile(const std::string& a, const std::string& b) {
  // equivalent sees through links but needs files that exist. An output is often not written yet,
  // so the fallback compares places: absolute paths, with links resolved in the part that exists
  // and the rest normalised. "out.log" and "./out.log" then match.
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  const auto placeA = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
  const auto placeB = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
  return !ec && placeA == placeB;
}
// Tells whether a path takes part in the checks, without looking at the disk. An empty path was
// not given and "-" means a standard stream, so neither can clash with a file.
bool isFile(const NamedPath& p) { return !p.path.empty() && p.path != "-"; }
}  // namespace

// Returns the first clash found. Inputs are not compared with each other, since two flags may read
// one file; an output must differ from the inputs and from the other outputs.
std::string pathClash(const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const NamedPath& out = outputs[i];
    if (!isFile(out)) continue;
    for (const NamedPath& in : inputs)
      if (isFile(in) && sameFile(out.path, in.path)) return out.what + " names the same file as " + in.what;
    // Looking back at earlier outputs meets each pair once: with three outputs, 1 is compared with
    // 0, then 2 with 0 and 1.
    for (std::size_t j = 0; j < i; ++j)
      if (isFile(outputs[j]) && sameFile(out.path, outputs[j].path))
        return out.what + " names the same file as " + outputs[j].what;
  }
  return {};
}

std::string desktopLocale() {
  // The order is the C library's: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // that is set but empty counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && value[0]) return value;
  return {};
}

// Gives a message when the output lies anywhere below the folder, or is the folder itself. Both
// paths are made absolute and resolved first, so a route through ".." or a link is seen for what
// it is.
std::string outputInFolder(const NamedPath& output, const NamedPath& folder) {
  if (!isFile(output) || folder.path.empty()) return {};
  std::error_code ec;
  const auto place = std::filesystem::weakly_canonical(std::filesystem::absolute(output.path, ec), ec);
  const auto inside = std::filesystem::weakly_canonical(std::filesystem::absolute(folder.path, ec), ec);
  if (ec) return {};
  // The paths are compared part by part, not as text: "/a/assets2/log" is not inside "/a/assets",
  // though the string begins the same. The output lies inside when the folder's parts run out
  // before a difference is found.
  const auto [end, at] = std::mismatch(inside.begin(), inside.end(), place.begin(), place.end());
  return end == inside.end() ? output.what + " lies in " + folder.what : std::string();
}

std::string usage() {
  // This text is kept by hand. The themes, the pairs range and the one-week limit repeat what
  // parseFlags checks, so a new theme shows up in the --theme message by itself but has to be
  // added here.
  return R"(Usage: zuka [FLAGS]

Zuka, a pairs-matching card game for young children. Without flags it opens the game
in a window.

  --help              show this text and exit
  --version           print the version and exit
  --window WxH        the window's size in pixels (default: the largest 9:16 that
                      fits the screen, at most 405x720 times the desktop's scale)
  --fullscreen        start in full screen (F11 switches)
  --config FILE       the configuration file (default: $XDG_CONFIG_HOME/zuka/zuka.conf)
  --analytics-log FILE  write the game's analytics events to FILE, one JSON object a
                      line (by default they go nowhere; nothing is ever sent)
  --renderer R        auto (default: the GPU where there is one, else SDL's software
                      framebuffer, which without a GPU is faster than OpenGL), software
                      or gpu; $ZUKA_RENDERER does the same
  --frame-log FILE    write one JSON line per drawn frame to FILE: t, work_ms,
                      decode_ms, upload_ms, quads, damaged (pixels redrawn), screen
  --assets DIR        the folder of pictures, sounds and the font (default: the built ones)
  --store PATH        the settings file (created if absent; default: in your data
                      folder, or a fresh temporary file with --headless)
  --demo              the game plays by itself, as a child would, until stopped (or
                      --until): menu, boards, settings and back
  --start game        open a board at once, skipping the loading screen and the menu
  --pairs N           with --start game: the number of pairs, 2, 4, ..., 18 (default 2)
  --theme K           with --start game: 0 nature, 1 numbers, 2 food, 3 mechanics,
                      4 flags (default 0)
  --locale LL         the system's language for a first launch, e.g. pl or
                      pl_PL.UTF-8: one the game speaks (pl, en) is stored, any other
                      as English (default: in a window the first set of $LC_ALL,
                      $LC_MESSAGES, $LANG; headless none, so English)

Headless runs (no window; virtual time; for tests, automation and bug reports):
  --headless          run without a window, on virtual time, writing a trace
  --frame WxH         the simulated screen in pixels (default 640x1136)
  --seed N            the random seed (default 1)
  --script PATH       commands to play, one a line ("-" for standard input)
  --trace PATH        where the JSON-lines trace goes ("-" or absent: standard output);
                      in a window: screen changes and the state at start and end
  --until SECONDS     stop at this virtual time, at most a week (default: one second
                      after the script's last line; with --demo, never)
  --shots DIR         a snapshot every 5 seconds of virtual time, as DIR/shot-NNNN.png

Script lines start with a time in seconds since launch (at most a week), or +S for S
seconds after the previous line, then one of: tap X Y, down [N] X Y, move [N] X Y,
up [N] X Y, cancel [N], key K (K: back, left, right, up, down, tab, shift+tab, enter;
down, up a frame later), keydown enter, keyup enter, background, foreground,
host volumeOn|volumeOff|saveShareCallback, dump, shot FILE.png, quit. X Y are design
units of the visible area, origin at the lower left; N is a finger, 0 to 9 (0 if not
given). A shot is a plain file name or a path inside --shots or the current folder,
and never an existing file that is not a PNG. # starts a comment.

No output (--trace, --analytics-log, --frame-log, a shot) may name the settings file,
the configuration, the script or another output, and the frame log may not lie in the
asset folder.

Exit status: 0 done, 2 a bad flag or script, 1 the game could not start or an output
could not be written.
)";
}

}  // namespace zuka
