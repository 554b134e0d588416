// Only web pages leave the game; everything else is refused before the system sees it.
#include <gtest/gtest.h>

#include "platform/sdl/SdlWebOpener.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

TEST(SdlWebOpener, OnlyHttpAndHttpsAddressesAreWebAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/games?id=1", true},
      {"http://example.org", true},
      {"HTTPS://Example.org", true},
      {"file:///etc/passwd", false},
      {"https:///etc/passwd", false},
      {"https://", false},
      {"ftp://example.org", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"/usr/bin/xterm", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
  };
  // EXPECT lets the remaining rows run after a mismatch.
  for (const auto& [address, web] : cases) EXPECT_EQ(isWebAddress(address), web) << address;
}

TEST(SdlWebOpener, ARefusedAddressIsAWarningNamingIt) {
  testing::RecordingDiagnostics diagnostics;
  SdlWebOpener web(diagnostics);
  web.open("file:///etc/passwd");
  // ASSERT ends the test here on a wrong count, so the index below never reads an empty list.
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("file:///etc/passwd"), std::string::npos);
}

}  // namespace
}  // namespace zuka
