/*
 * Draws the menu, popup and settings pictures with cairo, handing each back as a newly made canvas
 * that the caller owns. A picture asked for by name is looked up among the language words, then
 * the theme buttons, then the application icon sizes, and last in a table that pairs file names
 * with drawing functions; an unknown name throws. The drawing functions make a canvas of a size
 * from the shared size list and pass its cairo context through small shape helpers. Those helpers
 * paint in call order and leave colour and line width changed behind them, so later steps set
 * their own. The number labels for pair counts are made by a separate function, since their text
 * is a number and not a fixed name.
 */
#include "UiArt.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "CardArt.h"
#include "Catalog.h"
#include "Emoji.h"
#include "Sizes.h"
#include "globals/Language.h"

namespace zuka::assets {

namespace {

using sizes::Size;

const Colour ink = hex(0x263238);
const Colour white = hex(0xFFFFFF);
const Colour navy = hex(0x1A237E);

// Ownership passes to the caller, and no canvas is shared between pictures. The nic.png entry
// returns one just as it comes from here, with nothing drawn on it.
std::unique_ptr<Canvas> canvas(Size s) { return std::make_unique<Canvas>(s.w, s.h); }

// The application's icon at any square size: a face-up card with the game's happy star
// on it, drawn on a 256-unit square.
std::unique_ptr<Canvas> appIcon(Size s) {
  auto c = canvas(s);
  cairo_t* cr = c->cr();
  cairo_save(cr);
  // Dividing by 256.0 keeps the fraction that integer division would drop. At 64 pixels the factor
  // is 0.25, so the 10-unit border below comes out 2.5 pixels wide.
  cairo_scale(cr, s.w / 256.0, s.h / 256.0);
  roundedRect(cr, 16, 8, 224, 240, 36);
  cairo_set_source_rgb(cr, 0.73, 0.93, 0.9);
  // The path has to survive the fill because the border stroke below follows the same outline; a
  // plain cairo_fill would clear it and the stroke would draw nothing. The same pairing is used
  // throughout the drawings here.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 10);
  cairo_set_source_rgb(cr, 0.95, 0.55, 0.1);
  cairo_stroke(cr);
  drawHappyStar(cr, 128, 132, 92);
  cairo_restore(cr);
  return c;
}

// A round button with a darker rim and a soft top light.
void roundButton(cairo_t* cr, double cx, double cy, double r, Colour c) {
  // cairo_arc draws a line from the current point if there is one, so callers must come here with
  // no open path. The 4-wide rim is centred on the circle and reaches 2 beyond r, which is why
  // callers pass a radius 3 to 6 short of half the picture.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setVerticalGradient(cr, cy - r, cy + r, mix(c, white, 0.25), mix(c, hex(0), 0.1));
  cairo_fill_preserve(cr);
  setColour(cr, mix(c, hex(0), 0.45));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Cairo's y axis points down, so angles between pi and 2 pi lie in the upper half. This runs
  // from 198 to 279 degrees, from the left side to just past the top, 8 inside the edge so that it
  // stays clear of the rim.
  cairo_arc(cr, cx, cy, r - 8, M_PI * 1.1, M_PI * 1.55);
  setColour(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// A rounded plate in a colour with a white inner rim.
void plate(cairo_t* cr, double w, double h, double radius, Colour c) {
  // An inset of 3 leaves room for the 4-wide outline, whose outer half reaches to 1 from the
  // picture's edge. Drawn without the inset, that half would be cut off.
  roundedRect(cr, 3, 3, w - 6, h - 6, radius);
  setVerticalGradient(cr, 0, h, mix(c, white, 0.35), c);
  cairo_fill_preserve(cr);
  setColour(cr, mix(c, hex(0), 0.4));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The rim is 3 wide at an inset of 9, so it covers 7.5 to 10.5, while the dark outline ends at
  // 5; a band of 2.5 in the plate's colour stays between them. The corner radius shrinks by 5 to
  // keep the curves nearly parallel, so radius has to be more than 5.
  roundedRect(cr, 9, 9, w - 18, h - 18, radius - 5);
  setColour(cr, hex(0xFFFFFF, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A selection frame: a thick golden ring with a transparent middle so the
// chosen button shows through.
std::unique_ptr<Canvas> selectionFrame(Size s) {
  auto c = canvas(s);
  cairo_t* cr = c->cr();
  roundedRect(cr, 6, 6, s.w - 12, s.h - 12, 26);
  setColour(cr, ink);
  cairo_set_line_width(cr, 12);
  // The dark stroke must come first and keep its path: the golden one, 7 wide over 12, then leaves
  // 2.5 of ink showing on each side. Nothing is filled, which keeps the middle open. At an inset
  // of 6 the dark stroke just touches the picture's edge.
  cairo_stroke_preserve(cr);
  setColour(cr, hex(0xFFC107));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  for (int side = 0; side < 2; ++side) {  // small pointers on both sides
    // dir turns the tip towards the middle: the left pointer goes from x = 2 to 16, the right one
    // from s.w - 2 to s.w - 16.
    const double x = side == 0 ? 2 : s.w - 2, dir = side == 0 ? 1 : -1;
    cairo_move_to(cr, x, s.h / 2.0 - 13);
    cairo_line_to(cr, x + dir * 14, s.h / 2.0);
    cairo_line_to(cr, x, s.h / 2.0 + 13);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0xFFC107), ink, 2.5);
  }
  return c;
}

// Only builds the path; the caller picks the fill rule and colour and paints it. Each tooth takes
// four points 11.25 degrees apart, two on the outer radius and two at 0.78 of it, so 8 teeth give
// 32 points.
void gear(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * M_PI / (teeth * 4);
    const double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  // Without a new sub-path the arc would be joined by a line to the point where the outline was
  // closed. The hole also runs in the opposite direction to the teeth.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.35, 2 * M_PI, 0);
}

// The mascot's shape, used by body and inner star so that they line up.
void mascotStar(cairo_t* cr, double cx, double cy) { starPath(cr, cx, cy, 136, 76); }

void letterCard(cairo_t* cr, Size s, const std::string& letter, Colour c) {
  roundedRect(cr, 3, 3, s.w - 6, s.h - 6, 14);
  setVerticalGradient(cr, 0, s.h, white, hex(0xFFF8E1));
  cairo_fill_preserve(cr);
  setColour(cr, c);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The fit gets the card less 26 across and 40 down, so that the letter and its outline keep
  // clear of the coloured border.
  const double size = fitTextSize(cr, letter, 160, s.w - 26, s.h - 40);
  drawText(cr, letter, s.w / 2.0, s.h / 2.0, size, c, ink, 6);
}

void titleBack(cairo_t* cr, Size s) {
  const Colour c = hex(0xE53935);
  roundedRect(cr, 3, 3, s.w - 6, s.h - 6, 14);
  setColour(cr, c);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // Clipping uses up the rounded path and holds the stripes inside the card. The save before it
  // and the restore after it are what lift the clip again; left in place, it would cut off the
  // outer half of the border.
  cairo_clip(cr);
  setColour(cr, hex(0xEF5350));
  cairo_set_line_width(cr, 10);
  // Each stripe moves left by the card's height while it goes down by the same amount, so it leans
  // at 45 degrees whatever the size. Starts 24 apart put the lines about 17 apart measured across
  // them, which leaves about 7 of the darker red between strokes 10 wide. All are collected in one
  // path and stroked once.
  for (int i = -10; i < 12; ++i) {
    cairo_move_to(cr, i * 24, 0);
    cairo_line_to(cr, i * 24 - s.h, s.h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // The outline has to be built again: the clip consumed the first one, and cairo_restore does not
  // bring a path back.
  roundedRect(cr, 3, 3, s.w - 6, s.h - 6, 14);
  setColour(cr, mix(c, hex(0), 0.4));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  roundedRect(cr, 11, 11, s.w - 22, s.h - 22, 9);
  setColour(cr, hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  starPath(cr, s.w / 2.0, s.h / 2.0 + 3, 36, 16);
  fillAndOutline(cr, hex(0xFFD54F), ink, 3);
}

void swirlBackground(cairo_t* cr, Size s) {
  const double cx = s.w / 2.0, cy = s.h / 2.0;
  // Half the diagonal is the distance from the centre to a corner; the extra 2 takes the ray edges
  // past it.
  const double R = std::hypot(cx, cy) + 2;
  const int rays = 24;
  const double twist = 1.3;  // radians of turn from centre to rim
  // Stepping by 2 paints 12 of the 24 sectors, each 15 degrees wide, and leaves the ones between
  // them unpainted, so what lies behind the picture decides their colour.
  for (int i = 0; i < rays; i += 2) {
    const double a0 = i * 2 * M_PI / rays;
    const double a1 = (i + 1) * 2 * M_PI / rays;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    const int steps = 60;
    // Goes out along one edge of the ray; the loop after it comes back along the other. The turn
    // grows with the distance, 0.65 radians halfway and 1.3 at the rim, which bends both edges
    // alike. Both loops leave out k = 0, as the centre is already the starting point and closing
    // the path returns to it.
    for (int k = 1; k <= steps; ++k) {
      const double r = R * k / steps;
      const double a = a0 + twist * r / R;
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    for (int k = steps; k >= 1; --k) {
      const double r = R * k / steps;
      const double a = a1 + twist * r / R;
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColour(cr, hex(0xFFFFFF, 0.32));
    cairo_fill(cr);
  }
  // White fades from 0.45 at the centre to nothing at 360 units. Beyond that radius cairo carries
  // on the last stop, which is fully transparent, so painting the whole surface changes nothing
  // there.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 360);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  // The context keeps its own reference to its source, so this gives up only the one from
  // creation; leaving it out would leak the pattern.
  cairo_pattern_destroy(glow);
}

void checkMark(cairo_t* cr, Size s) {
  // The radius follows the width alone, so the picture must be at least as high as it is wide. The
  // tick's points are fractions of the size and move with it.
  cairo_arc(cr, s.w / 2.0, s.h / 2.0, s.w / 2.0 - 3, 0, 2 * M_PI);
  fillAndOutline(cr, hex(0x43A047), hex(0x1B5E20), 3);
  cairo_move_to(cr, s.w * 0.26, s.h * 0.52);
  cairo_line_to(cr, s.w * 0.44, s.h * 0.70);
  cairo_line_to(cr, s.w * 0.76, s.h * 0.32);
  setColour(cr, white);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// Both bars belong to one path, so the wider edge colour is laid under the whole cross before the
// main colour goes on. Stroking the bars one after the other would draw the second bar's edge
// across the first. The edge shows 3 on each side.
void cross(cairo_t* cr, double cx, double cy, double half, double width, Colour c, Colour edge) {
  cairo_move_to(cr, cx - half, cy - half);
  cairo_line_to(cr, cx + half, cy + half);
  cairo_move_to(cr, cx + half, cy - half);
  cairo_line_to(cr, cx - half, cy + half);
  setColour(cr, edge);
  cairo_set_line_width(cr, width + 6);
  cairo_stroke_preserve(cr);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void langButton(cairo_t* cr, Size s, const char* code) {
  roundedRect(cr, 3, 3, s.w - 6, s.h - 6, 18);
  fillAndOutline(cr, white, hex(0x78909C), 4);
  emoji().draw(cr, flagEmoji(code), s.w / 2.0, s.h / 2.0, std::min(s.w - 24, 110));
}

// Drawn in the middle 56 % of the picture: in the settings the hold gate's timer
// lights come up just under the icons' row, and a full-size icon would lie under
// them.
void appIcon(cairo_t* cr, Size s, unsigned colour, const char* picture) {
  // The shift is 0.22 of the size on each side, since 0.22 + 0.56 + 0.22 = 1; on a 100-wide
  // picture the plate lies between 22 and 78. Translating comes before scaling because a shift
  // made after it would itself shrink to 0.56. Line widths shrink too, so the plate's outline of 4
  // becomes about 2.2.
  const double k = 0.56;
  cairo_save(cr);
  cairo_translate(cr, s.w * (1 - k) / 2, s.h * (1 - k) / 2);
  cairo_scale(cr, k, k);
  plate(cr, s.w, s.h, 36, hex(colour));
  emoji().draw(cr, picture, s.w / 2.0, s.h / 2.0, s.w * 0.62);
  cairo_restore(cr);
}

// A finger pressing down on a spot, with rings around the spot, inside a box of
// height 2 r centred at (cx, cy): the hand pointing down over the spot.
void holdSign(cairo_t* cr, double cx, double cy, double r) {
  const double tipY = cy + r * 0.8;
  cairo_set_line_width(cr, r * 0.14);
  setColour(cr, navy);
  // Each ring is drawn as three pieces: a wide arc below the spot and two short ones at the upper
  // left and upper right. The gap at the top is where the hand comes down. Starting a new path for
  // each piece keeps cairo from joining them with lines.
  for (double ring : {0.55, 0.9}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, tipY, r * ring, M_PI * 0.05, M_PI * 0.95);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, tipY, r * ring, M_PI * 1.2, M_PI * 1.3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, tipY, r * ring, M_PI * 1.7, M_PI * 1.8);
    cairo_stroke(cr);
  }
  // Drawn after the rings so that the hand lies over them where they meet.
  emoji().draw(cr, "\U0001F447", cx, cy - r * 0.12, r * 1.7);
}

// A padlock of height about 2 r centred at (cx, cy).
void padlock(cairo_t* cr, double cx, double cy, double r, Colour body, Colour edge) {
  cairo_new_path(cr);
  // From pi to 2 pi the arc passes over the top and ends on the right, where the line carries on
  // down as the right leg; the left leg is a separate piece. Both legs end at 0.1 r below the
  // centre, while the body drawn later starts 0.1 r above it and so hides their ends.
  cairo_arc(cr, cx, cy - r * 0.2, r * 0.55, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.1);
  cairo_move_to(cr, cx - r * 0.55, cy + r * 0.1);
  cairo_line_to(cr, cx - r * 0.55, cy - r * 0.2);
  setColour(cr, edge);
  // The two strokes leave 0.07 r of the edge colour on each side of the shackle, about 2 when r is
  // 28.
  cairo_set_line_width(cr, r * 0.34);
  cairo_stroke_preserve(cr);
  setColour(cr, body);
  cairo_set_line_width(cr, r * 0.2);
  cairo_stroke(cr);
  roundedRect(cr, cx - r * 0.85, cy - r * 0.1, r * 1.7, r * 1.1, r * 0.2);
  fillAndOutline(cr, body, edge, r * 0.08);
  cairo_arc(cr, cx, cy + r * 0.35, r * 0.16, 0, 2 * M_PI);
  setColour(cr, edge);
  cairo_fill(cr);
  cairo_move_to(cr, cx, cy + r * 0.4);
  cairo_line_to(cr, cx, cy + r * 0.7);
  cairo_set_line_width(cr, r * 0.12);
  cairo_stroke(cr);
}

void themeButton(cairo_t* cr, Size s, const Theme& theme) {
  plate(cr, s.w, s.h, 22, mix(hex(theme.colour), white, 0.25));
  const double cx = s.w / 2.0, cy = s.h / 2.0;
  // Marks are painted in list order, so a later one covers an earlier one where they overlap.
  // Offsets count from the button's centre, and an emoji mark does not use its fill colour.
  for (const ButtonMark& m : theme.button)
    if (m.emoji)
      emoji().draw(cr, m.text, cx + m.dx, cy + m.dy, m.size);
    else
      drawText(cr, m.text, cx + m.dx, cy + m.dy, m.size, hex(m.fill), ink, 5);
}

using Maker = std::function<std::unique_ptr<Canvas>()>;

// The table is built on the first call and kept; only the drawing functions are stored, so each
// call of one draws afresh. A key must match the requested file name exactly, spaces and capitals
// included.
const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> m = {
      {"btn_back.png",
       [] {
         auto c = canvas(sizes::cornerButton);
         cairo_t* cr = c->cr();
         // Half the width serves as the centre both across and down, so the picture has to be
         // square. The settings, play, close and slider knob pictures rely on the same thing.
         const double k = c->width() / 2.0;
         roundButton(cr, k, k, k - 4, hex(0xFF9800));
         cairo_move_to(cr, k + 20, k);
         cairo_line_to(cr, k - 18, k);
         cairo_move_to(cr, k - 2, k - 17);
         cairo_line_to(cr, k - 19, k);
         cairo_line_to(cr, k - 2, k + 17);
         setColour(cr, white);
         cairo_set_line_width(cr, 10);
         cairo_stroke(cr);
         return c;
       }},
      {"btn_setting.png",
       [] {
         auto c = canvas(sizes::cornerButton);
         cairo_t* cr = c->cr();
         const double k = c->width() / 2.0;
         roundButton(cr, k, k, k - 4, hex(0x1E88E5));
         gear(cr, k, k, 27);
         // The gear and its hole are one path. Under the even-odd rule a point inside the hole is
         // enclosed twice and stays unpainted, so the blue button shows through the middle.
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
         setColour(cr, white);
         cairo_fill(cr);
         return c;
       }},
      {"play.png",
       [] {
         auto c = canvas(sizes::playButton);
         cairo_t* cr = c->cr();
         const double k = c->width() / 2.0;
         roundButton(cr, k, k, k - 6, hex(0x43A047));
         // The corners' x offsets of -26, -26 and +46 average to -2, so the triangle's weight sits
         // almost at the button's centre even though its tip reaches further right than its back
         // reaches left. The stroke in the same colour then grows it by 7 all round.
         cairo_move_to(cr, k - 26, k - 42);
         cairo_line_to(cr, k + 46, k);
         cairo_line_to(cr, k - 26, k + 42);
         cairo_close_path(cr);
         setColour(cr, white);
         cairo_fill_preserve(cr);
         cairo_set_line_width(cr, 14);
         cairo_stroke(cr);
         return c;
       }},
      // Tinted by the menu towards red, so white with a light grey rim.
      {"wybor_il_par.png",
       [] {
         auto c = canvas(sizes::pairsButton);
         cairo_t* cr = c->cr();
         roundedRect(cr, 3, 3, c->width() - 6, c->height() - 6, 22);
         setColour(cr, white);
         cairo_fill_preserve(cr);
         setColour(cr, hex(0xBDBDBD));
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
         return c;
       }},
      {"wybor_poziomu.png", [] { return selectionFrame(sizes::pairsFrame); }},
      {"wybor_swiata.png", [] { return selectionFrame(sizes::themeFrame); }},
      {"tlo_menu_b_krecone.png",
       [] {
         auto c = canvas(sizes::menuBackground);
         swirlBackground(c->cr(), sizes::menuBackground);
         return c;
       }},
      {"MENU_Z.png",
       [] {
         auto c = canvas(sizes::titleCard);
         letterCard(c->cr(), sizes::titleCard, "Z", hex(0xE53935));
         return c;
       }},
      {"MENU_U.png",
       [] {
         auto c = canvas(sizes::titleCard);
         letterCard(c->cr(), sizes::titleCard, "U", hex(0xFB8C00));
         return c;
       }},
      {"MENU_K.png",
       [] {
         auto c = canvas(sizes::titleCard);
         letterCard(c->cr(), sizes::titleCard, "K", hex(0x43A047));
         return c;
       }},
      {"MENU_A.png",
       [] {
         auto c = canvas(sizes::titleCard);
         letterCard(c->cr(), sizes::titleCard, "A", hex(0x1E88E5));
         return c;
       }},
      {"MENU_TYL_KARTY.png",
       [] {
         auto c = canvas(sizes::titleCard);
         titleBack(c->cr(), sizes::titleCard);
         return c;
       }},
      {"MENU_GWIAZDA.png",
       [] {
         auto c = canvas(sizes::titleStar);
         drawHappyStar(c->cr(), c->width() / 2.0, c->height() / 2.0 + 4, c->width() / 2.0 - 6);
         return c;
       }},
      {"nic.png", [] { return canvas(sizes::titleHolder); }},
      // Tinted by the game: white, with a light grey edge that tints darker.
      {"star.png",
       [] {
         auto c = canvas(sizes::smallStar);
         // These coordinates are fixed and do not follow sizes::smallStar, so a change of that
         // size needs new numbers here.
         starPath(c->cr(), 32, 34, 29, 13);
         fillAndOutline(c->cr(), white, hex(0xCFCFCF), 3);
         return c;
       }},
      {"gwiazda1.png",
       [] {
         auto c = canvas(sizes::giftBody);
         cairo_t* cr = c->cr();
         mascotStar(cr, c->width() / 2.0, c->height() / 2.0);
         setColour(cr, white);
         cairo_fill_preserve(cr);
         cairo_set_line_width(cr, 26);
         // The stroke adds 13 outside the star's outline. The inner picture fills the same star
         // without a stroke, so laid centre on centre over this one it leaves a rim of that width.
         cairo_stroke(cr);
         return c;
       }},
      {"gwiazda2.png",
       [] {
         auto c = canvas(sizes::giftInner);
         cairo_t* cr = c->cr();
         mascotStar(cr, c->width() / 2.0, c->height() / 2.0);
         setColour(cr, white);
         cairo_fill(cr);
         return c;
       }},
      {"gwiazda_3oko.png",
       [] {
         auto c = canvas(sizes::giftEye);
         cairo_t* cr = c->cr();
         cairo_save(cr);
         cairo_translate(cr, c->width() / 2.0, c->height() / 2.0);
         // A unit circle under unequal scaling gives an ellipse that stops 1 short of each edge.
         // The path keeps its shape after the restore, so the fill below needs no scaling.
         cairo_scale(cr, c->width() / 2.0 - 1, c->height() / 2.0 - 1);
         cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
         cairo_restore(cr);
         setColour(cr, white);
         cairo_fill(cr);
         // the shine is a hole, so the star shows through it
         cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
         // The clearing operator stays set from here on, so anything painted later on this canvas
         // would erase; the shine has to remain the last step.
         cairo_arc(cr, c->width() * 0.62, c->height() * 0.3, c->width() * 0.17, 0, 2 * M_PI);
         cairo_fill(cr);
         return c;
       }},
      {"usta1.png",
       [] {
         auto c = canvas(sizes::giftMouth);
         cairo_t* cr = c->cr();
         const double w = c->width(), h = c->height();
         cairo_move_to(cr, 3, 5);
         cairo_curve_to(cr, w * 0.3, h * 0.22, w * 0.7, h * 0.22, w - 3, 5);
         // The control points lie below the picture, but the curve does not reach them: its lowest
         // point is at 0.9 h + 1.25, which for a height of 100 is 91.25 and still inside.
         cairo_curve_to(cr, w - 6, h * 1.2, 6, h * 1.2, 3, 5);
         cairo_close_path(cr);
         setColour(cr, white);
         cairo_fill(cr);
         return c;
       }},
      {"popup_v1.png",
       [] {
         auto c = canvas(sizes::popupPanel);
         cairo_t* cr = c->cr();
         roundedRect(cr, 5, 5, c->width() - 10, c->height() - 10, 36);
         setVerticalGradient(cr, 0, c->height(), white, hex(0xFFF8E1));
         cairo_fill_preserve(cr);
         setColour(cr, hex(0x29B6F6));
         cairo_set_line_width(cr, 8);
         cairo_stroke(cr);
         return c;
       }},
      // The star row, the question and the hold picture that comes up over the
      // rate button stand one above the other in the panel: the stars' ink keeps
      // to the top rows of their picture and the question's to the middle of
      // its own, which puts them above the hold picture's band.
      {"rateusstar.png",
       [] {
         auto c = canvas(sizes::popupStars);
         for (int i = 0; i < 5; ++i) {
           starPath(c->cr(), c->width() / 2.0 + 52 * (i - 2), 22, 20, 9);
           fillAndOutline(c->cr(), hex(0xFFC107), hex(0xE65100), 3.5);
         }
         return c;
       }},
      // Both languages' words: the popup shows the same pictures whatever the language.
      {"rateustext.png",
       [] {
         auto c = canvas(sizes::popupText);
         cairo_t* cr = c->cr();
         const std::string english = "Do you like our game?", polish = "Podoba Ci się nasza gra?";
         // Taking the smaller of the two fits gives both lines the same letter size, set by
         // whichever sentence is harder to fit.
         const double size = std::min(fitTextSize(cr, english, 34, 520, 34), fitTextSize(cr, polish, 34, 520, 34));
         drawText(cr, english, c->width() / 2.0, 70, size, navy);
         drawText(cr, polish, c->width() / 2.0, 110, size, hex(0xE65100));
         return c;
       }},
      {"rateus.png",
       [] {
         auto c = canvas(sizes::popupRateButton);
         cairo_t* cr = c->cr();
         roundedRect(cr, 4, 4, c->width() - 8, c->height() - 8, 34);
         setVerticalGradient(cr, 0, c->height(), hex(0x66BB6A), hex(0x2E7D32));
         cairo_fill_preserve(cr);
         setColour(cr, hex(0x1B5E20));
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
         // Five stars read the same in every language.
         for (int i = 0; i < 5; ++i) {
           starPath(cr, c->width() / 2.0 + 40 * (i - 2), c->height() / 2.0 + 1, 17, 7.5);
           fillAndOutline(cr, hex(0xFFEB3B), hex(0xE65100), 2.5);
         }
         return c;
       }},
      {"x_v1.png",
       [] {
         auto c = canvas(sizes::popupClose);
         cairo_t* cr = c->cr();
         const double k = c->width() / 2.0;
         roundButton(cr, k, k, k - 3, hex(0xE53935));
         // The edge colour has zero alpha, so the wider first stroke in cross() leaves no mark and
         // only the white bars show.
         cross(cr, k, k, 11, 6, white, hex(0xFFFFFF, 0));
         return c;
       }},
      // The timer lights stand in a row over this picture's band (at y 30 from its
      // bottom in the settings, 20 under it in the popup); beside them a finger
      // holds down on a spot, the one sign for "keep pressing" that needs no words.
      // The popup tints the picture black, so it is drawn to read as a silhouette.
      {"hold for 2 sec.png",
       [] {
         auto c = canvas(sizes::holdPicture);
         holdSign(c->cr(), c->width() - 40.0, c->height() / 2.0, 20);
         return c;
       }},
      {"czasomierz_obwodka.png",
       [] {
         auto c = canvas(sizes::timerRim);
         // The ring's inner edge is at 9.5 - 1.25 = 8.25, so the filling light of radius 6.5
         // leaves a gap of 1.75 when the two share a centre. Both pictures use fixed coordinates
         // and have to be changed together.
         cairo_arc(c->cr(), 11.5, 12, 9.5, 0, 2 * M_PI);
         fillAndOutline(c->cr(), hex(0xFFFFFF, 0.9), hex(0x37474F), 2.5);
         return c;
       }},
      {"czasomierz_wypelnienie.png",
       [] {
         auto c = canvas(sizes::timerFill);
         cairo_arc(c->cr(), 7.5, 8, 6.5, 0, 2 * M_PI);
         setColour(c->cr(), hex(0x43A047));
         cairo_fill(c->cr());
         cairo_arc(c->cr(), 5.5, 5.5, 2, 0, 2 * M_PI);
         setColour(c->cr(), hex(0xFFFFFF, 0.7));
         cairo_fill(c->cr());
         return c;
       }},
      {"langEnglish.png",
       [] {
         auto c = canvas(sizes::langEnglish);
         langButton(c->cr(), sizes::langEnglish, "GB");
         return c;
       }},
      {"langPolish.png",
       [] {
         auto c = canvas(sizes::langPolish);
         langButton(c->cr(), sizes::langPolish, "PL");
         return c;
       }},
      {"are_You_sure_V.png",
       [] {
         auto c = canvas(sizes::checkMark);
         checkMark(c->cr(), sizes::checkMark);
         return c;
       }},
      {"suwaki_dzwiekow_1.png",
       [] {
         auto c = canvas(sizes::sliderBar);
         cairo_t* cr = c->cr();
         roundedRect(cr, 3, 5, c->width() - 6, c->height() - 10, 13);
         setVerticalGradient(cr, 0, c->height(), hex(0x81D4FA), hex(0x0288D1));
         cairo_fill_preserve(cr);
         setColour(cr, hex(0x01579B));
         cairo_set_line_width(cr, 3);
         cairo_stroke(cr);
         cairo_move_to(cr, 16, 12);
         cairo_line_to(cr, c->width() - 16, 12);
         setColour(cr, hex(0xFFFFFF, 0.5));
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
         return c;
       }},
      {"galka_glosnosci.png",
       [] {
         auto c = canvas(sizes::sliderKnob);
         const double k = c->width() / 2.0;
         roundButton(c->cr(), k, k, k - 3, hex(0xFF9800));
         cairo_arc(c->cr(), k, k, k * 0.35, 0, 2 * M_PI);
         setColour(c->cr(), white);
         cairo_fill(c->cr());
         return c;
       }},
      {"usta_language.png",
       [] {
         auto c = canvas(sizes::speechToggle);
         cairo_t* cr = c->cr();
         roundedRect(cr, 3, 3, c->width() - 6, c->height() - 6, 30);
         fillAndOutline(cr, white, hex(0x78909C), 4);
         emoji().draw(cr, "\U0001F444", c->width() / 2.0, c->height() / 2.0, 58);
         setColour(cr, hex(0x1E88E5));
         cairo_set_line_width(cr, 5);
         // Two waves on each side, at radii 44 and 58, each spanning one radian (about 57 degrees)
         // around the horizontal. The second arc of each pass is the first one turned by pi.
         for (int i = 0; i < 2; ++i) {
           cairo_new_path(cr);
           cairo_arc(cr, c->width() / 2.0, c->height() / 2.0, 44 + 14 * i, -0.5, 0.5);
           cairo_stroke(cr);
           cairo_new_path(cr);
           cairo_arc(cr, c->width() / 2.0, c->height() / 2.0, 44 + 14 * i, M_PI - 0.5, M_PI + 0.5);
           cairo_stroke(cr);
         }
         return c;
       }},
      {"usta_language_krzyzyk.png",
       [] {
         auto c = canvas(sizes::speechCross);
         cross(c->cr(), c->width() / 2.0, c->height() / 2.0, 26, 10, hex(0xE53935), white);
         return c;
       }},
      {"privacy_policy.png",
       [] {
         auto c = canvas(sizes::privacyButton);
         cairo_t* cr = c->cr();
         roundedRect(cr, 4, 4, c->width() - 8, c->height() - 8, 40);
         setVerticalGradient(cr, 0, c->height(), hex(0x7986CB), hex(0x3949AB));
         cairo_fill_preserve(cr);
         setColour(cr, hex(0x1A237E));
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
         // A padlock, and the word in both languages: the button is the same in both.
         padlock(cr, 48, c->height() / 2.0, 28, white, hex(0x1A237E));
         // One size serves both words. On a button 300 wide the fit allows 190 around a centre at
         // 188, so the text stays between 93 and 283, while the padlock's body with its outline
         // ends near 73.
         const double size = std::min(fitTextSize(cr, "Privacy", 34, c->width() - 110, 30),
                                      fitTextSize(cr, "Prywatność", 34, c->width() - 110, 30));
         drawText(cr, "Privacy", 88 + (c->width() - 100) / 2.0, c->height() * 0.32, size, white);
         drawText(cr, "Prywatność", 88 + (c->width() - 100) / 2.0, c->height() * 0.7, size, hex(0xFFF59D));
         return c;
       }},
      {"AppStore_icon_1.png",
       [] {
         auto c = canvas(sizes::appIcon);
         appIcon(c->cr(), sizes::appIcon, 0xFFB74D, "\U0001F9E9");
         return c;
       }},
      {"AppStore_icon_2.png",
       [] {
         auto c = canvas(sizes::appIcon);
         appIcon(c->cr(), sizes::appIcon, 0x4FC3F7, "\U0001F3A8");
         return c;
       }},
      {"AppStore_icon_3.png",
       [] {
         auto c = canvas(sizes::appIcon);
         appIcon(c->cr(), sizes::appIcon, 0xAED581, "\U0001F682");
         return c;
       }},
      {"AppStore_icon_4.png",
       [] {
         auto c = canvas(sizes::appIcon);
         appIcon(c->cr(), sizes::appIcon, 0xF48FB1, "\U0001F420");
         return c;
       }},
  };
  return m;
}

}  // namespace

void drawHappyStar(cairo_t* cr, double cx, double cy, double radius) {
  starPath(cr, cx, cy, radius, radius * 0.55);
  setVerticalGradient(cr, cy - radius, cy + radius, hex(0xFFE082), hex(0xFFA000));
  cairo_fill_preserve(cr);
  setColour(cr, hex(0xE65100));
  // Widths follow the radius but have a floor, so a small star keeps a visible outline: radius 92
  // gives 6.4, while radius 40 would give 2.8 and gets 3. The floor is in the caller's units, so a
  // scaled-down context shrinks it as well.
  cairo_set_line_width(cr, std::max(3.0, radius * 0.07));
  cairo_stroke(cr);
  const double e = radius * 0.16;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * e, cy - radius * 0.05);
    // Scaling a unit circle makes each eye taller than it is wide; at radius 100 the half-axes are
    // 5.5 and 8.5, centred 16 to either side.
    cairo_scale(cr, radius * 0.055, radius * 0.085);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, hex(0x4E342E));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // With y pointing down these angles run below the arc's centre, which makes the mouth a smile.
  cairo_arc(cr, cx, cy + radius * 0.08, radius * 0.17, 0.15 * M_PI, 0.85 * M_PI);
  setColour(cr, hex(0x4E342E));
  cairo_set_line_width(cr, std::max(2.5, radius * 0.05));
  cairo_stroke(cr);
}

namespace {
// The menu title's word above the game's name, one hopping colour a letter.
std::unique_ptr<Canvas> kidsWord(const std::string& word) {
  auto c = canvas(sizes::titleKids);
  cairo_t* cr = c->cr();
  static const unsigned colours[] = {0xE53935, 0xFB8C00, 0x43A047, 0x1E88E5};
  std::vector<std::string> letters;
  // Splits the UTF-8 text into characters: bytes of the form 10xxxxxx continue the one before
  // them. A letter such as "Ż" is the two bytes C5 BB, so n becomes 2 and both stay together;
  // cutting between them would give invalid text. The size check stops a truncated last character
  // from reading past the end.
  for (std::size_t i = 0; i < word.size();) {
    std::size_t n = 1;
    while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80) ++n;
    letters.push_back(word.substr(i, n));
    i += n;
  }
  const double gap = 8;
  double size = 100;
  std::vector<double> widths(letters.size());
  // Fills widths for the current size as well as returning the total, so it must run again
  // whenever size changes, or the letters would be placed by stale widths. The word must hold at
  // least one letter, because the count less one is unsigned.
  auto measure = [&] {
    double total = gap * static_cast<double>(letters.size() - 1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      double h = 0;
      textInkSize(cr, letters[i], size, widths[i], h);
      total += widths[i];
    }
    return total;
  };
  double total = measure();
  // A longer word than the picture is wide is drawn smaller, whole.
  if (total > c->width()) {
    // The gaps stay at 8 while the letters shrink, so the new total lands a little over the
    // target, and the margin of 16 takes that up. With a picture 400 wide and five letters
    // totalling 480, the size becomes 80 and the total about 390, not 384.
    size *= (c->width() - 16) / total;
    total = measure();
  }
  // letters on one baseline, every other one hopping up a little
  double x = (c->width() - total) / 2;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const double baseline = c->height() - 18 - (i % 2 ? 8 : 0);
    // The colours repeat after the fourth letter, so a word of any length stays within the array.
    const Colour colour = hex(colours[i % std::size(colours)]);
    // The wide white outline goes down first, so that it remains as a halo around the narrower
    // dark one. Both passes need the same position and size to line up.
    drawTextOnBaseline(cr, letters[i], x, baseline, size, colour, white, 12);
    drawTextOnBaseline(cr, letters[i], x, baseline, size, colour, ink, 4);
    x += widths[i] + gap;
  }
  return c;
}
}  // namespace

std::unique_ptr<Canvas> makeInterfacePicture(const std::string& name) {
  // Names derived from languages, themes and icon sizes are tried before the table, so a table
  // entry under one of those names would not be reached.
  for (const zuka::Language& l : zuka::languages())
    if (name == zuka::kidsPicture(l)) return kidsWord(l.kidsWord);
  for (const Theme& t : themes())
    if (name == t.menuPicture) {
      auto c = canvas(sizes::themeButton);
      themeButton(c->cr(), sizes::themeButton, t);
      return c;
    }
  // Only the listed pixel sizes are recognised; an icon name for another size falls through to the
  // table and, unless it has an entry there, throws.
  for (int px : sizes::appIconPixels)
    if (name == appIconName(px)) return appIcon({px, px});
  const auto it = makers().find(name);
  if (it == makers().end()) throw std::logic_error("no drawing for " + name);
  // Nothing is cached: asking twice for a name draws the picture twice and gives two separate
  // canvases.
  return it->second();
}

std::unique_ptr<Canvas> makePairsLabel(int pairs) {
  auto c = canvas(sizes::pairsLabel);
  cairo_t* cr = c->cr();
  const std::string text = std::to_string(pairs);
  drawText(cr, text, c->width() / 2.0, c->height() / 2.0, fitTextSize(cr, text, 90, c->width() - 12, c->height() - 12),
           navy, white, 8);
  // Repaints the digits without an outline at the same place and size, so any part of them that
  // the white outline covered is navy again. The two fits must stay identical for the passes to
  // coincide.
  drawText(cr, text, c->width() / 2.0, c->height() / 2.0, fitTextSize(cr, text, 90, c->width() - 12, c->height() - 12),
           navy);
  return c;
}

}  // namespace zuka::assets
