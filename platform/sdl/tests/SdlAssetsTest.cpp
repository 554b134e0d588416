// Pictures shared by name with a checker for bad files and the recently used kept within
// a budget, picture sets of 1, 2 and 3 pixels a unit, text rendered at the frame's
// density with the letters the game needs, and reads kept inside the asset folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SdlAssets.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/tests/PngFile.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

SDL_Surface* surfaceOf(const TexturePtr& t) {
  const auto* own = dynamic_cast<const SdlTexture*>(t.get());
  return own ? own->surface() : nullptr;
}

bool decoded(const TexturePtr& t) {
  const auto* own = dynamic_cast<const SdlTexture*>(t.get());
  return own && own->hasPixels();
}

Color4B pixelOf(SDL_Surface* s, int x, int y) {
  const Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  Color4B c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

int inkedPixels(const TexturePtr& t) {
  SDL_Surface* s = surfaceOf(t);
  int n = 0;
  for (int y = 0; s && y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) n += pixelOf(s, x, y).a > 0;
  }
  return n;
}

bool samePixels(const TexturePtr& a, const TexturePtr& b) {
  SDL_Surface* sa = surfaceOf(a);
  SDL_Surface* sb = surfaceOf(b);
  if (!sa || !sb || sa->w != sb->w || sa->h != sb->h) return false;
  for (int y = 0; y < sa->h; ++y) {
    for (int x = 0; x < sa->w; ++x) {
      if (!(pixelOf(sa, x, y) == pixelOf(sb, x, y))) return false;
    }
  }
  return true;
}

struct SdlAssetsTest : ::testing::Test {
  TempFolder folder;
  RecordingDiagnostics diagnostics;
  SdlAssets assets{folder.path(), diagnostics};

  // A one-colour picture of `w` x `h` pixels under `name` (a path in the folder).
  void writePicture(const std::string& name, int w, int h, Color4B colour) const {
    std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    EXPECT_EQ(IMG_SavePNG(s, folder.file(name).c_str()), 0);
    SDL_FreeSurface(s);
  }
};

TEST_F(SdlAssetsTest, APictureIsLoadedOnceWithItsPixelSize) {
  writePicture("card.png", 3, 5, {10, 200, 30, 255});

  TexturePtr t = assets.texture("card.png");
  EXPECT_EQ(t, assets.texture("card.png"));
  EXPECT_FALSE(t->isPlaceholder());
  EXPECT_EQ(t->size(), (Size{3, 5}));
  const Color4B c = pixelOf(surfaceOf(t), 2, 4);
  EXPECT_EQ(c, (Color4B{10, 200, 30, 255}));
  EXPECT_TRUE(diagnostics.warnings().empty());

  // Once nothing shows it, it stays among the recent ones; without a budget for them it
  // is released, and asked again, it is read anew.
  const std::weak_ptr<const Texture> held = t;
  const std::uint64_t serial = t->serial();
  t.reset();
  EXPECT_FALSE(held.expired());
  EXPECT_EQ(assets.texture("card.png")->serial(), serial);
  assets.setRecentPictureBudget(0);
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(assets.recentPictureBytes(), 0u);
  EXPECT_EQ(assets.texture("card.png")->size(), (Size{3, 5}));
}

TEST(PictureSetTest, TheSetNearestAboveTheFrameElseTheDensest) {
  const std::vector<int> all{1, 2, 3};
  const struct {
    float frameScale;
    std::vector<int> sets;
    int chosen;
  } cases[] = {
      {0.63f, all, 1},                      // the default 405 x 720 window
      {1.0f, all, 1},   {1.0004f, all, 1},  // 640 x 1136, and its float rounding
      {1.125f, all, 2},                     // a 360 x 780 phone at 2x (720 x 1560)
      {1.828f, all, 2},                     // a 390 x 844 phone at 3x (1170 x 2532)
      {2.0f, all, 2},   {2.25f, all, 3},   {3.375f, all, 3},  {5.0f, all, 3},
      {1.5f, {2}, 2},   {0.5f, {2}, 2},    {2.5f, {1, 2}, 2},  // only what the folder has
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frameScale);
    EXPECT_EQ(nearestPictureScale(c.frameScale, c.sets), c.chosen);
  }
}

// A dense set's picture has more pixels for the same size in design units; where the
// set lacks a picture, the folder's own stands in with a warning.
TEST_F(SdlAssetsTest, PicturesComeFromTheChosenSetInDesignUnits) {
  writePicture("card.png", 3, 5, {10, 200, 30, 255});
  writePicture("only-here.png", 4, 4, {1, 2, 3, 255});
  writePicture("2x/card.png", 6, 10, {20, 100, 40, 255});
  EXPECT_EQ(assets.usePicturesFor(3.0f), 2) << "no 3x set: the densest there is";
  EXPECT_EQ(assets.pictureScale(), 2);
  TexturePtr card = assets.texture("card.png");
  EXPECT_EQ(card->size(), (Size{3, 5}));
  EXPECT_EQ(surfaceOf(card)->w, 6);
  EXPECT_EQ(pixelOf(surfaceOf(card), 5, 9), (Color4B{20, 100, 40, 255}));
  EXPECT_TRUE(diagnostics.warnings().empty());

  TexturePtr fallback = assets.texture("only-here.png");
  EXPECT_EQ(fallback->size(), (Size{4, 4}));
  EXPECT_FALSE(fallback->isPlaceholder());
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("only-here.png is missing from the 2x set"), std::string::npos);

  // A page that downloaded only its 2x set into the folder itself.
  SdlAssets page(folder.path() + "/2x", diagnostics);
  page.setFolderPictureScale(2);
  EXPECT_EQ(page.usePicturesFor(1.0f), 2);
  EXPECT_EQ(page.texture("card.png")->size(), (Size{3, 5}));
}

TEST_F(SdlAssetsTest, TheLeastRecentlyAskedForPictureLeavesTheBudgetFirst) {
  for (const char* name : {"a.png", "b.png", "c.png"}) writePicture(name, 4, 4, {10, 200, 30, 255});  // 64 bytes each
  assets.setRecentPictureBudget(128);
  std::map<std::string, std::uint64_t> serial;
  for (const char* name : {"a.png", "b.png", "a.png", "c.png"}) serial[name] = assets.texture(name)->serial();
  EXPECT_EQ(assets.recentPictureBytes(), 128u);
  EXPECT_EQ(assets.texture("a.png")->serial(), serial["a.png"]) << "asked for again, a stayed";
  EXPECT_EQ(assets.texture("c.png")->serial(), serial["c.png"]);
  EXPECT_NE(assets.texture("b.png")->serial(), serial["b.png"]) << "b was the least recent: read anew";
  const TexturePtr shown = assets.texture("c.png");
  assets.setRecentPictureBudget(0);
  EXPECT_EQ(assets.texture("c.png"), shown) << "a picture on screen is shared whatever the budget";
}

TEST_F(SdlAssetsTest, ABadPictureIsACheckerWithOneWarningNamingIt) {
  folder.write("broken.png", "this is not a picture");
  for (const std::string name : {"missing.png", "broken.png", "../outside.png", "/etc/hosts"}) {
    diagnostics.clear();
    const TexturePtr t = assets.texture(name);
    EXPECT_EQ(assets.texture(name), t) << name;
    EXPECT_TRUE(t->isPlaceholder()) << name;
    EXPECT_EQ(t->size(), (Size{64, 64})) << name;
    EXPECT_EQ(pixelOf(surfaceOf(t), 0, 0), (Color4B{255, 0, 255, 255})) << name;
    EXPECT_EQ(pixelOf(surfaceOf(t), 8, 0), (Color4B{0, 0, 0, 255})) << name;
    ASSERT_EQ(diagnostics.warnings().size(), 1u) << name;
    EXPECT_NE(diagnostics.warnings()[0].find(name), std::string::npos) << diagnostics.warnings()[0];
  }
}

void savePng(const std::string& path, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

// What could hang the game, or make it decode without end, is refused before a byte of
// it is read: a picture that declares more pixels than the game decodes, a FIFO, a
// device, a folder. Each gives the usual stand-in and one warning saying why.
TEST_F(SdlAssetsTest, PicturesPastTheLimitOrNotRegularFilesAreRefusedUnread) {
  savePng(folder.file("edge.png"), 8192, 1);
  savePng(folder.file("wide.png"), 8193, 1);
  savePng(folder.file("tall.png"), 1, 8193);
  // Only a header, as the decoder is never reached: 6000 x 6000, within the sides, too
  // many pixels.
  folder.write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x17\x70\0\0\x17\x70\x08\x06\0\0\0", 29));
  ::mkfifo(folder.file("fifo.png").c_str(), 0600);
  std::filesystem::create_directory(folder.file("folder.png"));
  std::filesystem::create_symlink("/dev/zero", folder.file("device.png"));
  EXPECT_FALSE(assets.texture("edge.png")->isPlaceholder());
  EXPECT_TRUE(diagnostics.warnings().empty());
  const std::pair<const char*, const char*> refused[] = {{"wide.png", "8193 x 1 pixels"},
                                                         {"tall.png", "1 x 8193 pixels"},
                                                         {"huge.png", "6000 x 6000 pixels, more than the"},
                                                         {"fifo.png", "not a regular file"},
                                                         {"device.png", "not a regular file"},
                                                         {"folder.png", "a folder"}};
  for (const auto& [name, why] : refused) {
    diagnostics.clear();
    EXPECT_TRUE(assets.texture(name)->isPlaceholder()) << name;
    ASSERT_EQ(diagnostics.warnings().size(), 1u) << name;
    EXPECT_NE(diagnostics.warnings()[0].find(why), std::string::npos) << diagnostics.warnings()[0];
  }
}

// A damaged chunk once made the decoder loop for ever. Whatever the damage, and whether
// it is found before decoding or during it, on a decoding thread or not, the picture is
// the stand-in with one warning saying what was wrong.
TEST_F(SdlAssetsTest, ADamagedPngIsACheckerWithOneWarning) {
  using namespace png;
  const std::string head = kSignature + header(16, 16);
  const std::string text = chunk("tEXt", std::string("Comment\0made by hand", 20));
  const std::string data = chunk("IDAT", deflated(rows(16, 16)));
  const std::string end = chunk("IEND", "");
  std::string longer = text;
  longer[3] = static_cast<char>(longer[3] + 8);  // its length, 8 more than it has
  std::string badCrc = data;
  badCrc.back() = static_cast<char>(badCrc.back() ^ 1);
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"sound.png", head + text + data + end, nullptr},
      {"cut.png", (head + text).substr(0, head.size() + 16), "tEXt chunk claims 20 bytes, past the end"},
      {"longer.png", head + longer + data + end, "tEXt chunk is damaged (its CRC is wrong)"},
      {"huge.png", head + big32(0x7fffffff) + "tEXt" + std::string(64, 'x') + data + end,
       "tEXt chunk claims 2147483647 bytes"},
      {"crc.png", head + badCrc + end, "IDAT chunk is damaged (its CRC is wrong)"},
      {"no-end.png", head + data, "ends before its IEND chunk"},
      {"unknown.png", head + chunk("ZZZZ", "?") + data + end, "critical chunk ZZZZ"},
      {"no-data.png", head + end, "no image data"},
      // 16 MiB more than 16 x 16 pixels hold, in 16 KiB: found before decoding.
      {"bomb.png", head + chunk("IDAT", deflated(rows(16, 16, 16 << 20))) + end,
       "more than its declared pixels can need"},
      // 64 KiB more, in a few bytes more than the pixels: found once they are read.
      {"over.png", head + chunk("IDAT", deflated(rows(16, 16, 64 << 10))) + end, "Too much image data"},
      {"garbled.png", head + chunk("IDAT", "no compressed stream") + end, "incorrect header check"},
  };
  for (const auto& c : cases) folder.write(c.name, c.bytes);
  for (const int threads : {0, 2}) {
    SdlAssets fresh(folder.path(), diagnostics);
    fresh.decodeOnThreads(threads);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (threads ? " on threads" : ""));
      diagnostics.clear();
      const TexturePtr t = fresh.texture(c.name);
      ASSERT_NE(surfaceOf(t), nullptr);
      if (!c.why) {
        EXPECT_FALSE(t->isPlaceholder());
        EXPECT_TRUE(diagnostics.warnings().empty());
        continue;
      }
      EXPECT_TRUE(t->isPlaceholder());
      ASSERT_EQ(diagnostics.warnings().size(), 1u);
      EXPECT_NE(diagnostics.warnings()[0].find(c.name), std::string::npos) << diagnostics.warnings()[0];
      EXPECT_NE(diagnostics.warnings()[0].find(c.why), std::string::npos) << diagnostics.warnings()[0];
    }
  }
}

// Each picture within the limits, but many of them: the decoded pixels of every picture
// alive are held to a total. A picture that would pass it is the stand-in with one
// warning; the recent pictures no screen shows leave first to make room, and once
// pictures on show go, the refused one is decoded when asked for again.
TEST_F(SdlAssetsTest, PicturesAliveAreHeldToATotalOfDecodedBytes) {
  for (const char* name : {"a.png", "b.png", "c.png"}) writePicture(name, 64, 64, {10, 200, 30, 255});  // 16 KiB
  for (const int threads : {0, 2}) {
    SCOPED_TRACE(threads ? "on threads" : "decoded when asked for");
    SdlAssets fresh(folder.path(), diagnostics);
    fresh.decodeOnThreads(threads);
    fresh.setPictureBudget(40 << 10);
    diagnostics.clear();
    TexturePtr a = fresh.texture("a.png");
    const TexturePtr b = fresh.texture("b.png");
    EXPECT_TRUE(fresh.texture("c.png")->isPlaceholder());
    EXPECT_EQ(fresh.pictureBytes(), std::size_t{2} << 14);
    ASSERT_EQ(diagnostics.warnings().size(), 1u);
    EXPECT_NE(diagnostics.warnings()[0].find("c.png"), std::string::npos);
    EXPECT_NE(diagnostics.warnings()[0].find("passes the 40 KiB the game holds at once"), std::string::npos)
        << diagnostics.warnings()[0];
    a.reset();  // kept among the recent ones, which make room first
    EXPECT_FALSE(fresh.texture("c.png")->isPlaceholder());
    EXPECT_EQ(fresh.pictureBytes(), std::size_t{2} << 14);
    EXPECT_EQ(diagnostics.warnings().size(), 1u);
  }
  // 19 pictures of 2048 x 1024 pixels (8 MiB decoded each) at the default budget of the
  // 1x set: as many as fit are decoded, the rest stand in, and no more is ever held.
  folder.write("wide.png", png::picture(2048, 1024));
  std::vector<TexturePtr> shown;
  for (int i = 0; i < 19; ++i) {
    std::filesystem::copy_file(folder.file("wide.png"), folder.file("wide" + std::to_string(i) + ".png"));
    shown.push_back(assets.texture("wide" + std::to_string(i) + ".png"));
  }
  EXPECT_EQ(assets.pictureBudget(), SdlAssets::kPictureBudgets[0]);
  EXPECT_LE(assets.pictureBytes(), assets.pictureBudget());
  const auto decoded =
      std::count_if(shown.begin(), shown.end(), [](const TexturePtr& t) { return !t->isPlaceholder(); });
  EXPECT_EQ(decoded, 4);
}

TEST_F(SdlAssetsTest, FontsAndSheetsThatAreNoRegularFilesAreRefusedUnread) {
  ::mkfifo(folder.file("fifo.ttf").c_str(), 0600);
  ::mkfifo(folder.file("fifo.plist").c_str(), 0600);
  std::filesystem::create_symlink("/dev/urandom", folder.file("random.plist"));
  const TexturePtr t = assets.renderText(TextStyle{"fifo.ttf", 18}, "Ćma");
  EXPECT_GT(inkedPixels(t), 50) << "the fallback font draws it";
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("(it is not a regular file); text falls back"), std::string::npos)
      << diagnostics.warnings()[0];
  EXPECT_EQ(assets.readFile("fifo.plist"), std::nullopt);
  EXPECT_EQ(assets.readFile("random.plist"), std::nullopt);
}

// Decoded on threads: the size is known at once, the pixels come when first needed, a
// picture whose pixels turn out broken is a checker with one warning then, and one read
// ahead is the one later asked for.
TEST_F(SdlAssetsTest, OnDecodingThreadsTheSizeComesAtOnceAndThePixelsWhenNeeded) {
  writePicture("card.png", 3, 5, {10, 200, 30, 255});
  writePicture("ahead.png", 2, 2, {10, 200, 30, 255});
  // Whole and sound chunks, but image data that is no compressed stream.
  folder.write("cut.png", png::kSignature + png::header(3, 5) + png::chunk("IDAT", "lost") + png::chunk("IEND", ""));
  assets.decodeOnThreads(2);

  const TexturePtr card = assets.texture("card.png");
  EXPECT_EQ(card->size(), (Size{3, 5}));
  EXPECT_EQ(pixelOf(surfaceOf(card), 2, 4), (Color4B{10, 200, 30, 255}));
  EXPECT_FALSE(card->isPlaceholder());

  const TexturePtr cut = assets.texture("cut.png");
  EXPECT_EQ(cut->size(), (Size{3, 5})) << "the header's size";
  EXPECT_TRUE(diagnostics.warnings().empty()) << "nothing is known to be wrong yet";
  EXPECT_EQ(pixelOf(surfaceOf(cut), 0, 0), (Color4B{255, 0, 255, 255}));
  EXPECT_TRUE(cut->isPlaceholder());
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("cut.png"), std::string::npos);

  // Held until asked for, even with no budget for recent pictures: its file may go meanwhile.
  writePicture("later.png", 2, 2, {10, 200, 30, 255});
  assets.setRecentPictureBudget(0);
  assets.prefetch({"ahead.png"});
  std::filesystem::remove(folder.file("ahead.png"));
  EXPECT_FALSE(assets.texture("ahead.png")->isPlaceholder());
  EXPECT_TRUE(assets.texture("ahead.png")->isPlaceholder()) << "once asked for, it goes as any other";
  assets.prefetch({"later.png"});
  assets.prefetch({"card.png"});
  std::filesystem::remove(folder.file("later.png"));
  EXPECT_TRUE(assets.texture("later.png")->isPlaceholder()) << "a later prefetch lets the earlier ones go";
}

// A window's end stops its decoding threads at their next row, whatever they decode,
// rather than waiting for them; a picture one gave up is decoded whole by whoever needs
// it after.
TEST(PictureDecoderTest, ADecoderThatStopsGivesItsPictureBackWhole) {
  auto decoder = std::make_unique<PictureDecoder>(1);
  const auto job = decoder->decode(png::picture(4096, 4096));
  for (;;) {
    const std::lock_guard<std::mutex> lock(job->mutex);
    if (job->state == PictureDecoder::Job::State::Running) break;
  }
  decoder.reset();
  EXPECT_EQ(job->state, PictureDecoder::Job::State::Queued) << "stopped, not finished";
  std::string why;
  SDL_Surface* s = job->take(why);
  ASSERT_NE(s, nullptr) << why;
  EXPECT_EQ(s->h, 4096);
  EXPECT_EQ(pixelOf(s, 4095, 4095), (Color4B{10, 200, 30, 255}));
  SDL_FreeSurface(s);
}

// Where there are no threads (the browser), pictures come as they do on threads, the size
// at once, and are decoded between frames: oldest first, as many as the time given
// allows, at least one on a still frame; one used before its turn is decoded then, and
// one read ahead is decoded before it is asked for.
TEST_F(SdlAssetsTest, BetweenFramesPicturesAreDecodedInTheTimeTheFramesLeave) {
  for (const char* file : {"a.png", "b.png", "c.png", "ahead.png"}) writePicture(file, 4, 6, {10, 200, 30, 255});
  assets.decodeBetweenFrames();
  const TexturePtr a = assets.texture("a.png"), b = assets.texture("b.png"), c = assets.texture("c.png");
  EXPECT_EQ(a->size(), (Size{4, 6}));
  EXPECT_TRUE(assets.decodeAhead(0, false)) << "no time: nothing decoded, all left";
  EXPECT_FALSE(decoded(a));
  EXPECT_TRUE(assets.decodeAhead(0, true)) << "a still frame: one";
  EXPECT_TRUE(decoded(a));
  EXPECT_FALSE(decoded(b));
  EXPECT_EQ(pixelOf(surfaceOf(c), 3, 5), (Color4B{10, 200, 30, 255})) << "drawn before its turn";
  assets.prefetch({"ahead.png"});
  EXPECT_FALSE(assets.decodeAhead(1.0, false)) << "time for all that is left";
  EXPECT_TRUE(decoded(b));
  EXPECT_TRUE(decoded(assets.texture("ahead.png")));
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// As in the page, where a picture's pixels go once its renderer has them: a renderer
// made after the first one is gone (a lost GPU context given back) still gets every
// picture, read again from its file, and the text, which keeps its own pixels.
TEST_F(SdlAssetsTest, WithoutKeptPixelsARendererMadeLaterGetsEveryPictureAgain) {
  writePicture("card.png", 3, 5, {10, 200, 30, 255});
  writePicture("back.png", 4, 4, {200, 10, 30, 255});
  assets.setKeepPixels(false);
  const TexturePtr back = assets.texture("back.png");  // decoded at once
  assets.decodeBetweenFrames();
  const TexturePtr card = assets.texture("card.png");  // decoded when first drawn
  const TexturePtr text = assets.renderText(TextStyle{"", 20}, "Ala");
  for (int renderer = 0; renderer < 2; ++renderer) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    auto handle = std::make_shared<RendererHandle>();
    handle->renderer = SDL_CreateSoftwareRenderer(target);
    for (const auto& [picture, colour] : {std::pair{card, Color4B{10, 200, 30, 255}}, {back, {200, 10, 30, 255}}}) {
      SDL_Texture* upload = dynamic_cast<const SdlTexture&>(*picture).textureFor(handle);
      ASSERT_NE(upload, nullptr) << "renderer " << renderer;
      SDL_RenderClear(handle->renderer);
      SDL_RenderCopy(handle->renderer, upload, nullptr, nullptr);
      EXPECT_EQ(pixelOf(target, 4, 4), colour) << "renderer " << renderer;
    }
    EXPECT_NE(dynamic_cast<const SdlTexture&>(*text).textureFor(handle), nullptr) << "renderer " << renderer;
    SDL_DestroyRenderer(handle->renderer);
    SDL_FreeSurface(target);
  }
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// A backdrop shown at half its size is decoded row by row into its half-sized pixels:
// they must be what scaling the whole picture gives, gradients and a sharp edge alike.
TEST_F(SdlAssetsTest, ABigPictureShownSmallerComesAsTheWholePictureScaled) {
  constexpr int kW = 1200, kH = 1000;
  for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / kW), static_cast<Uint8>(y * 255 / kH),
                        y < 501 ? 20 : 230, x < 601 ? 40 : 255);
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, format, 0);
    ASSERT_EQ(IMG_SavePNG(saved, folder.file("big.png").c_str()), 0);
    SDL_FreeSurface(saved);
    SDL_FreeSurface(s);
    SDL_Surface* loaded = IMG_Load(folder.file("big.png").c_str());
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kW / 2, kH / 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SoftStretchLinear(whole, nullptr, expected, nullptr), 0);

    SdlAssets shown(folder.path(), diagnostics);
    shown.setTextScale(0.5f);
    shown.decodeOnThreads(1);
    const TexturePtr big = shown.texture("big.png");
    EXPECT_EQ(big->size(), (Size{kW, kH})) << "its size in units is the picture's";
    SDL_Surface* got = surfaceOf(big);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888) << "a picture of many colours keeps them";
    ASSERT_EQ(got->w, kW / 2);
    ASSERT_EQ(got->h, kH / 2);
    int worst = 0;
    for (int y = 0; y < got->h; ++y)
      for (int x = 0; x < got->w; ++x) {
        const Color4B a = pixelOf(got, x, y), b = pixelOf(expected, x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      }
    EXPECT_LE(worst, 2);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(whole);
  }
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// A big picture of one colour in many alphas (the menu's swirl) shown smaller is kept as
// its alpha, one byte a pixel, and that colour, whether a decoding thread scales it or the
// first draw does; where its scaling mixes in transparent black it keeps the colour.
TEST_F(SdlAssetsTest, ABigPictureOfOneColourShownSmallerIsKeptAsItsAlpha) {
  constexpr int kW = 1200, kH = 1000;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool bare = (x / 7 + y / 5) % 3 == 0;
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
          bare ? SDL_MapRGBA(s->format, 0, 0, 0, 0)
               : SDL_MapRGBA(s->format, 255, 250, 240, static_cast<Uint8>(x * 255 / kW));
    }
  ASSERT_EQ(IMG_SavePNG(s, folder.file("swirl.png").c_str()), 0);
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, kW / 2, kH / 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SoftStretchLinear(s, nullptr, expected, nullptr), 0);
  SDL_FreeSurface(s);
  for (const bool onThreads : {true, false}) {
    SCOPED_TRACE(onThreads ? "decoded on a thread" : "scaled when first drawn");
    SdlAssets shown(folder.path(), diagnostics);
    shown.setTextScale(0.5f);
    if (onThreads) shown.decodeOnThreads(1);
    const TexturePtr swirl = shown.texture("swirl.png");
    const auto* own = dynamic_cast<const SdlTexture*>(swirl.get());
    ASSERT_NE(own, nullptr);
    SDL_Surface* got = onThreads ? own->surface() : own->pixelsAtMost(kW / 2, kH / 2);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->format->format, SDL_PIXELFORMAT_INDEX8);
    ASSERT_EQ(got->w, kW / 2);
    ASSERT_EQ(got->h, kH / 2);
    const SDL_Palette* palette = got->format->palette;
    ASSERT_EQ(palette->ncolors, 256);
    for (const int i : {0, 1, 128, 255}) {
      const SDL_Color c = palette->colors[i];
      EXPECT_EQ((Color4B{c.r, c.g, c.b, c.a}), (Color4B{255, 250, 240, static_cast<Uint8>(i)}));
    }
    int worst = 0;
    for (int y = 0; y < got->h; ++y)
      for (int x = 0; x < got->w; ++x)
        worst =
            std::max(worst, std::abs(static_cast<Uint8*>(got->pixels)[y * got->pitch + x] - pixelOf(expected, x, y).a));
    EXPECT_LE(worst, 2);
  }
  // Decoded between frames (the page, which draws through WebGL) it stays in full colour.
  SdlAssets page(folder.path(), diagnostics);
  page.setTextScale(0.5f);
  page.decodeBetweenFrames();
  SDL_Surface* got = surfaceOf(page.texture("swirl.png"));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->format->format, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_EQ(got->w, kW / 2);
  EXPECT_NEAR(pixelOf(got, 100, 50).a, pixelOf(expected, 100, 50).a, 2);
  SDL_FreeSurface(expected);
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlAssetsTest, TextRendersPolishLettersAtTheTextScale) {
  TextStyle style{"", 20};
  const std::string text = "Zażółć gęślą jaźń";
  const TexturePtr once = assets.renderText(style, text);
  assets.setTextScale(2);
  const TexturePtr twice = assets.renderText(style, text);

  ASSERT_NE(surfaceOf(twice), nullptr);
  EXPECT_FALSE(twice->isPlaceholder());
  EXPECT_GT(inkedPixels(twice), 500);
  EXPECT_FLOAT_EQ(2 * twice->size().width, static_cast<float>(surfaceOf(twice)->w))
      << "design units are pixels / scale";
  EXPECT_NEAR(twice->size().width, once->size().width, 3) << "the same text measures the same at any density";
  EXPECT_NEAR(surfaceOf(twice)->w, 2 * surfaceOf(once)->w, 6);
  const Color4B ink = pixelOf(surfaceOf(twice), surfaceOf(twice)->w / 2, surfaceOf(twice)->h / 2);
  EXPECT_TRUE(ink.a == 0 || (ink.r == 255 && ink.g == 255 && ink.b == 255)) << "glyphs are white";
  // Each accented letter must differ from its plain one, or the font drew a stand-in.
  for (const auto& [plain, accented] : {std::pair{"a", "ą"},
                                        {"c", "ć"},
                                        {"e", "ę"},
                                        {"l", "ł"},
                                        {"n", "ń"},
                                        {"o", "ó"},
                                        {"s", "ś"},
                                        {"z", "ź"},
                                        {"z", "ż"}}) {
    EXPECT_FALSE(samePixels(assets.renderText(style, plain), assets.renderText(style, accented))) << accented;
  }
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlAssetsTest, WrappingUnderlineAndLineEndsShapeTheText) {
  const std::string text = "Znajdź dwie takie same karty";
  TextStyle style{"", 16};
  const Size line = assets.renderText(style, text)->size();
  style.wrapWidth = 80;
  const Size wrapped = assets.renderText(style, text)->size();
  EXPECT_LE(wrapped.width, 80);
  EXPECT_GE(wrapped.height, 2 * line.height - 2);
  EXPECT_GE(assets.renderText({"", 16}, "one\ntwo")->size().height, 2 * line.height - 2);

  TextStyle underlined{"", 16};
  underlined.underline = true;
  EXPECT_GT(inkedPixels(assets.renderText(underlined, text)), inkedPixels(assets.renderText({"", 16}, text)));
}

TEST_F(SdlAssetsTest, AMissingFontFallsBackWithOneWarning) {
  const TextStyle style{"nosuch.ttf", 18};
  const TexturePtr t = assets.renderText(style, "Ćma");
  assets.renderText(style, "Ćma");
  assets.renderText(TextStyle{"nosuch.ttf", 30}, "Ćma");
  EXPECT_FALSE(t->isPlaceholder());
  EXPECT_GT(inkedPixels(t), 50);
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("nosuch.ttf"), std::string::npos);
}

TEST_F(SdlAssetsTest, FilesAreReadOnlyFromInsideTheFolder) {
  folder.write("sheet.plist", std::string("<plist>\0</plist>", 16));
  EXPECT_EQ(assets.readFile("sheet.plist"), std::string("<plist>\0</plist>", 16));
  EXPECT_EQ(assets.readFile("none.plist"), std::nullopt);
  EXPECT_TRUE(diagnostics.warnings().empty());
  for (const std::string name : {"../sheet.plist", "/etc/hosts", ""}) {
    EXPECT_EQ(assets.readFile(name), std::nullopt) << name;
  }
  EXPECT_EQ(diagnostics.warnings().size(), 3u);
}

}  // namespace
}  // namespace zuka
