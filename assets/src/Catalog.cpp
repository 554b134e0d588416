#include "Catalog.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "cards/Theme.h"

namespace zuka::assets {

namespace {

// A theme's row of the game's own table.
const zuka::Theme& game(std::size_t theme) { return zuka::themes()[theme]; }
const zuka::Theme& game(const Theme& theme) {
  for (const zuka::Theme& t : zuka::themes())
    if (theme.filePrefix == t.filePrefix) return t;
  throw std::logic_error("no theme of the game's table has the prefix " + theme.filePrefix);
}

// Each object's names come from the game's own table; only how its picture is made is
// the generator's.
std::vector<CardName> named(std::size_t theme, const std::vector<std::string>& pictures) {
  const std::string which = "theme " + std::to_string(theme) + " (" + game(theme).filePrefix + ")";
  if (static_cast<int>(pictures.size()) != game(theme).objects())
    throw std::logic_error("the art row of " + which + " has " + std::to_string(pictures.size()) + " pictures for " +
                           std::to_string(game(theme).objects()) + " objects");
  std::vector<CardName> out;
  for (int n = 1; n <= game(theme).objects(); ++n) {
    const zuka::ObjectName& name = *game(theme).objectName(n);
    out.push_back({std::string(name.polish), std::string(name.english), pictures[static_cast<std::size_t>(n - 1)]});
  }
  return out;
}

std::vector<Theme> buildThemes() {
  const std::size_t count = zuka::themes().size();
  if (themeArt().size() != count)
    throw std::logic_error("the game has " + std::to_string(count) + " themes and the generator draws " +
                           std::to_string(themeArt().size()) +
                           ": every theme of cards/Theme.cpp needs its art row "
                           "in themeArt(), in the same order");
  std::vector<Theme> t;
  for (std::size_t i = 0; i < count; ++i) {
    const zuka::Theme& g = game(i);
    const ThemeArt& art = themeArt()[i];
    t.push_back({g.filePrefix, g.faceBackground, g.cardBack, g.menuPicture, g.colour, art.button, art.vectorPictures,
                 named(i, art.pictures)});
  }
  return t;
}

}  // namespace

std::string flagEmoji(const char* countryCode) {
  std::string out;
  for (int i = 0; i < 2; ++i) {
    const char32_t cp = U'\U0001F1E6' + static_cast<char32_t>(countryCode[i] - 'A');
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

const std::vector<ThemeArt>& themeArt() {
  static const std::vector<ThemeArt> rows = {
      {// nature
       {{"\U0001F333", true, 0, 0, 78, 0}},
       true,
       {
           "",            // dog's paw print: one big print, drawn
           "\U0001F333",  // tree
           "\U0001F430",  // rabbit
           "\U0001F426",  // bird
           "\U0001F431",  // cat
           "\U0001F436",  // dog
           "\U0001F41F",  // fish
           "\U0001F422",  // turtle
           "\U0001F981",  // lion
           "\U0001F41B",  // caterpillar
           "\U0001F98B",  // butterfly
           "",            // Teddy bear: the vector set has none, drawn
           "\U0001F41E",  // ladybug
           "\U0001F337",  // flower
           "\U0001F95A",  // egg
           "\U0001F42D",  // mouse
           "\U0001F989",  // owl
           "\U0001F41D",  // bee
           "\U0001F335",  // cactus
           "\U0001F419",  // octopus
           "\u2600",      // sun
           "\U0001F4A7",  // water droplet
           "\U0001F40C",  // snail
           "\U0001F308",  // rainbow
           "\U0001F438",  // frog, past the name table: the catalogue's last card
       }},
      // Numerals, shapes and signs are all drawn by CardArt in one style.
      {// numbers
       {{"1", false, -28, 4, 50, 0xFFEB3B}, {"2", false, 0, -8, 50, 0xFF7043}, {"3", false, 28, 4, 50, 0x66BB6A}},
       true,
       {
           "",  // heart
           "",  // hexagon
           "",  // rectangle
           "",  // nine
           "",  // eight
           "",  // zero
           "",  // ten
           "",  // seven
           "",  // six
           "",  // five
           "",  // four
           "",  // three
           "",  // two
           "",  // one
           "",  // oval
           "",  // circle
           "",  // triangle
           "",  // star
           "",  // pentagon
           "",  // multiplication sign
           "",  // percent
           "",  // equal sign
           "",  // minus sign
           "",  // plus sign
       }},
      // The vector set is older than the cupcake, bell pepper, juice box and sandwich: drawn.
      {// food
       {{"\U0001F34E", true, 0, 0, 76, 0}},
       true,
       {
           // Green: the red apple had the tomato's colour and nearly its outline.
           "\U0001F34F",  // apple
           "\U0001F350",  // pear
           "",            // muffin
           "\U0001F9C0",  // cheese
           "\U0001F35F",  // french fries
           "\U0001F372",  // soup
           "",            // bell pepper
           "\U0001F954",  // potato
           "\U0001F352",  // cherry
           "\U0001F34B",  // lemon
           "\U0001F36C",  // candy
           "\U0001F366",  // ice cream
           "\U0001F36D",  // lollipop
           "\U0001F356",  // meat
           "\U0001F345",  // tomato
           "\U0001F373",  // egg
           "\U0001F952",  // cucumber
           "\U0001F36B",  // chocolate
                          // The emoji set has a hot dog but no plain sausage: drawn.
           "",            // sausage
                          // The emoji's slice cuts straight through its pepperoni: drawn.
           "",            // pizza
           "",            // juice
           "\U0001F95B",  // milk
           "\U0001F34C",  // banana
           "",            // sandwich
           "\u2615",      // coffee
       }},
      // The emoji sets have one kind of screwdriver and lack nail, screw, nut,
      // tape measure, spirit level, pliers, pincers and roller: those are drawn
      // so that look-alikes differ at a glance; so are the bucket, ladder and saw,
      // which the vector set lacks.
      {// mechanics
       {{"\U0001F527", true, 0, 0, 76, 0}},
       true,
       {
           "",            // Phillips screwdriver
           "",            // flat screwdriver
           "\U0001F527",  // wrench
           "\U0001F528",  // hammer
           "",            // nail
           "",            // nut
           "",            // screw
           "",            // tape
           "\U0001F526",  // torch
           "",            // spirit level
           "",            // pliers
           "",            // pincers
           "\U0001F52A",  // knife
           "",            // bucket
           "",            // paint roller
           "\U0001F58C",  // brush
           "",            // ladder
           "",            // saw
       }},
      // Flags keep the colour font's pictures.
      {// flags
       {{flagEmoji("GB"), true, -12, -14, 62, 0}, {flagEmoji("PL"), true, 12, 16, 62, 0}},
       false,
       {
           flagEmoji("PL"),  // Poland
           flagEmoji("DE"),  // Germany
           flagEmoji("FR"),  // France
           flagEmoji("IT"),  // Italy
           flagEmoji("ES"),  // Spain
           flagEmoji("PT"),  // Portugal
           flagEmoji("GB"),  // Great Britain
           flagEmoji("SE"),  // Sweden
           flagEmoji("RU"),  // Russia
           flagEmoji("GR"),  // Greece
           flagEmoji("US"),  // USA
           flagEmoji("MX"),  // Mexico
           flagEmoji("CA"),  // Canada
           flagEmoji("BR"),  // Brazil
           flagEmoji("CN"),  // China
           flagEmoji("IN"),  // India
           flagEmoji("AU"),  // Australia
           flagEmoji("EG"),  // Egypt
           flagEmoji("CH"),  // Switzerland
           flagEmoji("AR"),  // Argentina
           flagEmoji("IE"),  // Ireland
           flagEmoji("SA"),  // Saudi Arabia
           flagEmoji("JP"),  // Japan
           flagEmoji("KR"),  // South Korea
           flagEmoji("UA"),  // Ukraine
       }},
  };
  return rows;
}

const std::vector<Theme>& themes() {
  static const std::vector<Theme> table = buildThemes();
  return table;
}

const std::vector<SheetRecipe>& sheets() {
  static const std::vector<SheetRecipe> s = {
      {"utils.plist", "utils.png", {"dzwiek.png", "muzyka.png"}},
      {"main_anim_1-medium.plist",
       "main_anim_1-medium.png",
       {"star.png", "anim_pilka.png", "anim_t.png", "anim_o.png", "anim_v.png", "anim_i.png", "anim_m.png",
        "anim_e.png", "anim_k.png"}},
  };
  return s;
}

std::string cardPictureName(const Theme& theme, int cardNumber) {
  return theme.filePrefix + std::to_string(cardNumber) + ".png";
}

std::string cardName(const Theme& theme, int cardNumber, const zuka::Language& language) {
  return std::string(game(theme).objectName(cardNumber)->*language.objectName);
}

std::string cardSoundName(const Theme& theme, int cardNumber, const zuka::Language& language) {
  return theme.filePrefix + std::to_string(cardNumber) + language.suffix + ".mp3";
}

std::string praiseSoundName(int number, const zuka::Language& language) {
  return "good" + std::to_string(number) + language.suffix + ".mp3";
}

std::string pairsLabelName(int pairs) { return std::to_string(pairs) + "par.png"; }

std::string appIconName(int pixels) { return "zuka-icon-" + std::to_string(pixels) + ".png"; }

const std::vector<int>& pairsChoices() {
  static const std::vector<int> v = {2, 4, 6, 8, 10, 12, 14, 16, 18};
  return v;
}

const std::vector<std::string>& cardBackNames() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> backs;
    for (const zuka::Theme& t : zuka::themes())
      if (std::find(backs.begin(), backs.end(), t.cardBack) == backs.end()) backs.push_back(t.cardBack);
    return backs;
  }();
  return v;
}

const std::vector<std::string>& interfacePictureNames() {
  static const std::vector<std::string> v = {
      // game scene and rewards
      "btn_back.png",
      "tlo_menu_b_krecone.png",
      "star.png",
      "gwiazda1.png",
      "gwiazda2.png",
      "gwiazda_3oko.png",
      "usta1.png",
      // main menu and its strips
      "btn_setting.png",
      "play.png",
      "wybor_il_par.png",
      "wybor_poziomu.png",
      "wybor_swiata.png",
      // (each theme's button, from the game's table of themes, comes last)
      // menu title
      "MENU_Z.png",
      "MENU_U.png",
      "MENU_K.png",
      "MENU_A.png",
      "MENU_TYL_KARTY.png",
      // (the title's word in each language, from the game's table of languages, too)
      "MENU_GWIAZDA.png",
      "nic.png",
      // the application's icon at the sizes of Sizes.h: the icon theme's, and the web
      // page's two
      "zuka-icon-16.png",
      "zuka-icon-32.png",
      "zuka-icon-48.png",
      "zuka-icon-64.png",
      "zuka-icon-128.png",
      "zuka-icon-192.png",
      "zuka-icon-256.png",
      "zuka-icon-512.png",
      // rate-us popup and hold gates
      "popup_v1.png",
      "rateusstar.png",
      "rateustext.png",
      "rateus.png",
      "x_v1.png",
      "hold for 2 sec.png",
      "czasomierz_obwodka.png",
      "czasomierz_wypelnienie.png",
      // settings
      "langEnglish.png",
      "langPolish.png",
      "are_You_sure_V.png",
      "suwaki_dzwiekow_1.png",
      "galka_glosnosci.png",
      "usta_language.png",
      "usta_language_krzyzyk.png",
      "privacy_policy.png",
      "AppStore_icon_1.png",
      "AppStore_icon_2.png",
      "AppStore_icon_3.png",
      "AppStore_icon_4.png",
  };
  static const std::vector<std::string> all = [] {
    std::vector<std::string> names = v;
    for (const zuka::Theme& t : zuka::themes()) names.push_back(t.menuPicture);
    for (const zuka::Language& l : zuka::languages()) names.push_back(zuka::kidsPicture(l));
    return names;
  }();
  return all;
}

const std::vector<std::string>& effectSoundNames() {
  static const std::vector<std::string> v = {"click_fingers.mp3", "common_menu_click.mp3", "card_flick.mp3",
                                             "starAppears.mp3",   "starLaugh.mp3",         "tovimek_czolowka.mp3"};
  return v;
}

const std::string& menuMusicName() {
  static const std::string n = "blues_tovimek2long.mp3";
  return n;
}

const std::string& fontName() {
  static const std::string n = "alamakota.ttf";
  return n;
}

const std::string& noticeName() {
  static const std::string n = "NOTICE";
  return n;
}

const std::vector<std::string>& interfaceTexts() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> texts = {"0123456789", "Sample Text"};
    for (const zuka::Language& l : zuka::languages()) {
      // The HUD's formats without their number, which the digits above cover.
      for (const char* format : {l.movesFormat, l.timeFormat}) texts.push_back(zuka::hudText(format, 0));
      for (const char* text : {l.languageLabel, l.musicLabel, l.voiceLabel, l.panelTitle, l.otherGamesLink})
        texts.emplace_back(text);
      // The store the game was made for names the link by default.
      texts.push_back(zuka::storeLink(l, "Google Play"));
      for (const char* name : l.languageNames) texts.emplace_back(name);
    }
    return texts;
  }();
  return v;
}

std::vector<std::string> allShownTexts() {
  std::vector<std::string> out = interfaceTexts();
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      for (const zuka::Language& l : zuka::languages()) out.push_back(cardName(theme, n, l));
  return out;
}

std::vector<std::string> shippedNames() {
  std::vector<std::string> out;
  for (const Theme& theme : themes()) {
    out.push_back(theme.faceBackground);
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) {
      out.push_back(cardPictureName(theme, n));
      for (const zuka::Language& l : zuka::languages()) out.push_back(cardSoundName(theme, n, l));
    }
  }
  for (const std::string& back : cardBackNames()) out.push_back(back);
  for (int pairs : pairsChoices()) out.push_back(pairsLabelName(pairs));
  for (const std::string& name : interfacePictureNames()) out.push_back(name);
  for (const SheetRecipe& sheet : sheets()) {
    out.push_back(sheet.plist);
    out.push_back(sheet.texture);
  }
  for (int n = 1; n <= static_cast<int>(zuka::kPraiseWords); ++n)
    for (const zuka::Language& l : zuka::languages()) out.push_back(praiseSoundName(n, l));
  for (const std::string& name : effectSoundNames()) out.push_back(name);
  out.push_back(menuMusicName());
  out.push_back(fontName());
  out.push_back(noticeName());

  std::set<std::string> seen;
  for (const std::string& name : out)
    if (!seen.insert(name).second) throw std::logic_error("asset listed twice: " + name);
  return out;
}

bool isApplicationIcon(const std::string& name) { return name.rfind("zuka-icon", 0) == 0; }

const std::vector<int>& pictureDensities() {
  static const std::vector<int> v = {1, 2, 3};
  return v;
}

std::string pictureSetFolder(int density) { return density == 1 ? "" : std::to_string(density) + "x"; }

std::vector<std::string> setPictureNames() {
  std::vector<std::string> out;
  for (const std::string& name : shippedNames())
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 && !isApplicationIcon(name))
      out.push_back(name);
  return out;
}

}  // namespace zuka::assets
