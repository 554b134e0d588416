#pragma once
// Floating-point numbers as the shortest text that reads back to the same value, and
// such text read back, always in the C locale. Where the standard library has
// std::to_chars and std::from_chars for floating point these are them; the browser
// build's library lacks them, and gets printf/strtod stand-ins with the same results
// for the numbers the game writes.

#include <optional>
#include <string>
#include <string_view>

namespace zuka {

std::string shortestText(double v);
std::string shortestText(float v);

// The whole of `text` as a number, or nothing if any of it is not part of one.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// The printf/strtod forms, built everywhere so that they can be held against the
// standard library's where it has one.
namespace portable {
std::string shortestText(double v);
std::string shortestText(float v);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
}  // namespace portable

}  // namespace zuka
