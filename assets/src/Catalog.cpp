#include "Catalog.h"

#include <set>
#include <stdexcept>

namespace zuka::assets {

namespace {

std::vector<Theme> buildThemes() {
  std::vector<Theme> t;
  t.push_back({"nature",
               "tlo_karty_nature.png",
               "tyl_karty1.png",
               {
                   {"trop psa", "dog's paw print", "\U0001F43E"},
                   {"drzewo", "tree", "\U0001F333"},
                   {"królik", "rabbit", "\U0001F430"},
                   {"ptak", "bird", "\U0001F426"},
                   {"kot", "cat", "\U0001F431"},
                   {"pies", "dog", "\U0001F436"},
                   {"ryba", "fish", "\U0001F41F"},
                   {"żółw", "turtle", "\U0001F422"},
                   {"lew", "lion", "\U0001F981"},
                   {"gąsiennica", "caterpillar", "\U0001F41B"},
                   {"motyl", "butterfly", "\U0001F98B"},
                   {"miś", "Teddy bear", "\U0001F9F8"},
                   {"biedronka", "ladybug", "\U0001F41E"},
                   {"kwiatek", "flower", "\U0001F337"},
                   {"jajko", "egg", "\U0001F95A"},
                   {"mysz", "mouse", "\U0001F42D"},
                   {"sowa", "owl", "\U0001F989"},
                   {"pszczoła", "bee", "\U0001F41D"},
                   {"kaktus", "cactus", "\U0001F335"},
                   {"ośmiornica", "octopus", "\U0001F419"},
                   {"słońce", "sun", "\u2600"},
                   {"kropla wody", "water droplet", "\U0001F4A7"},
                   {"ślimak", "snail", "\U0001F40C"},
                   {"tęcza", "rainbow", "\U0001F308"},
                   // The catalogue holds one object more than the name table; the frog
                   // completes it so that the card has a picture, a name and a voice.
                   {"żaba", "frog", "\U0001F438"},
               }});
  // Numerals, shapes and signs are all drawn by CardArt in one style.
  t.push_back({"numbers",
               "tlo_karty_numbers.png",
               "tyl_karty2.png",
               {
                   {"serce", "heart", ""},
                   {"sześciokąt", "hexagon", ""},
                   {"prostokąt", "rectangle", ""},
                   {"dziewięć", "nine", ""},
                   {"osiem", "eight", ""},
                   {"zero", "zero", ""},
                   {"dziesięć", "ten", ""},
                   {"siedem", "seven", ""},
                   {"sześć", "six", ""},
                   {"pięć", "five", ""},
                   {"cztery", "four", ""},
                   {"trzy", "three", ""},
                   {"dwa", "two", ""},
                   {"jeden", "one", ""},
                   {"owal", "oval", ""},
                   {"koło", "circle", ""},
                   {"trójkąt", "triangle", ""},
                   {"gwiazda", "star", ""},
                   {"pięciokąt", "pentagon", ""},
                   {"znak mnożenia", "multiplication sign", ""},
                   {"procent", "percent", ""},
                   {"znak równośći", "equal sign", ""},
                   {"znak odejmowania", "minus sign", ""},
                   {"znak dodawania", "plus sign", ""},
               }});
  t.push_back({"food",
               "tlo_karty_food.png",
               "tyl_karty3.png",
               {
                   {"jabłko", "apple", "\U0001F34E"},
                   {"gruszka", "pear", "\U0001F350"},
                   {"babeczka", "muffin", "\U0001F9C1"},
                   {"ser", "cheese", "\U0001F9C0"},
                   {"frytki", "french fries", "\U0001F35F"},
                   {"zupa", "soup", "\U0001F372"},
                   {"papryka", "bell pepper", "\U0001FAD1"},
                   {"ziemniak", "potato", "\U0001F954"},
                   {"wiśnie", "cherry", "\U0001F352"},
                   {"cytryna", "lemon", "\U0001F34B"},
                   {"cukierek", "candy", "\U0001F36C"},
                   {"lody", "ice cream", "\U0001F366"},
                   {"lizak", "lollipop", "\U0001F36D"},
                   {"mięso", "meat", "\U0001F356"},
                   {"pomidor", "tomato", "\U0001F345"},
                   {"jajko", "egg", "\U0001F373"},
                   {"ogórek", "cucumber", "\U0001F952"},
                   {"czekolada", "chocolate", "\U0001F36B"},
                   // The emoji set has a hot dog but no plain sausage: drawn.
                   {"kiełbasa", "sassuage", ""},
                   {"pizza", "pizza", "\U0001F355"},
                   {"sok", "juice", "\U0001F9C3"},
                   {"mleko", "milk", "\U0001F95B"},
                   {"banan", "banana", "\U0001F34C"},
                   {"kanapka", "sandwich", "\U0001F96A"},
                   {"kawa", "coffe", "\u2615"},
               }});
  // The emoji set has one kind of screwdriver and lacks nail, screw, nut,
  // tape measure, spirit level, pliers, pincers and roller: those are drawn
  // so that look-alikes differ at a glance.
  t.push_back({"mechanics",
               "tlo_karty_mechanics.png",
               "tyl_karty4.png",
               {
                   {"śrubokręt krzyżakowy", "philips screwdriver", ""},
                   {"śrubokręt płaski", "flat screwdriver", ""},
                   {"klucz francuski", "wrench", "\U0001F527"},
                   {"młotek", "hammer", "\U0001F528"},
                   {"gwóźdź", "nail", ""},
                   {"nakrętka", "nut", ""},
                   {"śruba", "screw", ""},
                   {"miarka", "tape", ""},
                   {"latarka", "torch", "\U0001F526"},
                   {"poziomica", "spirit level", ""},
                   {"kombinerki", "pliers", ""},
                   {"obcęgi", "pincers", ""},
                   {"nóż", "knife", "\U0001F52A"},
                   {"wiadro", "bucket", "\U0001FAA3"},
                   {"wałek", "paint roller", ""},
                   {"pędzel", "brush", "\U0001F58C"},
                   {"drabina", "ladder", "\U0001FA9C"},
                   {"piła", "saw", "\U0001FA9A"},
               }});
  t.push_back({"flags",
               "tlo_karty_flagi.png",
               "tyl_karty3.png",
               {
                   {"Polska", "Poland", flagEmoji("PL")},
                   {"Niemcy", "Germany", flagEmoji("DE")},
                   {"Francja", "France", flagEmoji("FR")},
                   {"Włochy", "Italy", flagEmoji("IT")},
                   {"Hiszpania", "Spain", flagEmoji("ES")},
                   {"Portugalia", "Portugal", flagEmoji("PT")},
                   {"Wielka Brytania", "Great Britain", flagEmoji("GB")},
                   {"Szwecja", "Sweden", flagEmoji("SE")},
                   {"Rosja", "Russia", flagEmoji("RU")},
                   {"Grecja", "Greece", flagEmoji("GR")},
                   {"Stany Zjednoczone", "USA", flagEmoji("US")},
                   {"Meksyk", "Mexico", flagEmoji("MX")},
                   {"Kanada", "Canada", flagEmoji("CA")},
                   {"Brazylia", "Brazil", flagEmoji("BR")},
                   {"Chiny", "China", flagEmoji("CN")},
                   {"Indie", "India", flagEmoji("IN")},
                   {"Australia", "Australia", flagEmoji("AU")},
                   {"Egipt", "Egypt", flagEmoji("EG")},
                   {"Szwajcaria", "Switzerland", flagEmoji("CH")},
                   {"Argentyna", "Argentine", flagEmoji("AR")},
                   {"Irlandia", "Ireland", flagEmoji("IE")},
                   {"Arabia Saudyjska", "Saudi Arabia", flagEmoji("SA")},
                   {"Japonia", "Japan", flagEmoji("JP")},
                   {"Korea Południowa", "South Korea", flagEmoji("KR")},
                   {"Ukraina", "Ukraine", flagEmoji("UA")},
               }});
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

const std::vector<Theme>& themes() {
  static const std::vector<Theme> table = buildThemes();
  return table;
}

const std::vector<PraiseWord>& praiseWords() {
  static const std::vector<PraiseWord> words = {
      {"Great job!", "Brawo!"},     {"Well done!", "Świetnie!"},   {"Excellent!", "Doskonale!"},
      {"Fantastic!", "Wspaniale!"}, {"You did it!", "Udało się!"}, {"Super!", "Super!"},
  };
  return words;
}

const std::vector<SheetSpec>& sheets() {
  static const std::vector<SheetSpec> s = {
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

std::string cardSoundName(const Theme& theme, int cardNumber, bool polish) {
  return theme.filePrefix + std::to_string(cardNumber) + (polish ? "PL" : "") + ".mp3";
}

std::string praiseSoundName(int number, bool polish) {
  return "good" + std::to_string(number) + (polish ? "PL" : "") + ".mp3";
}

std::string pairsLabelName(int pairs) { return std::to_string(pairs) + "par.png"; }

const std::vector<int>& pairsChoices() {
  static const std::vector<int> v = {2, 4, 6, 8, 10, 12, 14, 16, 18};
  return v;
}

const std::vector<std::string>& cardBackNames() {
  static const std::vector<std::string> v = {"tyl_karty1.png", "tyl_karty2.png", "tyl_karty3.png", "tyl_karty4.png"};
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
      "sw_nature.png",
      "sw_liczby.png",
      "sw_jedzenie.png",
      "sw_mechanik.png",
      "sw_flagi.png",
      // menu title
      "MENU_Z.png",
      "MENU_U.png",
      "MENU_K.png",
      "MENU_A.png",
      "MENU_TYL_KARTY.png",
      "MENU_KIDS.png",
      "MENU_GWIAZDA.png",
      "nic.png",
      // the desktop's application icon (installed into the icon theme)
      "zuka-icon.png",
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
  return v;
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
  static const std::vector<std::string> v = {
      "Moves: ",
      "Time: ",
      "Ruchy: ",
      "Czas: ",
      "0123456789",
      "Sample Text",
      "Voice",
      "Music",
      "Language",
      "English",
      "Polish",
      "Try our other games",
      "Zagraj w nasze inne gry",
      "Język",
      "Angielski",
      "Polski",
      "Muzyka",
      "Głos",
      "Go to Google Play & download our great game!",
  };
  return v;
}

std::vector<std::string> allShownTexts() {
  std::vector<std::string> out = interfaceTexts();
  for (const Theme& theme : themes())
    for (const CardName& card : theme.cards) {
      out.push_back(card.polish);
      out.push_back(card.english);
    }
  return out;
}

std::vector<std::string> shippedNames() {
  std::vector<std::string> out;
  for (const Theme& theme : themes()) {
    out.push_back(theme.faceBackground);
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n) {
      out.push_back(cardPictureName(theme, n));
      out.push_back(cardSoundName(theme, n, false));
      out.push_back(cardSoundName(theme, n, true));
    }
  }
  for (const std::string& back : cardBackNames()) out.push_back(back);
  for (int pairs : pairsChoices()) out.push_back(pairsLabelName(pairs));
  for (const std::string& name : interfacePictureNames()) out.push_back(name);
  for (const SheetSpec& sheet : sheets()) {
    out.push_back(sheet.plist);
    out.push_back(sheet.texture);
  }
  for (int n = 1; n <= static_cast<int>(praiseWords().size()); ++n) {
    out.push_back(praiseSoundName(n, false));
    out.push_back(praiseSoundName(n, true));
  }
  for (const std::string& name : effectSoundNames()) out.push_back(name);
  out.push_back(menuMusicName());
  out.push_back(fontName());
  out.push_back(noticeName());

  std::set<std::string> seen;
  for (const std::string& name : out)
    if (!seen.insert(name).second) throw std::logic_error("asset listed twice: " + name);
  return out;
}

}  // namespace zuka::assets
