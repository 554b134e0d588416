#pragma once
// Pictures, text and files of the desktop game, read from one asset folder. A picture
// is decoded once and shared by its file's path for as long as anything shows it; the
// most recently asked for are kept a while longer, within a budget of bytes, so that
// the next board, the menu and the board after do not read the same files again. A
// window decodes them on threads of its own, so that building a screen does not wait
// for pixels; the first frame that draws a picture waits for it if it must. Pictures
// come in sets drawn at 1, 2 and 3 pixels a design unit (the folder's own and its
// subfolders "2x" and "3x", each picture under the same name); the set nearest above the
// frame's density is used, so that pictures are as sharp as text, and every picture
// keeps its size in design units whichever set it comes from. Text is rendered at the
// frame's pixel density so it stays sharp, and measured in design units. Nothing here
// fails: a missing picture or font gives a visible stand-in and one warning naming the
// file; every file goes through readAssetFile's checks and limits first. Frame-loop
// thread only.

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Services.h"

namespace zuka {

class PictureDecoder;
struct PictureLedger;

class SdlAssets : public Assets {
 public:
  // Enough for the menu, a board and the next board's new cards.
  static constexpr std::size_t kDefaultRecentBudget = std::size_t{8} << 20;
  // The most the decoded pixels of every picture alive may take, by the set in use (1x,
  // 2x, 3x): twice the most a headless demo of 900 s held (15.8, 43.6 and 98.2 MiB),
  // rounded up to 32 MiB. A window, which keeps big pictures at the screen's size, held
  // 8.4 MiB at most.
  static constexpr std::size_t kPictureBudgets[3] = {std::size_t{32} << 20, std::size_t{96} << 20,
                                                     std::size_t{224} << 20};

  // The font used when a font file of the game cannot be opened.
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // `folder` holds the game's files by plain name; warnings go to `diagnostics`, which
  // must outlive this object.
  SdlAssets(std::string folder, Diagnostics& diagnostics);
  ~SdlAssets() override;
  SdlAssets(const SdlAssets&) = delete;
  SdlAssets& operator=(const SdlAssets&) = delete;

  const std::string& folder() const { return folder_; }
  // Frame pixels per design unit; text rendered from now on uses it. Call it with the
  // director's frame scale before the first scene is built.
  void setTextScale(float scale);
  float textScale() const { return textScale_; }
  // Off: a picture's decoded pixels are freed once a renderer holds them, so a process
  // that draws through one renderer keeps each picture once. On (the default) for
  // processes that draw through several, such as a window and offscreen snapshots.
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // The pixels (4 bytes each) of the recently asked-for pictures kept beyond what the
  // screens show; the least recently asked for go first. 0 keeps only what is shown.
  void setRecentPictureBudget(std::size_t bytes);
  // From now on PNG pictures are decoded on `threads` threads of their own: texture()
  // reads a picture's size from its header and returns at once, and prefetch() starts
  // reading. 0 (the default, the headless runner's): each is decoded when asked for.
  void decodeOnThreads(int threads);
  // Where there are no threads (the browser's page, drawn through a GPU): from now on
  // texture() returns at once as with threads, and each picture is decoded by
  // decodeAhead() in the time the frames leave, or by the first frame that draws it; a
  // big picture of one colour stays in full colour, as a GPU takes it.
  void decodeBetweenFrames();
  // Decodes pictures asked for or read ahead, oldest first, for about `seconds`; on a
  // still frame (`still`: nothing was drawn) at least one, whatever it costs. True while
  // some are left.
  bool decodeAhead(double seconds, bool still);
  std::size_t recentPictureBytes() const { return recentBytes_; }
  // The most the decoded pixels of the pictures alive may take (0: the set's own, from
  // kPictureBudgets): a picture that would pass it, once the recent ones have left, is
  // refused (a checker, with a warning).
  void setPictureBudget(std::size_t bytes) { pictureBudget_ = bytes; }
  std::size_t pictureBudget() const;
  // The decoded pixels of the pictures alive now, and the most they have taken.
  std::size_t pictureBytes() const;
  std::size_t pictureBytesPeak() const;

  // The pixels a design unit of the folder's own pictures: 1 as the generator makes
  // them; a page that downloaded a single denser set into the folder says which.
  void setFolderPictureScale(int scale);
  // The set in use from now on: of those the folder has, the one nearest above
  // `frameScale`, else the densest. Returns its pixels a unit.
  int usePicturesFor(float frameScale) override;
  int pictureScale() const { return pictureScale_; }

  TexturePtr texture(const std::string& file) override;
  // Reads the pictures ahead when they are decoded on threads or between frames;
  // otherwise nothing, so that what a run reports does not move. Each is held, whatever
  // the budget, until it is asked for or the next prefetch() comes.
  void prefetch(const std::vector<std::string>& files) override;
  // Seconds this thread spent so far reading and decoding picture files, or waiting for
  // them, for the frame log.
  double decodeSeconds() const { return decodeSeconds_ + *waitedSeconds_; }
  TexturePtr renderText(const TextStyle& style, const std::string& utf8) override;
  // The whole file, or nothing if it cannot be read or its name leaves the folder.
  std::optional<std::string> readFile(const std::string& file) override;

 private:
  struct FontHandle;
  FontHandle* font(const std::string& file, int pixels);
  // Opens the font file at `path` into `handle`; false with `why` when it cannot.
  bool openFont(FontHandle& handle, const std::string& path, int pixels, std::string& why);
  TexturePtr placeholder(const std::string& name);
  std::string pathOf(const std::string& file) const;
  // Where the set of `scale` pixels a unit keeps `file`.
  std::string picturePathOf(int scale, const std::string& file) const;
  void warnOnce(const std::string& key, const std::string& message);
  // Pictures decoded away from texture() report their failures through lateWarning_.
  void warnLate();

  std::string folder_;
  Diagnostics& diagnostics_;
  float textScale_ = 1;
  int folderScale_ = 1;
  int pictureScale_ = 1;
  bool keepPixels_ = true;
  bool ttfReady_ = false;
  double decodeSeconds_ = 0;
  std::shared_ptr<double> waitedSeconds_ = std::make_shared<double>(0);
  std::unique_ptr<PictureDecoder> decoder_;
  // Warnings of pictures that failed on a decoding thread, reported when they are
  // needed; reset when this object goes, so that a later failure reports nothing.
  std::shared_ptr<std::function<void(const std::string& file, const std::string& message)>> lateWarning_;
  void keepRecent(const std::string& path, const TexturePtr& picture);
  void dropLeastRecent();
  // Why a picture of `width` x `height` pixels taking `bytes` decoded may not be decoded
  // now, or "": the recent pictures leave first to make room.
  std::string roomFor(int width, int height, std::size_t bytes);
  // The bytes a picture of `width` x `height` takes once decoded, as it would be now.
  std::size_t decodedBytes(int width, int height) const;
  // The picture `file` from `path`, read, held to the budget and decoded, at `density`
  // pixels a unit; null, with `why`, when it is refused (`full` when for the budget) or
  // cannot be decoded.
  TexturePtr loadPicture(const std::string& file, const std::string& path, float density, std::string& why, bool& full);
  // The bytes a picture's pixels take, as it is kept.
  std::size_t bytesOf(const Texture& t) const;

  std::map<std::string, std::weak_ptr<const Texture>> pictures_;  // by path
  std::map<std::string, TexturePtr> ahead_;                       // read ahead, not yet asked for; by path
  // The recently asked for, most recent first; `recentAt_` finds each by path.
  std::list<std::pair<std::string, TexturePtr>> recent_;
  std::map<std::string, std::list<std::pair<std::string, TexturePtr>>::iterator> recentAt_;
  std::size_t recentBytes_ = 0;
  std::size_t recentBudget_ = kDefaultRecentBudget;
  std::size_t pictureBudget_ = 0;
  std::shared_ptr<PictureLedger> ledger_;
  std::map<std::pair<std::string, int>, std::unique_ptr<FontHandle>> fonts_;
  std::map<std::string, std::shared_ptr<const std::string>> fontFiles_;  // by path, shared by every size
  std::set<std::string> warned_;
};

// True when `file` is a plain name inside the asset folder: not empty, not absolute,
// and without a ".." part.
bool isPlainAssetName(const std::string& file);

// Of the picture sets `scales` (pixels a design unit, ascending), the one nearest above a
// frame of `frameScale` pixels a unit, else the densest: a frame a little denser than a set
// would show its pictures soft, a sparser one only scales them down.
int nearestPictureScale(float frameScale, const std::vector<int>& scales);

}  // namespace zuka
