/*
 * Holds the table of themes and answers questions about it: which object a card number names,
 * which files belong to it, and which theme a number selects. A card number, counted from 1, is
 * the link between a name table and the picture and sound files, so the order of entries is part
 * of the data. The tables are constants that live as long as the program, so the spans, pointers
 * and references handed out stay valid. Theme numbers double as row indexes, which is checked when
 * the code is compiled.
 */
#include "cards/Theme.h"

#include <iterator>

namespace zuka {

namespace {

// Holds 24 names for 25 objects; the last one is in kNaturePastTheTable. An entry appended here
// would push the frog from card 25 to card 26, away from its picture.
constexpr ObjectName kNature[] = {
    {"trop psa", "dog's paw print"},
    {"drzewo", "tree"},
    {"królik", "rabbit"},
    {"ptak", "bird"},
    {"kot", "cat"},
    {"pies", "dog"},
    {"ryba", "fish"},
    {"żółw", "turtle"},
    {"lew", "lion"},
    {"gąsienica", "caterpillar"},
    {"motyl", "butterfly"},
    {"miś", "Teddy bear"},
    {"biedronka", "ladybug"},
    {"kwiatek", "flower"},
    {"jajko", "egg"},
    {"mysz", "mouse"},
    {"sowa", "owl"},
    {"pszczoła", "bee"},
    {"kaktus", "cactus"},
    {"ośmiornica", "octopus"},
    {"słońce", "sun"},
    {"kropla wody", "water droplet"},
    {"ślimak", "snail"},
    {"tęcza", "rainbow"},
};

// An entry's position plus one is its card number: the heart goes with numbers1.png and the plus
// sign with numbers24.png. Reordering entries would give pictures the wrong names.
constexpr ObjectName kNumbers[] = {
    {"serce", "heart"},
    {"sześciokąt", "hexagon"},
    {"prostokąt", "rectangle"},
    {"dziewięć", "nine"},
    {"osiem", "eight"},
    {"zero", "zero"},
    {"dziesięć", "ten"},
    {"siedem", "seven"},
    {"sześć", "six"},
    {"pięć", "five"},
    {"cztery", "four"},
    {"trzy", "three"},
    {"dwa", "two"},
    {"jeden", "one"},
    {"owal", "oval"},
    {"koło", "circle"},
    {"trójkąt", "triangle"},
    {"gwiazda", "star"},
    {"pięciokąt", "pentagon"},
    {"znak mnożenia", "multiplication sign"},
    {"procent", "percent"},
    {"znak równości", "equal sign"},
    {"znak odejmowania", "minus sign"},
    {"znak dodawania", "plus sign"},
};

// Numbers run across the rows, four to a row: the cucumber opens the fifth row and is card 17.
constexpr ObjectName kFood[] = {
    {"jabłko", "apple"},        {"gruszka", "pear"},        {"babeczka", "muffin"},     {"ser", "cheese"},
    {"frytki", "french fries"}, {"zupa", "soup"},           {"papryka", "bell pepper"}, {"ziemniak", "potato"},
    {"wiśnie", "cherry"},       {"cytryna", "lemon"},       {"cukierek", "candy"},      {"lody", "ice cream"},
    {"lizak", "lollipop"},      {"mięso", "meat"},          {"pomidor", "tomato"},      {"jajko", "egg"},
    {"ogórek", "cucumber"},     {"czekolada", "chocolate"}, {"kiełbasa", "sausage"},    {"pizza", "pizza"},
    {"sok", "juice"},           {"mleko", "milk"},          {"banan", "banana"},        {"kanapka", "sandwich"},
    {"kawa", "coffee"},
};

// These 18 objects make 36 cards in a single run, just enough for 18 pairs. With one fewer, the
// largest board would be dealt short.
constexpr ObjectName kMechanics[] = {
    {"śrubokręt krzyżakowy", "Phillips screwdriver"},
    {"śrubokręt płaski", "flat screwdriver"},
    {"klucz francuski", "wrench"},
    {"młotek", "hammer"},
    {"gwóźdź", "nail"},
    {"nakrętka", "nut"},
    {"śruba", "screw"},
    {"miarka", "tape"},
    {"latarka", "torch"},
    {"poziomica", "spirit level"},
    {"kombinerki", "pliers"},
    {"obcęgi", "pincers"},
    {"nóż", "knife"},
    {"wiadro", "bucket"},
    {"wałek", "paint roller"},
    {"pędzel", "brush"},
    {"drabina", "ladder"},
    {"piła", "saw"},
};

// The catalogue runs through this table twice, but card numbers stay within 1 to 25, so both runs
// find their names here.
constexpr ObjectName kFlags[] = {
    {"Polska", "Poland"},
    {"Niemcy", "Germany"},
    {"Francja", "France"},
    {"Włochy", "Italy"},
    {"Hiszpania", "Spain"},
    {"Portugalia", "Portugal"},
    {"Wielka Brytania", "Great Britain"},
    {"Szwecja", "Sweden"},
    {"Rosja", "Russia"},
    {"Grecja", "Greece"},
    {"Stany Zjednoczone", "USA"},
    {"Meksyk", "Mexico"},
    {"Kanada", "Canada"},
    {"Brazylia", "Brazil"},
    {"Chiny", "China"},
    {"Indie", "India"},
    {"Australia", "Australia"},
    {"Egipt", "Egypt"},
    {"Szwajcaria", "Switzerland"},
    {"Argentyna", "Argentina"},
    {"Irlandia", "Ireland"},
    {"Arabia Saudyjska", "Saudi Arabia"},
    {"Japonia", "Japan"},
    {"Korea Południowa", "South Korea"},
    {"Ukraina", "Ukraine"},
};

// The frog completes the nature catalogue, one object longer than its name table.
constexpr ObjectName kNaturePastTheTable[] = {{"żaba", "frog"}};

// Flags share the food theme's back: there are four back pictures for five themes.
constexpr Theme kThemes[] = {
    {0, "nature", "nature", "tyl_karty1.png", "tlo_karty_nature.png", "sw_nature.png", 0x43A047, 1, kNature,
     kNaturePastTheTable},
    {1, "numbers", "numbers", "tyl_karty2.png", "tlo_karty_numbers.png", "sw_liczby.png", 0x1E88E5, 1, kNumbers, {}},
    {2, "food", "food", "tyl_karty3.png", "tlo_karty_food.png", "sw_jedzenie.png", 0xFB8C00, 1, kFood, {}},
    {3,
     "mechanics",
     "mechanics",
     "tyl_karty4.png",
     "tlo_karty_mechanics.png",
     "sw_mechanik.png",
     0x8E24AA,
     1,
     kMechanics,
     {}},
    {4, "flagi", "flags", "tyl_karty3.png", "tlo_karty_flagi.png", "sw_flagi.png", 0xE53935, 2, kFlags, {}},
};

// Evaluated by the compiler through the assertion below, so a row moved or inserted without
// renumbering stops the build instead of making themeFor return the wrong theme.
constexpr bool numberedInOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kThemes)); ++i)
    if (kThemes[i].number != i) return false;
  return true;
}
static_assert(numberedInOrder(), "a theme's number is its row in the table");

}  // namespace

// Looks in the main table first, then counts on into the extra one. Nature card 25 gives k = 24,
// past the 24 names, and 24 - 24 = 0 picks the frog. Null means that the number has no name in
// either table.
const ObjectName* Theme::objectName(int cardNumber) const {
  const auto k = static_cast<std::size_t>(cardNumber - 1);
  // A card number of 0 wraps k to a huge value, so this return comes before k is used.
  if (cardNumber < 1) return nullptr;
  if (k < names.size()) return &names[k];
  if (k - names.size() < namesPastTheTable.size()) return &namesPastTheTable[k - names.size()];
  return nullptr;
}

// Does not check the number: any value yields a name, whether or not the theme has such an object.
// Card 3 of the flags gives flags3.png, from the file prefix and not from the theme's name, flagi.
std::string Theme::pictureName(int cardNumber) const {
  return std::string(filePrefix) + std::to_string(cardNumber) + ".png";
}

// The suffix goes between the number and the extension, so one object can have several sound
// files.
std::string Theme::soundName(int cardNumber, std::string_view suffix) const {
  return std::string(filePrefix) + std::to_string(cardNumber) + std::string(suffix) + ".mp3";
}

std::span<const Theme> themes() { return kThemes; }

bool isTheme(int themeNumber) { return themeNumber >= 0 && themeNumber < static_cast<int>(std::size(kThemes)); }

// An unknown number, such as -1 or 5, falls back to the flags row instead of reading outside the
// table.
const Theme& themeFor(int themeNumber) { return kThemes[isTheme(themeNumber) ? themeNumber : kFlagsTheme]; }

// The names come in row order, so an index into the result is a theme number.
std::vector<std::string> themesNames() {
  std::vector<std::string> names;
  for (const Theme& t : kThemes) names.emplace_back(t.name);
  return names;
}

}  // namespace zuka
