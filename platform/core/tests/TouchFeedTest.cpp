// Every host's fingers reach the director through the feed: lowest free ids, no finger
// down twice, nothing for a finger that is not down.
#include <gtest/gtest.h>

#include "platform/core/TouchFeed.h"
#include "platform/testing/TouchLog.h"

namespace zuka {
namespace {

struct Fed {
  Director director;
  TouchFeed feed{director};
  std::vector<std::string> log;
  Fed() { director.runWithScene(testing::TouchLog::scene(&log)); }
};

TEST(TouchFeedTest, FingersTakeTheLowestFreeIdAndComeDownOnce) {
  Fed t;
  EXPECT_TRUE(t.feed.down(70, {1, 0}));
  EXPECT_TRUE(t.feed.down(-5, {2, 0}));
  EXPECT_FALSE(t.feed.down(70, {3, 0}));  // a second press of a finger that is down
  EXPECT_TRUE(t.feed.up(70, {4, 0}));
  EXPECT_FALSE(t.feed.up(70, {5, 0}));
  EXPECT_FALSE(t.feed.move(9, {6, 0}));
  EXPECT_TRUE(t.feed.down(9, {7, 0}));  // takes the id finger 70 left
  EXPECT_TRUE(t.feed.move(9, {8, 0}));
  EXPECT_TRUE(t.feed.cancel(9));  // where it was last seen
  EXPECT_FALSE(t.feed.isDown(9));
  EXPECT_TRUE(t.feed.isDown(-5));
  EXPECT_EQ(t.log, (std::vector<std::string>{"began 0@1", "began 1@2", "ended 0@4", "began 0@7", "moved 0@8",
                                             "cancelled 0@8"}));
}

TEST(TouchFeedTest, LeavingCancelsEveryFingerInOneEvent) {
  Fed t;
  t.feed.down(1, {10, 0});
  t.feed.down(2, {20, 0});
  t.feed.move(1, {11, 0});
  t.feed.cancelAll();
  t.feed.cancelAll();
  EXPECT_FALSE(t.feed.isDown(1));
  EXPECT_EQ(t.log.back(), "cancelled 0@11 1@20");
  EXPECT_EQ(t.log.size(), 4u);
}

}  // namespace
}  // namespace zuka
