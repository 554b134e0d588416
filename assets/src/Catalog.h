#pragma once
// The one list of what the generator makes: the five card themes with the
// name of every object in every language, the sprite sheets and their frames,
// every other picture and sound, and the texts the game shows. The languages,
// their texts, praise words and voices are the game's table (globals/Language.h). The generator makes exactly these
// files and the tests check the folder against the same tables.

#include <string>
#include <vector>

#include "globals/Language.h"

namespace zuka::assets {

// One object of a theme: its names and how its picture is made. An empty
// `emoji` means the picture is drawn by our own code (see CardArt).
struct CardName {
  std::string polish;
  std::string english;
  std::string emoji;
};

// One mark on a theme's menu button, centred `dx`, `dy` from the button's centre: an
// emoji sequence of `size`, or a text in the game's font of `size`, filled with `fill`
// (0xRRGGBB) and outlined in ink.
struct ButtonMark {
  std::string text;
  bool emoji = true;
  double dx = 0, dy = 0, size = 0;
  unsigned fill = 0;
  bool operator==(const ButtonMark&) const = default;
};

// How the generator draws a theme: its own row beside the game's row of the same place
// (cards/Theme.cpp), which says what the theme is called, named and coloured.
struct ThemeArt {
  // The menu button's marks, drawn in order on a plate of the theme's colour.
  std::vector<ButtonMark> button;
  // Vector artwork where the set has the object; false keeps the colour font's pictures,
  // whose likeness is weighed on their own (the flags).
  bool vectorPictures = true;
  // Per object in card order: an emoji sequence, or empty where CardArt draws it.
  std::vector<std::string> pictures;
};

// The art rows, in the order of the game's themes.
const std::vector<ThemeArt>& themeArt();

// A theme of the game's table joined to its art row.
struct Theme {
  std::string filePrefix;      // "nature" -> "nature7.png", "nature7PL.mp3"
  std::string faceBackground;  // "tlo_karty_nature.png"
  std::string cardBack;        // "tyl_karty1.png"
  std::string menuPicture;     // "sw_nature.png"
  unsigned colour = 0;         // 0xRRGGBB of the face's border and the button's plate
  std::vector<ButtonMark> button;
  bool vectorPictures = true;
  std::vector<CardName> cards;  // card number N is cards[N - 1]
};

// A sprite sheet's recipe: the files it is made into and the frames it holds.
struct SheetRecipe {
  std::string plist;                // "utils.plist"
  std::string texture;              // "utils.png"
  std::vector<std::string> frames;  // frame names the game looks up
};

// Throws std::logic_error, naming the theme, where the game's table and the art rows
// disagree (a theme without its art row, an object without its picture).
const std::vector<Theme>& themes();
// The emoji sequence of a country's flag ("PL" -> two regional indicators),
// which the emoji font shapes into the flag.
std::string flagEmoji(const char* countryCode);
const std::vector<SheetRecipe>& sheets();

std::string cardPictureName(const Theme& theme, int cardNumber);
// The name of card `cardNumber` in `language`, as the game's table has it.
std::string cardName(const Theme& theme, int cardNumber, const zuka::Language& language);
// Recordings carry their language's suffix: "PL" for Polish, none for English.
std::string cardSoundName(const Theme& theme, int cardNumber, const zuka::Language& language);
// Praise word `number`, 1 to zuka::kPraiseWords.
std::string praiseSoundName(int number, const zuka::Language& language);
std::string pairsLabelName(int pairs);  // "12par.png"
std::string appIconName(int pixels);    // "zuka-icon-128.png"

const std::vector<int>& pairsChoices();  // 2, 4, ..., 18
const std::vector<std::string>& cardBackNames();
// Pictures other than cards, backs, faces, pairs labels and sheet frames.
const std::vector<std::string>& interfacePictureNames();
const std::vector<std::string>& effectSoundNames();
const std::string& menuMusicName();
const std::string& fontName();
const std::string& noticeName();

// Texts the game shows besides the object names (labels, settings, menus).
const std::vector<std::string>& interfaceTexts();
// Every text the game can show: object names in both languages plus the
// interface texts.
std::vector<std::string> allShownTexts();

// Every file of the shipped folder, each once.
std::vector<std::string> shippedNames();

// The application's own icons (the desktop's and the web page's), which the game
// never draws: made once, at their own pixel sizes.
bool isApplicationIcon(const std::string& name);
// The densities every picture the game draws is made at, in pixels per design unit:
// 1 (the folder itself), 2 and 3 (in its subfolders, named by pictureSetFolder).
const std::vector<int>& pictureDensities();
// "" for 1, else "2x" or "3x": the engine looks for a set by this name.
std::string pictureSetFolder(int density);
// The pictures of a set, each once: every shipped PNG but the application icons,
// under the same name at each density.
std::vector<std::string> setPictureNames();

}  // namespace zuka::assets
