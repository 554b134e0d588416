#pragma once
// The game's vocabulary: the name of every object of every theme, in Polish and in
// English, by theme and card number. Each text is shown and spoken exactly as it stands.
// Plain data with no dependencies, so that the asset generator speaks exactly these
// names.

#include <array>
#include <span>
#include <string_view>

namespace zuka {

struct ObjectName {
  std::string_view polish;
  std::string_view english;
};

// Entry k - 1 names card number k. Theme order: nature, numbers, food, mechanics, flags.
std::span<const ObjectName> nameTable(int theme);

// The nature catalogue has one object more than its name table; this names it, so
// that its card would have a name and a voice should dealing ever reach it.
inline constexpr ObjectName kExtraNatureObject{"żaba", "frog"};

// The file prefix of each theme's pictures and recordings.
inline constexpr std::array<std::string_view, 5> kThemeFilePrefixes = {"nature", "numbers", "food", "mechanics",
                                                                       "flags"};

}  // namespace zuka
