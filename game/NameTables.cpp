/*
 * Holds the Polish and English names of the pictured objects, one table per theme, and hands out
 * the table for a theme number.
 */
#include "game/NameTables.h"

namespace zuka {

namespace {

// An entry's place is its card number less one: the caterpillar, card 10, is the tenth line. The
// same card number also picks the spoken recording, so inserting, removing or moving a line would
// put wrong names to the cards after it. In each pair the Polish name comes first. The theme has
// 25 objects but only 24 lines here; the name of the last one is not in this table.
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

// The order is that of the cards, not of the values: nine is card 4, ten is card 7 and one is card
// 14.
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

// Read across the rows, four to a row: sausage, third in the fifth row, is card 19, and coffee,
// alone in the last, is card 25.
constexpr ObjectName kFood[] = {
    {"jabłko", "apple"},        {"gruszka", "pear"},        {"babeczka", "muffin"},     {"ser", "cheese"},
    {"frytki", "french fries"}, {"zupa", "soup"},           {"papryka", "bell pepper"}, {"ziemniak", "potato"},
    {"wiśnie", "cherry"},       {"cytryna", "lemon"},       {"cukierek", "candy"},      {"lody", "ice cream"},
    {"lizak", "lollipop"},      {"mięso", "meat"},          {"pomidor", "tomato"},      {"jajko", "egg"},
    {"ogórek", "cucumber"},     {"czekolada", "chocolate"}, {"kiełbasa", "sausage"},    {"pizza", "pizza"},
    {"sok", "juice"},           {"mleko", "milk"},          {"banan", "banana"},        {"kanapka", "sandwich"},
    {"kawa", "coffee"},
};

// The shortest table, with 18 entries; a new entry belongs at the end, so that the cards before it
// keep their numbers.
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

// A flag's name is its country's name, and again the place counts: Argentina, in the twentieth
// line, is card 20.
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

}  // namespace

// The spans point into the constant arrays above, which last as long as the program, so callers
// may keep them. Each takes its length from its array. Any number outside 0 to 4 gives an empty
// span, so callers must check the size before indexing.
std::span<const ObjectName> nameTable(int theme) {
  switch (theme) {
    case 0: return kNature;
    case 1: return kNumbers;
    case 2: return kFood;
    case 3: return kMechanics;
    case 4: return kFlags;
    default: return {};
  }
}

}  // namespace zuka
