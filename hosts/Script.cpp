/*
 * Turns script text into a list of timed commands and decides where a snapshot may be written.
 * parseScript() takes one line at a time: it cuts the comment, splits the rest into words, works
 * out the time, then checks the words against the command table and the rules of that command. The
 * first error ends the parse, so a caller gets the whole script or none of it. Times in the result
 * may step back by no more than a rounding tolerance, which lets the runner walk the list once
 * from front to back.
 */
#include "hosts/Script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "hosts/Flags.h"
#include "platform/core/NumberText.h"

namespace zuka {

namespace {

// Drops one leading plus, so "+1.5" gives 1.5; the caller must look at the word itself to learn
// that the time is relative. `out` is left alone on failure.
bool parseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  const std::optional<double> v = parseDouble(s);
  if (!v || !std::isfinite(*v)) return false;
  out = *v;
  return true;
}

// The words are views into the line, valid only as long as the script's text. A carriage return
// counts as a blank, so files with CRLF line ends parse the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of the line leave start at its size, and no empty word is added.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

struct Shape {
  ScriptCommand::Kind kind;
  int arguments;        // 2: a point; 1: one word; 0: none
  bool finger = false;  // a finger number may come first
};

const std::map<std::string_view, Shape>& commands() {
  using K = ScriptCommand::Kind;
  static const std::map<std::string_view, Shape> table = {
      {"tap", {K::Tap, 2}},
      {"down", {K::Down, 2, true}},
      {"move", {K::Move, 2, true}},
      {"up", {K::Up, 2, true}},
      {"cancel", {K::Cancel, 0, true}},
      {"key", {K::Key, 1}},
      {"keydown", {K::KeyDown, 1}},
      {"keyup", {K::KeyUp, 1}},
      {"background", {K::Background, 0}},
      {"foreground", {K::Foreground, 0}},
      {"host", {K::Host, 1}},
      {"dump", {K::Dump, 0}},
      {"shot", {K::Shot, 1}},
      {"quit", {K::Quit, 0}},
  };
  return table;
}

constexpr int kFingers = 10;

// A finger number: 0 to 9.
bool parseFinger(std::string_view s, int& out) {
  if (s.size() != 1 || s[0] < '0' || s[0] > '9') return false;
  out = s[0] - '0';
  return true;
}

// The length test refuses a bare ".png", which has no name before the ending.
bool isShotName(std::string_view name) {
  if (name.size() <= 4 || name.substr(name.size() - 4) != ".png") return false;
  return std::none_of(name.begin(), name.end(), [](char ch) {
    // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8
    // names would be refused as control characters.
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7f;
  });
}

const std::map<std::string_view, ScriptKey>& keyNames() {
  static const std::map<std::string_view, ScriptKey> table = {
      {"back", ScriptKey::Back},          {"left", ScriptKey::Left},
      {"right", ScriptKey::Right},        {"up", ScriptKey::Up},
      {"down", ScriptKey::Down},          {"tab", ScriptKey::Tab},
      {"shift+tab", ScriptKey::ShiftTab}, {"enter", ScriptKey::Enter},
  };
  return table;
}

bool knownHostCallback(std::string_view name) {
  return name == "volumeOn" || name == "volumeOff" || name == "saveShareCallback";
}

}  // namespace

std::string shotPathProblem(const std::string& path, const std::string& shotsFolder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Links are resolved in the part of the path that exists, so a file not made yet can still be
  // placed.
  const fs::path place = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return "its place cannot be worked out (" + ec.message() + ")";
  auto inside = [&place](const std::string& folder) {
    std::error_code e;
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, e), e);
    if (e) return false;
    const fs::path within = place.lexically_relative(base);
    // From base /a, /a/b.png gives "b.png" and passes, /c.png gives "../c.png" and fails, and /a
    // itself gives "." and fails. An empty result means no relative path exists.
    return !within.empty() && *within.begin() != ".." && within != ".";
  };
  if (!inside(".") && (shotsFolder.empty() || !inside(shotsFolder)))
    return "it is outside the current folder" + std::string(shotsFolder.empty() ? "" : " and the --shots folder");
  if (fs::exists(place, ec)) {
    std::ifstream in(place, std::ios::binary);
    char head[8] = {};
    // A folder fails the first test, and a file shorter than eight bytes fails the read, so an
    // empty file is refused too.
    const bool png = fs::is_regular_file(place, ec) && in.read(head, sizeof head) &&
                     std::string_view(head, sizeof head) == std::string_view("\x89PNG\r\n\x1a\n", 8);
    if (!png) return "it names an existing file that is not a PNG picture";
  }
  return {};
}

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error) {
  std::vector<ScriptCommand> out;
  double previous = 0;
  int number = 0;
  // Reads `number` by reference, so the message names the line being parsed. The nullopt it
  // returns converts to parseScript()'s own result type.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline: find() then gives npos, the line is all that is left, and
    // the loop ends.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The cut is made before the split, so "#" starts a comment even inside a word and a file name
    // cannot contain one.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) continue;

    double t = 0;
    if (!parseNumber(w[0], t) || t < 0) return fail("\"" + std::string(w[0]) + "\" is not a time in seconds");
    const bool relative = w[0].front() == '+';
    // After a command at 2.0, "+0.5" gives 2.5; on the first command it counts from 0.
    const double at = relative ? previous + t : t;
    // The tolerance absorbs rounding: 0.1 followed by "+0.2" sums to slightly more than 0.3, and a
    // next line at "0.3" must still pass.
    if (at + 1e-9 < previous) return fail("the time goes back before the previous line's");
    if (at > kLongestRunSeconds)
      return fail("the time is past a week (" + std::to_string(static_cast<long>(kLongestRunSeconds)) + " s)");
    if (w.size() < 2) return fail("a time with no command");

    auto shape = commands().find(w[1]);
    if (shape == commands().end()) return fail("unknown command \"" + std::string(w[1]) + "\"");
    const int expected = shape->second.arguments;
    const int given = static_cast<int>(w.size()) - 2;
    // The word count alone shows whether a finger was named: "down 100 200" gives 2 words for 2
    // expected, "down 1 100 200" gives 3, so the first is the finger and the point starts one word
    // later.
    const bool fingered = shape->second.finger && given == expected + 1;
    if (given != expected && !fingered)
      return fail("\"" + std::string(w[1]) + "\" takes " + std::to_string(expected) + " argument(s)" +
                  (shape->second.finger ? ", after a finger number if given" : ""));

    ScriptCommand c;
    c.time = at;
    c.kind = shape->second.kind;
    c.line = number;
    const std::size_t first = fingered ? 3 : 2;
    if (fingered && !parseFinger(w[2], c.finger))
      return fail("\"" + std::string(w[2]) + "\" is not a finger number (0 to " + std::to_string(kFingers - 1) + ")");
    if (expected == 2) {
      double x = 0, y = 0;
      if (!parseNumber(w[first], x) || !parseNumber(w[first + 1], y)) return fail("the point is not two numbers");
      c.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (expected == 1) {
      c.argument = std::string(w[first]);
    }
    if (c.kind == ScriptCommand::Kind::Key) {
      const auto key = keyNames().find(c.argument);
      if (key == keyNames().end()) return fail("key takes back, left, right, up, down, tab, shift+tab or enter");
      c.key = key->second;
    }
    if ((c.kind == ScriptCommand::Kind::KeyDown || c.kind == ScriptCommand::Kind::KeyUp) && c.argument != "enter")
      return fail("\"" + std::string(w[1]) + "\" takes enter, the only key held");
    // keydown and keyup skip the key table, so their key is filled in here.
    if (c.kind == ScriptCommand::Kind::KeyDown || c.kind == ScriptCommand::Kind::KeyUp) c.key = ScriptKey::Enter;
    if (c.kind == ScriptCommand::Kind::Host && !knownHostCallback(c.argument))
      return fail("host takes volumeOn, volumeOff or saveShareCallback");
    if (c.kind == ScriptCommand::Kind::Shot && !isShotName(c.argument))
      return fail("shot needs a FILE.png: a name ending in .png, without control characters");
    // Blank and comment lines never get here, so a relative time counts from the last command.
    previous = at;
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace zuka
