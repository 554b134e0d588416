// The sprite-sheet reader on a good sheet, a damaged one and frames that do not fit.
#include <gtest/gtest.h>

#include "platform/core/SpriteSheet.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

// The two frames state the same four facts under different key names, frame and offset in one,
// textureRect and spriteOffset in the other. The cache tests below load this sheet too, so
// changing a rectangle here also changes which picture sizes can hold it.
const char* kGood = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>star.png</key><dict>
   <key>frame</key><string>{{2,4},{30,40}}</string>
   <key>offset</key><string>{1,-2}</string>
   <key>rotated</key><false/>
   <key>sourceSize</key><string>{34,44}</string>
  </dict>
  <key>anim_pilka.png</key><dict>
   <key>textureRect</key><string>{{40,0},{10,20}}</string>
   <key>spriteOffset</key><string>{0,0}</string>
   <key>textureRotated</key><true/>
   <key>spriteSourceSize</key><string>{10,20}</string>
  </dict>
 </dict>
 <key>metadata</key><dict>
  <key>format</key><integer>2</integer>
  <key>textureFileName</key><string>utils.png</string>
 </dict>
</dict></plist>)";

TEST(SpriteSheetTest, ReadsFramesInBothKeyStyles) {
  std::string error;
  auto sheet = parseSpriteSheet(kGood, error);
  // The assertion stops the test on failure, because everything below dereferences the sheet.
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(sheet->textureFile, "utils.png");
  ASSERT_EQ(sheet->frames.size(), 2u);
  const SheetFrame& star = sheet->frames[0];
  EXPECT_EQ(star.name, "star.png");
  // The string {{2,4},{30,40}} is origin first, then size.
  EXPECT_EQ(star.rect, (Rect{2, 4, 30, 40}));
  EXPECT_EQ(star.offset, (Vec2{1, -2}));
  EXPECT_EQ(star.sourceSize, (Size{34, 44}));
  EXPECT_FALSE(star.rotated);
  // This true is written under textureRotated, so it shows that the second key style is read for
  // more than the rectangle.
  EXPECT_TRUE(sheet->frames[1].rotated);
}

TEST(SpriteSheetTest, RejectsDocumentsThatAreNoSheet) {
  const char* bad[] = {
      "",
      "<plist><dict><key>frames</key>",                          // cut short
      "<html/>",                                                 // another document
      "<plist><dict><key>metadata</key><dict/></dict></plist>",  // no frames
      "<plist><dict><key>frames</key><dict/></dict></plist>",    // no picture named
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(parseSpriteSheet(text, error)) << text;
    // A refusal must come with a reason, and the string is fresh in each round so that an earlier
    // message cannot satisfy this.
    EXPECT_FALSE(error.empty());
  }
}

// A bad frame costs only itself, not the sheet: a width that is not a number, a negative width and
// a rectangle without a size are each left out, while ok.png survives.
TEST(SpriteSheetTest, SkipsUnusableFramesWithANote) {
  const std::string xml = R"(<plist><dict><key>frames</key><dict>
    <key>ok.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
    <key>nan.png</key><dict><key>frame</key><string>{{0,0},{nan,4}}</string></dict>
    <key>neg.png</key><dict><key>frame</key><string>{{0,0},{-4,4}}</string></dict>
    <key>short.png</key><dict><key>frame</key><string>{{0,0}}</string></dict>
    </dict><key>metadata</key><dict><key>textureFileName</key><string>s.png</string></dict></dict></plist>)";
  std::string error;
  std::vector<std::string> notes;
  auto sheet = parseSpriteSheet(xml, error, &notes);
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->frames.size(), 1u);
  EXPECT_EQ(sheet->frames[0].name, "ok.png");
  // One note for each of the three frames left out.
  EXPECT_EQ(notes.size(), 3u);
}

TEST(SpriteSheetTest, CacheWarnsAndFallsBack) {
  testing::RecordingDiagnostics diag;
  testing::FakeAssets assets(&diag);
  assets.setFile("utils.plist", kGood);
  assets.setFile("broken.plist", "<plist><dict>");
  // 64 x 64 holds both frames: star.png reaches 32 across and 44 up or down, and anim_pilka.png
  // starts at 40 and is at most 20 long, turned or not.
  assets.setSize("utils.png", {64, 64});
  SpriteFrameCache cache(assets, diag);
  EXPECT_TRUE(cache.addSheet("utils.plist"));
  EXPECT_FALSE(cache.addSheet("broken.plist"));
  EXPECT_FALSE(cache.addSheet("absent.plist"));
  EXPECT_TRUE(cache.hasFrame("star.png"));
  // The cached frame reports the sheet's sourceSize of 34 x 44, not the 30 x 40 area packed in the
  // picture.
  EXPECT_EQ(cache.frame("star.png").originalSize, (Size{34, 44}));
  // Unknown frames fall back to a picture of that name, with one warning.
  cache.frame("muzyka.png");
  cache.frame("muzyka.png");
  const auto& w = diag.warnings();
  // Both requests for muzyka.png are counted here, so a warning repeated on the second one would
  // make this 2.
  EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const std::string& m) { return m.find("muzyka") != m.npos; }), 1);
  EXPECT_EQ(w.size(), 3u);  // broken, absent, muzyka
}

TEST(SpriteSheetTest, FramesOutsideThePictureAreDropped) {
  testing::RecordingDiagnostics diag;
  testing::FakeAssets assets(&diag);
  assets.setFile("utils.plist", kGood);
  assets.setSize("utils.png", {32, 32});  // too small for star.png's 2+30 by 4+40
  SpriteFrameCache cache(assets, diag);
  cache.addSheet("utils.plist");
  EXPECT_FALSE(cache.hasFrame("star.png"));
  // One warning per dropped frame: star.png fits across, as 2 + 30 is exactly 32, but ends at 44
  // the other way, and anim_pilka.png starts at x 40, already past the edge.
  EXPECT_EQ(diag.warnings().size(), 2u);
}

}  // namespace
}  // namespace zuka
