/*
 * Checks how configuration text turns into an AppConfig and a list of warnings. Most cases give
 * parseConfig a string and a file name that serves only to label warnings, so no file is written;
 * missing and unreadable files go through loadConfig instead. A base configuration may be passed
 * last, and what the text does not set keeps the base's value. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "hosts/Config.h"

namespace zuka {
namespace {

TEST(ConfigTest, AGoodFileSetsEveryValue) {
  // The lines differ in spacing on purpose: no blanks around the equals sign, blanks after a
  // value, a carriage return before the line feed. The values expected below carry none of these,
  // while the blanks inside "Zuka for Kids" stay.
  const ConfigResult r = parseConfig(
      "# our deployment\n"
      "view_title = Zuka for Kids\n"
      "store_page=https://example.org/store\n"
      "developer_page = http://example.org/dev   \n"
      "privacy_policy_page = https://example.org/privacy\r\n"
      "analytics_class = org/example/Main$Analytics\n"
      "store_name = F-Droid\n",
      "zuka.conf");
  // The line starting with # must not count as a fault either.
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(r.config.storeName, "F-Droid");
  EXPECT_EQ(r.config.viewTitle, "Zuka for Kids");
  EXPECT_EQ(r.config.storePage, "https://example.org/store");
  EXPECT_EQ(r.config.developerPage, "http://example.org/dev");
  EXPECT_EQ(r.config.privacyPolicyPage, "https://example.org/privacy");
  EXPECT_EQ(r.config.analyticsClass, "org/example/Main$Analytics");
}

// The desktop and the browser have no app store: their link names none, unless their
// file names one; the phone's defaults name its store.
TEST(ConfigTest, TheStoreNamedIsTheDeploymentsOwn) {
  EXPECT_EQ(AppConfig{}.storeName, "Google Play");
  EXPECT_EQ(parseConfig("", "zuka.conf", desktopConfig()).config.storeName, "");
  EXPECT_EQ(parseConfig("store_name = Google Play", "zuka.conf", desktopConfig()).config.storeName, "Google Play");
  // The word none is turned into an empty name, here replacing the default "Google Play".
  EXPECT_EQ(parseConfig("store_name = none", "zuka.conf").config.storeName, "");
  // With no file to read, the base configuration comes back whether or not the file was named;
  // that flag decides only about the warning.
  EXPECT_EQ(loadConfig("/nonexistent/zuka.conf", false, desktopConfig()).config.storeName, "");
  EXPECT_EQ(loadConfig("/nonexistent/zuka.conf", true, desktopConfig()).config.storeName, "");
}

TEST(ConfigTest, FaultsWarnOnceEachAndKeepTheDefaults) {
  const AppConfig defaults;
  struct Case {
    const char* text;
    const char* warning;
  };
  const Case cases[] = {
      {"colour = blue", "line 1: unknown key \"colour\""},
      {"store_page", "line 1: not a \"key = value\" line"},
      {"\nstore_page = file:///etc/passwd", "line 2: \"file:///etc/passwd\" is not a valid http or https address"},
      {"developer_page = javascript:alert(1)", "not a valid http or https address"},
      {"privacy_policy_page = https://", "not a valid http or https address"},
      {"analytics_class = ../../x", "not a valid value for analytics_class"},
      {"view_title =", "not a valid value for view_title"},
      // Fixed when the library is built: its callbacks are exported under that name.
      {"activity_class = org/example/Main", "unknown key \"activity_class\""},
  };
  for (const Case& c : cases) {
    const ConfigResult r = parseConfig(c.text, "zuka.conf");
    // An assertion that stops the test, because the first warning is read next.
    ASSERT_EQ(r.warnings.size(), 1u) << c.text;
    EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix.
    EXPECT_EQ(r.warnings[0].rfind("zuka.conf, line ", 0), 0u);
    EXPECT_EQ(r.config.storePage, defaults.storePage);
    EXPECT_EQ(r.config.developerPage, defaults.developerPage);
    EXPECT_EQ(r.config.privacyPolicyPage, defaults.privacyPolicyPage);
    EXPECT_EQ(r.config.analyticsClass, defaults.analyticsClass);
  }
}

TEST(ConfigTest, AnUnreadableNamedFileWarnsAndAnAbsentDefaultDoesNot) {
  EXPECT_EQ(loadConfig("/nonexistent/zuka.conf", true).warnings.size(), 1u);
  EXPECT_TRUE(loadConfig("/nonexistent/zuka.conf", false).warnings.empty());
  // On Linux a folder can often be opened for reading and fails only at the read, so this differs
  // from a missing path.
  EXPECT_EQ(loadConfig("/", true).warnings.size(), 1u);  // a folder, not a file
}

}  // namespace
}  // namespace zuka
