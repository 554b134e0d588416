// An offline recogniser hears the English recordings as the words they stand for.
// PocketSphinx with its US English model is held to the game's own word list (every
// English name and praise word, one phrase each), so it has to tell "three" from
// "tree" and "milk" from "nail", as a child matching the word to the picture does.
// There is no offline recogniser for Polish in Debian; the Polish voice is not measured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "Catalog.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

namespace fs = std::filesystem;

struct Recording {
  std::string file;
  std::string phrase;  // as the recogniser's dictionary spells it
};

// Lower case, letters and apostrophes only, words one space apart: "Great job!" is "great job".
std::string phraseOf(const std::string& text) {
  std::string out;
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u) || c == '\'')
      out += static_cast<char>(std::tolower(u));
    else if (c == ' ' && !out.empty() && out.back() != ' ')
      out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<Recording> englishRecordings() {
  std::vector<Recording> all;
  const zuka::Language& english = zuka::englishLanguage();
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      all.push_back({cardSoundName(theme, n, english), phraseOf(cardName(theme, n, english))});
  for (int n = 1; n <= static_cast<int>(zuka::kPraiseWords); ++n)
    all.push_back({praiseSoundName(n, english), phraseOf(english.praiseWords[static_cast<std::size_t>(n) - 1])});
  return all;
}

std::string trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

// What the recogniser hears in `mp3`. The file is decoded to the model's 16 kHz and
// brought to peaks of -16 dBFS, the level of the synthesiser's own output: at the
// level the game plays its words, this recogniser mishears even clean speech.
std::string recognise(const std::string& mp3, const fs::path& grammar, const fs::path& scratch) {
  const std::string stem = (scratch / fs::path(mp3).stem()).string();
  if (test::run(std::string("'") + ZUKA_TEST_SOX + "' -q -D '" + test::assetPath(mp3) + "' -r 16000 -c 1 -b 16 '" +
                stem + ".wav' gain -n -16") != 0)
    return "(does not decode)";
  const std::string model = ZUKA_TEST_SPHINX_MODEL;
  if (test::run(std::string("'") + ZUKA_TEST_POCKETSPHINX + "' -hmm '" + model + "/en-us' -dict '" + model +
                "/cmudict-en-us.dict' -jsgf '" + grammar.string() + "' -infile '" + stem +
                ".wav' -logfn /dev/null > '" + stem + ".txt'") != 0)
    return "(the recogniser failed)";
  return trimmed(test::readFile(stem + ".txt"));
}

// The English voice slowed down throughout was heard right in 115 of the 123 recordings
// this way, at its own pace throughout in 117, and with its shortest words at its own
// pace and the rest a little slower in 119.
TEST(SpeechRecognition, AnOfflineRecogniserHearsTheEnglishWords) {
  constexpr int kLeastHeard = 118;
  const std::vector<Recording> recordings = englishRecordings();
  const fs::path scratch = fs::temp_directory_path() / ("zuka-assets-recognition-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  std::set<std::string> phrases;
  for (const Recording& r : recordings) phrases.insert(r.phrase);
  const fs::path grammar = scratch / "names.gram";
  {
    std::ofstream g(grammar);
    g << "#JSGF V1.0;\ngrammar names;\npublic <name> = ";
    for (auto it = phrases.begin(); it != phrases.end(); ++it) g << (it == phrases.begin() ? "" : " | ") << *it;
    g << " ;\n";
  }

  // The recogniser takes a few tenths of a second a word: several words at once.
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::future<std::vector<std::string>>> parts;
  for (std::size_t w = 0; w < workers; ++w)
    parts.push_back(std::async(std::launch::async, [&, w] {
      std::vector<std::string> heard;
      for (std::size_t i = w; i < recordings.size(); i += workers)
        heard.push_back(recognise(recordings[i].file, grammar, scratch));
      return heard;
    }));
  int right = 0;
  std::string misheard;
  for (std::size_t w = 0; w < workers; ++w) {
    const std::vector<std::string> heard = parts[w].get();
    for (std::size_t k = 0; k < heard.size(); ++k) {
      const Recording& r = recordings[w + k * workers];
      if (heard[k] == r.phrase)
        ++right;
      else
        misheard += "\n  " + r.file + " \"" + r.phrase + "\" heard as \"" + heard[k] + "\"";
    }
  }
  EXPECT_GE(right, kLeastHeard) << right << " of " << recordings.size() << " heard right; misheard:" << misheard;
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace zuka::assets
