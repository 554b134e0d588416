#pragma once
// The headless runner's input script: one command a line, each starting with a time in
// seconds since launch (or "+S", S seconds after the previous line); "#" starts a
// comment. Points are world points in design units, origin at the lower left.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

// The keys a script may press: the back key, and the keyboard's focus keys.
enum class ScriptKey { Back, Left, Right, Up, Down, Tab, ShiftTab, Enter };

struct ScriptCommand {
  // Key: pressed and released (Enter: down, and up one frame later); KeyDown and KeyUp:
  // Enter held down and let go, for holds.
  enum class Kind { Tap, Down, Move, Up, Cancel, Key, KeyDown, KeyUp, Background, Foreground, Host, Dump, Shot, Quit };
  double time = 0;
  Kind kind = Kind::Dump;
  Vec2 point;
  int finger = 0;  // down, move, up and cancel: which finger (0 when the line names none)
  ScriptKey key = ScriptKey::Back;
  std::string argument;  // the host callback's name, or the snapshot's file
  int line = 0;
};

// Why the runner may not write a snapshot at `path` ("" when it may): it must lie in the
// current folder or in `shotsFolder` (if given) once links are followed, and must not be
// an existing file other than a PNG picture. Scripts travel in bug reports; a snapshot
// must never land on, or replace, anything else.
std::string shotPathProblem(const std::string& path, const std::string& shotsFolder);

// Parses a whole script. On the first malformed line returns nothing and sets `error`
// to "line N: what is wrong".
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error);

}  // namespace zuka
