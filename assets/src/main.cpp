// zuka_assetgen: makes every asset of the game into one folder, and every
// picture the game draws again at 2 and 3 pixels a design unit into its
// subfolders "2x" and "3x" (same names and sizes in units; the sheets'
// descriptions, in units, serve all three).
//
//   zuka_assetgen --out DIR [--contact-sheet FILE] [--work DIR] [--only a,b,...]
//
// --only makes just the named files (a sheet by its .plist name), which lets
// the tests regenerate a few representative assets and compare bytes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "CardArt.h"
#include "Catalog.h"
#include "FontCheck.h"
#include "JobRunner.h"
#include "Loudness.h"
#include "Notice.h"
#include "SheetArt.h"
#include "Sizes.h"
#include "Speech.h"
#include "SpritePacker.h"
#include "Synth.h"
#include "UiArt.h"

namespace fs = std::filesystem;
using namespace zuka::assets;

namespace {

// Filled and checked by parse, then only read, which lets the sound jobs use it from worker
// threads without a lock.
struct Options {
  std::string out;
  std::string contactSheet;
  std::string work;
  std::set<std::string> only;  // empty: everything
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances the loop's own index, so the value is consumed and not parsed as the next argument.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
      return argv[++i];
    };
    if (a == "--out")
      o.out = value();
    else if (a == "--contact-sheet")
      o.contactSheet = value();
    else if (a == "--work")
      o.work = value();
    else if (a == "--only") {
      // Empty pieces are dropped: "a,,b" gives two names.
      std::stringstream list(value());
      for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) o.only.insert(name);
    } else
      throw std::runtime_error("unknown argument " + a);
  }
  if (o.out.empty())
    throw std::runtime_error("usage: zuka_assetgen --out DIR [--contact-sheet FILE] [--work DIR] [--only a,b]");
  // The default lies beside the output folder: "build/assets" gives "build/assets-work".
  if (o.work.empty()) o.work = o.out + "-work";
  // Checking names before any work starts makes a misspelt one stop the run instead of quietly
  // producing nothing.
  const std::vector<std::string> known = shippedNames();
  for (const std::string& name : o.only)
    if (std::find(known.begin(), known.end(), name) == known.end())
      throw std::runtime_error("--only: \"" + name + "\" is not an asset name");
  return o;
}

// A sound's intermediate files are only kept when making it failed.
void removeWorkFiles(const std::string& stem) {
  // The error_code overload keeps fs::remove from throwing, so a failed clean-up does not fail a
  // sound that was made.
  std::error_code ignored;
  for (const char* ext : {".txt", ".raw.wav", ".wav"}) fs::remove(stem + ext, ignored);
}

// Queues the sounds, then runs them on workers while the calling thread draws. The drawing density
// and pictureFolder_ change during that time, so sound jobs must not depend on them; they use
// path() and work(), which read only the options.
class Generator {
 public:
  explicit Generator(Options o) : o_(std::move(o)) {}

  void run() {
    fs::create_directories(o_.out);
    fs::create_directories(o_.work);
    queueSounds();
    // Sounds are made on worker threads (they mostly wait for the
    // encoders) while this thread draws the pictures.
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    // An exception leaving a thread's function would end the process, so it is carried out here.
    // It is read only after join, when the thread can no longer write it.
    std::exception_ptr soundError;
    std::thread sounds([&] {
      try {
        sounds_.runAll(threads);
      } catch (...) {
        soundError = std::current_exception();
      }
    });
    try {
      // Density and folder must change together before each pass: the first decides how canvases
      // are drawn, the second where picturePath sends them.
      for (int density : pictureDensities()) {
        setDrawingDensity(density);
        pictureFolder_ = (fs::path(o_.out) / pictureSetFolder(density)).string();
        fs::create_directories(pictureFolder_);
        drawPictures();
      }
      // Back to one pixel a unit, so that the contact sheet is not drawn at the last set's
      // density.
      setDrawingDensity(1);
      pictureFolder_ = o_.out;
      if (wanted(fontName())) installFont(o_.out);
      if (wanted(noticeName())) writeNotice(path(noticeName()));
      if (!o_.contactSheet.empty() && o_.only.empty()) writeContactSheet(o_.contactSheet);
    } catch (...) {
      // Destroying a thread that is still joinable terminates the program, so the sounds must
      // finish before the exception travels on. The picture error is then the one reported, even
      // if a sound failed too.
      sounds.join();
      throw;
    }
    sounds.join();
    if (soundError) std::rethrow_exception(soundError);
    // A run limited by --only leaves files out on purpose, so completeness is checked only for a
    // full run.
    if (o_.only.empty()) checkComplete();
  }

 private:
  bool wanted(const std::string& name) const { return o_.only.empty() || o_.only.count(name) > 0; }
  std::string path(const std::string& name) const { return (fs::path(o_.out) / name).string(); }
  std::string work(const std::string& name) const { return (fs::path(o_.work) / name).string(); }

  // Where a picture of the set being drawn goes.
  std::string picturePath(const std::string& name) const { return (fs::path(pictureFolder_) / name).string(); }
  bool baseSet() const { return drawingDensity() == 1; }

  void save(const std::string& name, const Canvas& c) {
    if (wanted(name)) c.savePng(picturePath(name));
  }

  // The job runs after this function has returned, so file and text are copied into it. The
  // language is captured by reference and must outlive the queue.
  void queueSpeech(const std::string& file, const std::string& text, const zuka::Language& language) {
    if (!wanted(file)) return;
    sounds_.add(file, [this, file, text, &language] {
      const std::string stem = work(file);
      // 22.05 kHz mono speech is clear at 48 kbit/s.
      encodeMp3AtLoudness(speak(text, language, stem), path(file), stem, 48, loudness::kSpeech,
                          LoudnessMeasure::Integrated);
      removeWorkFiles(stem);
    });
  }

  // Only adds jobs; run() starts them afterwards. Card and praise numbers count from 1, hence the
  // n - 1 when indexing the praise words.
  void queueSounds() {
    for (const Theme& theme : themes())
      for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
        for (const zuka::Language& l : zuka::languages())
          queueSpeech(cardSoundName(theme, n, l), cardName(theme, n, l), l);
    for (int n = 1; n <= static_cast<int>(zuka::kPraiseWords); ++n)
      for (const zuka::Language& l : zuka::languages())
        queueSpeech(praiseSoundName(n, l), l.praiseWords[static_cast<std::size_t>(n) - 1], l);
    std::vector<std::string> synthesised = effectSoundNames();
    synthesised.push_back(menuMusicName());
    for (const std::string& file : synthesised) {
      if (!wanted(file)) continue;
      sounds_.add(file, [this, file] {
        // Music is levelled by its loudness over the whole track, an effect by its loudest moment,
        // since an average would say little about a short sound.
        const bool music = file == menuMusicName();
        encodeMp3AtLoudness(synthesise(file), path(file), work(file), 112, music ? loudness::kMusic : loudness::kEffect,
                            music ? LoudnessMeasure::Integrated : LoudnessMeasure::MaxMomentary);
        removeWorkFiles(work(file));
      });
    }
  }

  // Runs once for each density. Each picture is tested with wanted() before it is drawn, because
  // save() would discard an unwanted one only after the work was done.
  void drawPictures() {
    // Themes are passed to the drawing functions counted from 0, but cards and card backs from 1.
    for (int t = 0; t < static_cast<int>(themes().size()); ++t) {
      const Theme& theme = themes()[static_cast<std::size_t>(t)];
      for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) {
        const std::string name = cardPictureName(theme, n);
        if (!wanted(name)) continue;
        Canvas c(sizes::cardPicture.w, sizes::cardPicture.h);
        drawCardPicture(c, t, n);
        save(name, c);
      }
      if (wanted(theme.faceBackground)) {
        Canvas c(sizes::card.w, sizes::card.h);
        drawFaceBackground(c, t);
        save(theme.faceBackground, c);
      }
    }
    for (int b = 1; b <= static_cast<int>(cardBackNames().size()); ++b) {
      if (!wanted(cardBackNames()[static_cast<std::size_t>(b) - 1])) continue;
      Canvas c(sizes::card.w, sizes::card.h);
      drawCardBack(c, b);
      save(cardBackNames()[static_cast<std::size_t>(b) - 1], c);
    }
    for (int pairs : pairsChoices())
      if (wanted(pairsLabelName(pairs))) save(pairsLabelName(pairs), *makePairsLabel(pairs));
    // Application icons are made in the base set only, so the denser folders have none.
    for (const std::string& name : interfacePictureNames())
      if (wanted(name) && (baseSet() || !isApplicationIcon(name))) save(name, *makeInterfacePicture(name));

    // Owns the canvases: the lists below hold plain pointers into it, so it must live until every
    // sheet is packed. A recipe naming an unknown frame makes at() throw.
    const auto frames = makeSheetFrames();
    for (const SheetRecipe& sheet : sheets()) {
      // Asking for either file of a sheet makes both, since the description is only valid for the
      // packing it came from.
      if (!wanted(sheet.plist) && !wanted(sheet.texture)) continue;
      std::vector<std::pair<std::string, const Canvas*>> list;
      for (const std::string& f : sheet.frames) list.emplace_back(f, frames.at(f).get());
      const PackedSheet packed = packSheet(sheet.texture, list);
      // Written directly and not through save(), which would skip the texture when --only names
      // just the .plist.
      packed.texture->savePng(picturePath(sheet.texture));
      // The description is in units and serves every density, so it is written once, in the output
      // folder itself.
      if (!baseSet()) continue;
      std::ofstream plist(path(sheet.plist), std::ios::binary);
      plist << writePlist(packed.description);
      if (!plist) throw std::runtime_error("cannot write " + path(sheet.plist));
    }
  }

  // Gathers every missing name before throwing, so one run shows the whole list. The shipped names
  // are looked up in the output folder, the set pictures again in each density's folder.
  void checkComplete() const {
    std::string missing;
    for (const std::string& name : shippedNames())
      if (!fs::exists(path(name))) missing += " \"" + name + "\"";
    for (int density : pictureDensities())
      for (const std::string& name : setPictureNames()) {
        const fs::path file = fs::path(o_.out) / pictureSetFolder(density) / name;
        if (!fs::exists(file)) missing += " \"" + file.string() + "\"";
      }
    if (!missing.empty()) throw std::runtime_error("not generated:" + missing);
  }

  Options o_;
  // Folder of the set being drawn; run() sets it before each drawPictures() call.
  std::string pictureFolder_;
  JobRunner sounds_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto start = std::chrono::steady_clock::now();
    // Parsing happens inside the try, so a bad argument is also printed as one line and ends with
    // exit code 1.
    Generator(parse(argc, argv)).run();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "zuka_assetgen: done in " << s << " s\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "zuka_assetgen: " << e.what() << '\n';
    return 1;
  }
}
