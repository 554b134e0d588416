// The desktop's answers to what differs between platforms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/Platform.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

TEST(PlatformDesktopTest, TheSettingsFileIsInTheUserDataFolderOrNoneWithAWarning) {
  TempFolder folder;
  RecordingDiagnostics diagnostics;
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
  EXPECT_EQ(platformSettingsPath(diagnostics), folder.path() + "/zuka/zuka/settings.xml");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("zuka/zuka")));
  EXPECT_TRUE(diagnostics.warnings().empty());

  // Empty or relative counts as unset: the home folder's data folder, never one at the root.
  ::setenv("HOME", folder.path().c_str(), 1);
  for (const char* unset : {"", "relative"}) {
    ::setenv("XDG_DATA_HOME", unset, 1);
    EXPECT_EQ(platformSettingsPath(diagnostics), folder.path() + "/.local/share/zuka/zuka/settings.xml") << unset;
  }
  EXPECT_TRUE(diagnostics.warnings().empty());

  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  EXPECT_EQ(platformSettingsPath(diagnostics), "");
  EXPECT_EQ(diagnostics.warnings().size(), 1u);
  if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

// A renderer asked for by name is the one given; the GPU's is the choice only where the
// system has a graphics device.
TEST(PlatformDesktopTest, AutoChoosesTheGpuOnlyWhereThereIsAGraphicsDevice) {
  EXPECT_EQ(platformRendererChoice(RendererChoice::Software), RendererChoice::Software);
  EXPECT_EQ(platformRendererChoice(RendererChoice::Gpu), RendererChoice::Gpu);
  EXPECT_EQ(platformRendererChoice(RendererChoice::Auto),
            std::filesystem::exists("/dev/dri") ? RendererChoice::Auto : RendererChoice::Software);
  EXPECT_STREQ(platformName(), "desktop");
}

}  // namespace
}  // namespace zuka
