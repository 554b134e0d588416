// The printf/strtod forms the browser build uses must write and read exactly what the
// standard library's do: the trace and the settings file are the same on both.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"

namespace zuka {
namespace {

// Each value is checked in both directions: the portable writer must give the same text as the
// default one, and the portable reader must turn that text back into exactly the same number.
// Nothing is compared with a tolerance, so one digit too many or another exponent style fails.
TEST(NumberTextTest, PortableTextMatchesTheStandardLibrary) {
  const double doubles[] = {0,
                            1,
                            -1,
                            0.1,
                            0.3,
                            1.0 / 3,
                            1500,
                            1e8,
                            123456789,
                            1e20,
                            1.5e-7,
                            1e-300,
                            6.4,
                            2.9,
                            5.31,
                            1137.77777,
                            0.5633803,
                            -2.5e-5,
                            1e22,
                            123456789012345678.0,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (const double d : doubles) {
    EXPECT_EQ(portable::shortestText(d), shortestText(d)) << d;
    // The text comes from the default writer, so a mistake in the portable writer cannot cancel
    // out the same mistake in the reader. A refused text fails too, since an empty optional never
    // equals a number.
    EXPECT_EQ(portable::parseDouble(shortestText(d)), d) << d;
  }
  const float floats[] = {0,          1,       0.001f, 0.3f, 0.7f,  0.8f,   0.5633803f,
                          1137.7778f, 2019.5f, 1500,   1e8f, 3e-9f, -0.25f, std::numeric_limits<float>::max()};
  for (const float f : floats) {
    EXPECT_EQ(portable::shortestText(f), shortestText(f)) << f;
    // Floats need their own check: "0.3" is enough to name 0.3f, but read as a double it is a
    // different number from 0.3f widened.
    EXPECT_EQ(portable::parseFloat(shortestText(f)), f) << f;
  }
}

TEST(NumberTextTest, PortableReadingRefusesWhatTheStandardLibraryRefuses) {
  for (const char* text : {"", " 1", "1 ", "+1", "0x10", "-", ".", "1e", "1.5.5", "abc", "--1"}) {
    // Two empty optionals compare equal, so agreement to refuse passes here.
    EXPECT_EQ(portable::parseDouble(text), parseDouble(text)) << '"' << text << '"';
    EXPECT_EQ(portable::parseFloat(text), parseFloat(text)) << '"' << text << '"';
  }
  // NaN is unequal even to itself, so these results are classified instead of compared.
  EXPECT_TRUE(std::isinf(*portable::parseDouble("-inf")) && std::isinf(*parseDouble("-inf")));
  EXPECT_TRUE(std::isnan(*portable::parseFloat("nan")) && std::isnan(*parseFloat("nan")));
  for (const char* text : {"1", "-1.25", ".5", "-.5", "1e3", "1E-3", "0.001", "007"}) {
    EXPECT_EQ(portable::parseDouble(text), parseDouble(text)) << text;
    // Equality alone would also hold if both readers refused the text, so a value is demanded as
    // well.
    EXPECT_TRUE(portable::parseDouble(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace zuka
