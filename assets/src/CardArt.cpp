#include "CardArt.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "Catalog.h"
#include "Emoji.h"
#include "Sizes.h"
#include "VectorEmoji.h"

namespace zuka::assets {

namespace {

const Colour ink = hex(0x263238);
const Colour steel = hex(0xB0BEC5);
const Colour steelDark = hex(0x546E7A);
const Colour white = hex(0xFFFFFF);

// A closed path round an ellipse of radii (rx, ry) about (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// An open path through `points`, in order, begun apart from any path before it.
void polyline(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
}

// A closed path through `corners`, in order.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> corners) {
  polyline(cr, corners);
  cairo_close_path(cr);
}

// ---- numbers: numerals, shapes and signs ----------------------------------

void numeral(cairo_t* cr, const std::string& text, unsigned colour) {
  // Starts from size 200 and shrinks until the ink fits 112 x 112. The outline of 6 adds about 3
  // units on each side, which keeps the numeral within the 130 unit grid.
  const double size = fitTextSize(cr, text, 200, 112, 112);
  drawText(cr, text, 65, 65, size, hex(colour), ink, 6);
}

void bar(cairo_t* cr, double cx, double cy, double w, double h, unsigned colour) {
  // cx and cy are the bar's centre, while roundedRect() takes the top left corner. The corner
  // radius follows the height: 26 high gives about 8.7.
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h / 3);
  fillAndOutline(cr, hex(colour), ink, 5.5);
}

// Plus and multiplication signs: both bars are outlined first and filled
// after, so no outline shows where they cross.
void crossSign(cairo_t* cr, double turn, unsigned colour) {
  cairo_save(cr);
  cairo_translate(cr, 65, 65);
  cairo_rotate(cr, turn);
  roundedRect(cr, -56, -16, 112, 32, 16);
  roundedRect(cr, -16, -56, 32, 112, 16);
  setColour(cr, ink);
  // Half of the 11 units lies inside the bars and is covered by the fill, which leaves the same
  // 5.5 outside.
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  setColour(cr, hex(colour));
  // Both bars run in the same direction, so their overlap has winding number 2 and is filled. The
  // even-odd rule would leave a hole in the centre.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

void heart(cairo_t* cr) {
  // Starts at the bottom tip, goes up the left lobe to the notch at (65, 38) and returns down the
  // right one. The control points mirror about x = 65, so a change on one side needs its partner:
  // x = 12 pairs with 118.
  cairo_move_to(cr, 65, 118);
  cairo_curve_to(cr, 20, 86, 4, 60, 12, 38);
  cairo_curve_to(cr, 22, 10, 58, 10, 65, 38);
  cairo_curve_to(cr, 72, 10, 108, 10, 118, 38);
  cairo_curve_to(cr, 126, 60, 110, 86, 65, 118);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0xE53935), ink, 5.5);
}

// A thick line with an ink edge, the way every sign here is drawn.
void inkedStroke(cairo_t* cr, double width, Colour c) {
  setColour(cr, ink);
  // The extra 11 units leave 5.5 of ink on either side once the colour is laid over it: a width of
  // 18 is stroked at 29 first. The caller supplies the path, and the last stroke clears it.
  cairo_set_line_width(cr, width + 11);
  cairo_stroke_preserve(cr);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Drawn rather than set in the font: the font's percent sign has thin rings that
// vanish on a small card.
void percent(cairo_t* cr) {
  const Colour c = hex(0x1E88E5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 100, 17);
  cairo_line_to(cr, 30, 113);
  inkedStroke(cr, 18, c);
  for (const double at : {34.0, 96.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, at, at, 19, 0, 2 * M_PI);
    inkedStroke(cr, 14, c);
  }
}

void drawNumbers(cairo_t* cr, int n) {
  switch (n) {
    case 1: heart(cr); break;
    case 2:
      regularPolygon(cr, 65, 65, 58, 6, 30);
      fillAndOutline(cr, hex(0xFB8C00), ink, 5.5);
      break;
    case 3:
      cairo_rectangle(cr, 8, 28, 114, 74);
      fillAndOutline(cr, hex(0x1E88E5), ink, 5.5);
      break;
    case 4: numeral(cr, "9", 0x8E24AA); break;
    case 5: numeral(cr, "8", 0x00897B); break;
    case 6: numeral(cr, "0", 0xD81B60); break;
    case 7: numeral(cr, "10", 0x43A047); break;
    case 8: numeral(cr, "7", 0xF4511E); break;
    case 9: numeral(cr, "6", 0x3949AB); break;
    case 10: numeral(cr, "5", 0xFDD835); break;
    case 11: numeral(cr, "4", 0x00ACC1); break;
    case 12: numeral(cr, "3", 0x7CB342); break;
    case 13: numeral(cr, "2", 0xE53935); break;
    case 14: numeral(cr, "1", 0x1E88E5); break;
    case 15:
      ellipse(cr, 65, 65, 60, 38);
      fillAndOutline(cr, hex(0x7E57C2), ink, 5.5);
      break;
    case 16:
      cairo_arc(cr, 65, 65, 54, 0, 2 * M_PI);
      fillAndOutline(cr, hex(0x43A047), ink, 5.5);
      break;
    case 17:
      cairo_move_to(cr, 65, 10);
      cairo_line_to(cr, 124, 114);
      cairo_line_to(cr, 6, 114);
      cairo_close_path(cr);
      fillAndOutline(cr, hex(0xFDD835), ink, 5.5);
      break;
    case 18:
      starPath(cr, 65, 70, 62, 26);
      fillAndOutline(cr, hex(0xFFB300), ink, 5.5);
      break;
    case 19:
      regularPolygon(cr, 65, 68, 60, 5);
      fillAndOutline(cr, hex(0x26A69A), ink, 5.5);
      break;
    case 20: crossSign(cr, M_PI / 4, 0x3949AB); break;  // blue: a red cross reads as "wrong"
    case 21: percent(cr); break;
    case 22:
      bar(cr, 65, 44, 112, 26, 0xFB8C00);
      bar(cr, 65, 86, 112, 26, 0xFB8C00);
      break;
    case 23: bar(cr, 65, 65, 112, 28, 0x8E24AA); break;
    case 24: crossSign(cr, 0, 0x43A047); break;
    default: throw std::logic_error("no drawing for numbers card " + std::to_string(n));
  }
}

// ---- mechanics and food objects the emoji set lacks -------------------------

// The two screwdrivers differ in every part a child sees: the Phillips one has
// a round red bulb of a handle and a pointed tip, the flat one a long yellow
// handle with a flared end and a wide flat blade; they lean opposite ways, and
// a badge shows each tip from its end, a cross or a slot.
void screwdriver(cairo_t* cr, bool cross) {
  const double mirror = cross ? 1 : -1;
  cairo_save(cr);
  // Each placed so that its handle's end and its tip stay inside the picture.
  if (cross)
    cairo_translate(cr, 67, 62);
  else
    cairo_translate(cr, 55, 55);
  cairo_scale(cr, 0.9 * mirror, 0.9);
  cairo_rotate(cr, -M_PI / 4);
  if (cross) {
    cairo_rectangle(cr, -22, -5, 62, 10);
    fillAndOutline(cr, steel, ink, 5.5);
    // a tip that narrows to a point, with the groove of its cross
    polygon(cr, {{38, -6}, {62, 0}, {38, 6}});
    fillAndOutline(cr, steel, ink, 5.5);
    setColour(cr, ink);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 42, 0);
    cairo_line_to(cr, 58, 0);
    cairo_stroke(cr);
    // a bulb of a handle on a short neck
    roundedRect(cr, -36, -12, 20, 24, 6);
    fillAndOutline(cr, hex(0xE53935), ink, 5.5);
    ellipse(cr, -52, 0, 30, 24);
    fillAndOutline(cr, hex(0xE53935), ink, 5.5);
    cairo_arc(cr, -60, -9, 7, 0, 2 * M_PI);
    setColour(cr, hex(0xFFFFFF, 0.45));
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, -20, -4.5, 52, 9);
    fillAndOutline(cr, steel, ink, 5.5);
    // the blade widens into a flat, square end
    polygon(cr, {{30, -4.5}, {52, -13}, {62, -13}, {62, 13}, {52, 13}, {30, 4.5}});
    fillAndOutline(cr, steel, ink, 5.5);
    // a long handle, flared at its end, with grooves along it
    polygon(cr, {{-16, -11}, {-74, -15}, {-82, -19}, {-82, 19}, {-74, 15}, {-16, 11}});
    fillAndOutline(cr, hex(0xFDD835), ink, 5.5);
    setColour(cr, hex(0x000000, 0.25));
    cairo_set_line_width(cr, 3);
    for (const double y : {-5.0, 5.0}) {
      cairo_move_to(cr, -24, y);
      cairo_line_to(cr, -70, y * 1.3);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // end view of the tip
  const double bx = cross ? 101 : 29, by = 101;
  cairo_arc(cr, bx, by, 24, 0, 2 * M_PI);
  fillAndOutline(cr, white, ink, 5.5);
  cairo_arc(cr, bx, by, 15, 0, 2 * M_PI);
  fillAndOutline(cr, steel, ink, 5.5);
  setColour(cr, ink);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, bx - 11, by);
  cairo_line_to(cr, bx + 11, by);
  if (cross) {
    cairo_move_to(cr, bx, by - 11);
    cairo_line_to(cr, bx, by + 11);
  }
  cairo_stroke(cr);
}

void nail(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 65, 65);
  cairo_rotate(cr, M_PI / 6);
  cairo_translate(cr, -65, -65);
  cairo_move_to(cr, 56, 24);
  cairo_line_to(cr, 74, 24);
  cairo_line_to(cr, 74, 104);
  cairo_line_to(cr, 65, 126);
  cairo_line_to(cr, 56, 104);
  cairo_close_path(cr);
  fillAndOutline(cr, steel, ink, 5.5);
  ellipse(cr, 65, 18, 36, 11);
  fillAndOutline(cr, hex(0xCFD8DC), ink, 5.5);
  cairo_move_to(cr, 62, 30);
  cairo_line_to(cr, 62, 104);
  setColour(cr, hex(0xFFFFFF, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void screw(cairo_t* cr) {
  const Colour brass = hex(0xFFCA28);
  cairo_translate(cr, 0, -6);  // the head's top and the point as far from the edges
  // shaft with threads
  cairo_move_to(cr, 52, 40);
  cairo_line_to(cr, 78, 40);
  cairo_line_to(cr, 76, 102);
  cairo_line_to(cr, 65, 126);
  cairo_line_to(cr, 54, 102);
  cairo_close_path(cr);
  fillAndOutline(cr, brass, ink, 5.5);
  setColour(cr, hex(0x8D6E63));
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 7; ++i) {
    const double y = 46 + 9.5 * i;
    const double half = i < 6 ? 15 : 10;
    cairo_move_to(cr, 65 - half, y + 4);
    cairo_line_to(cr, 65 + half, y - 3);
  }
  cairo_stroke(cr);
  // domed head with its cross
  cairo_move_to(cr, 30, 42);
  cairo_curve_to(cr, 30, 10, 100, 10, 100, 42);
  cairo_close_path(cr);
  fillAndOutline(cr, brass, ink, 5.5);
  setColour(cr, ink);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 52, 30);
  cairo_line_to(cr, 78, 30);
  cairo_move_to(cr, 65, 20);
  cairo_line_to(cr, 65, 40);
  cairo_stroke(cr);
}

void nut(cairo_t* cr) {
  regularPolygon(cr, 65, 65, 60, 6, 30);
  fillAndOutline(cr, hex(0x90A4AE), ink, 5.5);
  regularPolygon(cr, 65, 65, 46, 6, 30);
  setColour(cr, hex(0xFFFFFF, 0.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 65, 65, 27, 0, 2 * M_PI);
  fillAndOutline(cr, hex(0x546E7A), ink, 5.5);
  // Erases the middle to full transparency, so whatever the picture is later painted on shows
  // through the hole. It erases anything already on this canvas as well, which is why the nut
  // needs a picture surface separate from the card face.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, 65, 65, 19, 0, 2 * M_PI);
  cairo_fill(cr);
  // Normal painting has to be back before the rim is stroked, or the stroke would erase too. The
  // fill used up the circle, so it is added again.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_arc(cr, 65, 65, 19, 0, 2 * M_PI);
  setColour(cr, ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void tapeMeasure(cairo_t* cr) {
  // tape pulled out of the case, with its marks and end hook
  cairo_rectangle(cr, 60, 86, 62, 18);
  fillAndOutline(cr, hex(0xFFF59D), ink, 5.5);
  setColour(cr, ink);
  cairo_set_line_width(cr, 2);
  // Marks stand every 5 units from x = 66, alternating long (to y = 97) and short (to 92). The
  // case drawn later reaches x = 96 and hides the ones on its left, so the tape seems to come out
  // of it.
  for (int i = 0; i < 12; ++i) {
    const double x = 66 + 5 * i;
    cairo_move_to(cr, x, 86);
    cairo_line_to(cr, x, i % 2 == 0 ? 97 : 92);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 119, 80, 6, 30);
  fillAndOutline(cr, steel, ink, 5.5);
  roundedRect(cr, 8, 18, 88, 88, 22);
  fillAndOutline(cr, hex(0xFFC107), ink, 5.5);
  cairo_arc(cr, 52, 62, 27, 0, 2 * M_PI);
  fillAndOutline(cr, hex(0x37474F), ink, 5.5);
  cairo_arc(cr, 52, 62, 8, 0, 2 * M_PI);
  fillAndOutline(cr, steel, ink, 5.5);
  roundedRect(cr, 22, 8, 26, 14, 5);
  fillAndOutline(cr, hex(0x37474F), ink, 5.5);
}

void spiritLevel(cairo_t* cr) {
  roundedRect(cr, 4, 44, 122, 42, 6);
  fillAndOutline(cr, hex(0xFFC107), ink, 5.5);
  roundedRect(cr, 4, 44, 14, 42, 5);
  fillAndOutline(cr, hex(0x37474F), ink, 5.5);
  roundedRect(cr, 112, 44, 14, 42, 5);
  fillAndOutline(cr, hex(0x37474F), ink, 5.5);
  // the vial with its bubble between two marks
  roundedRect(cr, 40, 52, 50, 26, 12);
  fillAndOutline(cr, hex(0xB2FF59), ink, 5.5);
  ellipse(cr, 65, 63, 9, 6);
  setColour(cr, white);
  cairo_fill(cr);
  setColour(cr, ink);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 53, 54);
  cairo_line_to(cr, 53, 76);
  cairo_move_to(cr, 77, 54);
  cairo_line_to(cr, 77, 76);
  cairo_stroke(cr);
}

void handle(cairo_t* cr, double x0, double y0, double x1, double y1, Colour grip) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColour(cr, ink);
  // Ink 20 wide under a grip 13 wide leaves an edge of 3.5 on each side; the round caps carry that
  // edge around the ends.
  cairo_set_line_width(cr, 20);
  cairo_stroke_preserve(cr);
  setColour(cr, grip);
  cairo_set_line_width(cr, 13);
  cairo_stroke(cr);
}

// Combination pliers: two slightly open, pointed jaws with teeth, red grips.
void pliers(cairo_t* cr) {
  handle(cr, 60, 74, 30, 122, hex(0xE53935));
  handle(cr, 70, 74, 100, 122, hex(0xE53935));
  // The side is -1 for the left jaw and 1 for the right. It mirrors the x coordinates and the turn
  // alike, so the tips lean apart by 0.24 radians, about 14 degrees.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, 65, 64);
    cairo_rotate(cr, side * 0.12);
    cairo_move_to(cr, 0, 12);
    cairo_line_to(cr, side * 18, 0);
    cairo_line_to(cr, side * 13, -34);
    cairo_line_to(cr, side * 3, -58);
    cairo_line_to(cr, 0, -56);
    cairo_close_path(cr);
    fillAndOutline(cr, steel, ink, 5.5);
    cairo_restore(cr);
  }
  // The pivot comes last to cover the place where jaws and grips meet.
  cairo_arc(cr, 65, 64, 8, 0, 2 * M_PI);
  fillAndOutline(cr, steelDark, ink, 5.5);
}

// Pincers: a big round head of two jaws that meet at the top, holding a nail,
// on two long blue grips: unlike the pliers' long pointed jaws at a glance.
void pincers(cairo_t* cr) {
  handle(cr, 56, 80, 28, 124, hex(0x1E88E5));
  handle(cr, 74, 80, 102, 124, hex(0x1E88E5));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = 0; side < 2; ++side) {
    cairo_new_path(cr);
    // The two arcs mirror each other about x = 65: 0.6 pi pairs with 0.4 pi, and 1.44 pi with
    // -0.44 pi. The right one has to run backwards, because cairo_arc would add a full turn to the
    // end angle and sweep round the left side instead.
    if (side == 0)
      cairo_arc(cr, 65, 46, 34, M_PI * 0.6, M_PI * 1.44);
    else
      cairo_arc_negative(cr, 65, 46, 34, M_PI * 0.4, -M_PI * 0.44);
    inkedStroke(cr, 15, steel);
  }
  // the nail gripped between the jaws' tips
  cairo_rectangle(cr, 60, 2, 10, 14);
  fillAndOutline(cr, steel, ink, 5);
  cairo_arc(cr, 65, 76, 10, 0, 2 * M_PI);
  fillAndOutline(cr, steelDark, ink, 5.5);
}

// One big paw print: a wide pad and four toes, in place of the emoji's two small
// prints.
void pawPrint(cairo_t* cr) {
  const Colour c = hex(0x6D4C41);
  cairo_move_to(cr, 65, 58);
  cairo_curve_to(cr, 98, 58, 118, 96, 104, 114);
  cairo_curve_to(cr, 92, 128, 78, 114, 65, 114);
  cairo_curve_to(cr, 52, 114, 38, 128, 26, 114);
  cairo_curve_to(cr, 12, 96, 32, 58, 65, 58);
  cairo_close_path(cr);
  fillAndOutline(cr, c, ink, 5.5);
  // Each row holds a toe's centre x, centre y and tilt in radians. Rows mirror about x = 65, so 18
  // pairs with 112 and 46 with 84, with opposite tilts.
  const double toes[][3] = {{18, 52, -0.5}, {46, 24, -0.2}, {84, 24, 0.2}, {112, 52, 0.5}};
  for (const auto& t : toes) {
    cairo_save(cr);
    cairo_translate(cr, t[0], t[1]);
    cairo_rotate(cr, t[2]);
    cairo_scale(cr, 13, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the outline keeps its width even around the 13 x 17 ellipse and returns to
    // the grid for the next toe.
    cairo_restore(cr);
    fillAndOutline(cr, c, ink, 5.5);
  }
}

void paintRoller(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One continuous wire runs from the roller round to the grip, so its corners are joined and not
  // capped. The roller, drawn next, hides the start at x = 100, and the grip, which begins at y =
  // 80, hides the end at 84.
  cairo_move_to(cr, 100, 34);
  cairo_line_to(cr, 120, 34);
  cairo_line_to(cr, 120, 66);
  cairo_line_to(cr, 65, 66);
  cairo_line_to(cr, 65, 84);
  setColour(cr, ink);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  setColour(cr, steel);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  roundedRect(cr, 8, 14, 96, 40, 12);
  fillAndOutline(cr, hex(0x4FC3F7), ink, 5.5);
  setColour(cr, hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 20, 24);
  cairo_line_to(cr, 92, 24);
  cairo_stroke(cr);
  roundedRect(cr, 55, 80, 20, 46, 9);
  fillAndOutline(cr, hex(0x8D6E63), ink, 5.5);
}

void sausage(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The body is a thick arc of a circle centred above the picture, so it sags in the middle: its
  // centre line is lowest at y = 70 and rises to about 61 at the ends.
  const double cx = 65, cy = -20, r = 90, a0 = M_PI * 0.36, a1 = M_PI * 0.64;
  cairo_arc(cr, cx, cy, r, a0, a1);
  setColour(cr, ink);
  cairo_set_line_width(cr, 46);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r, a0, a1);
  setColour(cr, hex(0xC0392B));
  cairo_set_line_width(cr, 39);
  cairo_stroke(cr);
  // A radius 9 units smaller moves the shine towards the circle's centre, which is the sausage's
  // upper side. Trimming 0.05 radians from both ends keeps it shorter than the body.
  cairo_arc(cr, cx, cy, r - 9, a0 + 0.05, a1 - 0.05);
  setColour(cr, hex(0xFFFFFF, 0.4));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // the tied ends, sticking out along the curve
  for (int side = 0; side < 2; ++side) {
    const double a = side == 0 ? a0 : a1;
    const double out = side == 0 ? -1 : 1;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    // The vector (-sin a, cos a) points along the arc towards growing angles. That is outward at
    // a1 but inward at a0, so out flips it there.
    const double dx = -std::sin(a) * out, dy = std::cos(a) * out;
    // The tie starts 20 units beyond the arc's end, still within the 23 unit round cap of the ink
    // stroke, so it is attached to the body.
    cairo_move_to(cr, x + 20 * dx, y + 20 * dy);
    cairo_line_to(cr, x + 25 * dx, y + 25 * dy);
    setColour(cr, hex(0x795548));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

void bucket(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 65, 54, 40, M_PI, 2 * M_PI);
  inkedStroke(cr, 6, steel);
  polygon(cr, {{14, 54}, {116, 54}, {102, 122}, {28, 122}});
  fillAndOutline(cr, hex(0x29B6F6), ink, 5.5);
  // a ridge round the middle and a shine down one side
  cairo_move_to(cr, 20, 88);
  cairo_line_to(cr, 110, 88);
  setColour(cr, hex(0x0277BD));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 30, 64);
  cairo_line_to(cr, 37, 112);
  setColour(cr, hex(0xFFFFFF, 0.5));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  ellipse(cr, 65, 54, 51, 11);
  fillAndOutline(cr, hex(0x81D4FA), ink, 5.5);
  ellipse(cr, 65, 54, 40, 6);
  setColour(cr, hex(0x01579B));
  cairo_fill(cr);
}

// A wooden ladder whose rails draw together towards the top.
void ladder(cairo_t* cr) {
  const Colour wood = hex(0xFFB74D);
  auto railX = [](double y, bool left) { return left ? 28 + (122 - y) * 0.09 : 102 - (122 - y) * 0.09; };
  for (const double y : {22.0, 47.0, 72.0, 97.0}) {
    cairo_rectangle(cr, railX(y, true), y - 5, railX(y, false) - railX(y, true), 10);
    fillAndOutline(cr, wood, ink, 5.5);
  }
  for (const bool left : {true, false}) {
    const double dx = left ? 1 : -1;
    cairo_move_to(cr, railX(122, left) - 7 * dx, 124);
    cairo_line_to(cr, railX(122, left) + 7 * dx, 124);
    cairo_line_to(cr, railX(8, left) + 6 * dx, 6);
    cairo_line_to(cr, railX(8, left) - 6 * dx, 6);
    cairo_close_path(cr);
    fillAndOutline(cr, hex(0xF57C00), ink, 5.5);
  }
}

// A hand saw: a steel blade with its teeth along the lower edge and a handle with
// a grip hole.
void saw(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 64, 64);
  cairo_scale(cr, 0.94, 0.94);
  cairo_rotate(cr, -0.35);
  cairo_move_to(cr, -58, -4);
  cairo_line_to(cr, 30, -24);
  cairo_line_to(cr, 30, 24);
  const int teeth = 11;
  for (int i = 1; i <= teeth; ++i) {
    const double t = static_cast<double>(i) / teeth;
    const double x = 30 - 88 * t, y = 24 - 18 * t;
    cairo_line_to(cr, x + 4, y + 7);
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0xCFD8DC), ink, 4.5);
  cairo_move_to(cr, -46, 0);
  cairo_line_to(cr, 22, -14);
  setColour(cr, hex(0xFFFFFF, 0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, 24, -30, 38, 60, 14);
  fillAndOutline(cr, hex(0xFF7043), ink, 5.5);
  roundedRect(cr, 36, -16, 16, 32, 8);
  fillAndOutline(cr, white, ink, 4.5);
  cairo_restore(cr);
}

// ---- food and nature objects the vector emoji set lacks ---------------------

void teddyBear(cairo_t* cr) {
  const Colour fur = hex(0x8D6E63), light = hex(0xD7CCC8);
  for (const double x : {42.0, 88.0}) {
    cairo_arc(cr, x, 108, 14, 0, 2 * M_PI);
    fillAndOutline(cr, fur, ink, 5.5);
  }
  for (const double x : {35.0, 95.0}) {
    ellipse(cr, x, 80, 12, 17);
    fillAndOutline(cr, fur, ink, 5.5);
  }
  ellipse(cr, 65, 88, 30, 28);
  fillAndOutline(cr, fur, ink, 5.5);
  ellipse(cr, 65, 94, 16, 16);
  setColour(cr, light);
  cairo_fill(cr);
  for (const double x : {41.0, 89.0}) {
    cairo_arc(cr, x, 25, 12, 0, 2 * M_PI);
    fillAndOutline(cr, fur, ink, 5.5);
    cairo_arc(cr, x, 25, 5.5, 0, 2 * M_PI);
    setColour(cr, light);
    cairo_fill(cr);
  }
  cairo_arc(cr, 65, 45, 28, 0, 2 * M_PI);
  fillAndOutline(cr, fur, ink, 5.5);
  ellipse(cr, 65, 55, 14, 10);
  fillAndOutline(cr, light, ink, 3);
  setColour(cr, ink);
  for (const double x : {54.0, 76.0}) {
    cairo_arc(cr, x, 39, 4, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  ellipse(cr, 65, 51, 5.5, 4);
  cairo_fill(cr);
  cairo_move_to(cr, 65, 55);
  cairo_line_to(cr, 65, 60);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A cupcake: a pleated paper cup, a swirl of icing and a cherry on top.
void muffin(cairo_t* cr) {
  polygon(cr, {{26, 72}, {104, 72}, {92, 122}, {38, 122}});
  fillAndOutline(cr, hex(0x4FC3F7), ink, 5.5);
  setColour(cr, hex(0x0288D1));
  cairo_set_line_width(cr, 3);
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    cairo_move_to(cr, 26 + 78 * t, 76);
    cairo_line_to(cr, 38 + 54 * t, 118);
  }
  cairo_stroke(cr);
  // the icing, three rolls narrowing upwards
  const double rolls[][3] = {{76, 44, 13}, {58, 35, 12}, {42, 25, 11}};
  for (const auto& r : rolls) {
    ellipse(cr, 65, r[0] - 4, r[1], r[2]);
    fillAndOutline(cr, hex(0xF8BBD0), ink, 5.5);
  }
  const double sprinkles[][2] = {{44, 70}, {62, 76}, {84, 70}, {52, 54}, {76, 55}};
  const unsigned colours[] = {0xFDD835, 0x43A047, 0x7E57C2, 0x1E88E5, 0xFB8C00};
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, sprinkles[i][0], sprinkles[i][1], 3, 0, 2 * M_PI);
    setColour(cr, hex(colours[i]));
    cairo_fill(cr);
  }
  cairo_arc(cr, 65, 21, 9, 0, 2 * M_PI);
  fillAndOutline(cr, hex(0xE53935), ink, 4.5);
}

// A green bell pepper of three lobes under a curled stalk. The lobes are outlined
// together and filled after, so only the creases show between them.
void bellPepper(cairo_t* cr) {
  const double lobes[][4] = {{43, 80, 27, 40}, {87, 80, 27, 40}, {65, 80, 26, 40}};
  for (const auto& l : lobes) ellipse(cr, l[0], l[1], l[2], l[3]);
  setColour(cr, ink);
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  setColour(cr, hex(0x43A047));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  setColour(cr, hex(0x2E7D32));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const double x : {54.0, 76.0}) {
    cairo_move_to(cr, x, 52);
    cairo_curve_to(cr, x + (x < 65 ? -4 : 4), 80, x, 104, x + (x < 65 ? 2 : -2), 116);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 44, 62);
  cairo_curve_to(cr, 36, 72, 36, 90, 40, 100);
  setColour(cr, hex(0xFFFFFF, 0.45));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 64, 42);
  cairo_curve_to(cr, 64, 24, 70, 16, 82, 14);
  inkedStroke(cr, 8, hex(0x558B2F));
  ellipse(cr, 65, 42, 17, 7);
  fillAndOutline(cr, hex(0x558B2F), ink, 5);
}

// A juice box with an orange on its front and a straw in its top.
void juiceBox(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 76, 32);
  cairo_line_to(cr, 84, 14);
  inkedStroke(cr, 6, white);
  polygon(cr, {{30, 38}, {46, 28}, {110, 28}, {94, 38}});
  fillAndOutline(cr, hex(0xFFE0B2), ink, 5);
  polygon(cr, {{94, 38}, {110, 28}, {110, 112}, {94, 122}});
  fillAndOutline(cr, hex(0xEF6C00), ink, 5);
  cairo_rectangle(cr, 30, 38, 64, 84);
  fillAndOutline(cr, hex(0xFFA726), ink, 5.5);
  cairo_arc(cr, 62, 86, 19, 0, 2 * M_PI);
  fillAndOutline(cr, hex(0xFF7043), ink, 4);
  setColour(cr, hex(0xFFCCBC));
  cairo_set_line_width(cr, 2.5);
  for (int i = 0; i < 3; ++i) {
    const double a = i * M_PI / 3;
    cairo_move_to(cr, 62 - 14 * std::cos(a), 86 - 14 * std::sin(a));
    cairo_line_to(cr, 62 + 14 * std::cos(a), 86 + 14 * std::sin(a));
  }
  cairo_stroke(cr);
  ellipse(cr, 70, 63, 8, 4);
  fillAndOutline(cr, hex(0x66BB6A), ink, 3);
}

// A sandwich from the side: two flat slices of bread round cheese, tomato and
// lettuce (a domed top would make it a burger).
void sandwich(cairo_t* cr) {
  const Colour bread = hex(0xFFE0B2), crust = hex(0xD7A05B);
  auto slice = [&](double y) {
    roundedRect(cr, 10, y, 110, 26, 10);
    fillAndOutline(cr, crust, ink, 5.5);
    roundedRect(cr, 17, y + 5, 96, 15, 7);
    setColour(cr, bread);
    cairo_fill(cr);
  };
  slice(88);
  // lettuce with a wavy edge
  cairo_move_to(cr, 10, 82);
  for (int i = 0; i < 8; ++i) cairo_curve_to(cr, 17 + 14 * i, 95, 21 + 14 * i, 95, 24 + 14 * i, 82);
  cairo_line_to(cr, 122, 78);
  cairo_line_to(cr, 10, 78);
  cairo_close_path(cr);
  fillAndOutline(cr, hex(0x7CB342), ink, 4.5);
  roundedRect(cr, 16, 66, 98, 14, 6);
  fillAndOutline(cr, hex(0xE53935), ink, 4.5);
  polygon(cr, {{14, 54}, {116, 54}, {116, 65}, {98, 65}, {92, 74}, {86, 65}, {40, 65}, {34, 74}, {28, 65}, {14, 65}});
  fillAndOutline(cr, hex(0xFDD835), ink, 4.5);
  slice(30);
}

// A slice with its crust along the top and every pepperoni whole on it.
void pizzaSlice(cairo_t* cr) {
  const double cx = 65, cy = 124, half = 27 * M_PI / 180, up = -M_PI / 2;
  auto sector = [&](double r) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, up - half, up + half);
    cairo_close_path(cr);
  };
  sector(108);
  fillAndOutline(cr, hex(0xE5A148), ink, 5.5);
  sector(94);
  fillAndOutline(cr, hex(0xFFD54F), ink, 4);
  const double pepperoni[][3] = {{47, 50, 11}, {83, 50, 11}, {65, 75, 11}, {65, 100, 7}};
  for (const auto& p : pepperoni) {
    cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
    fillAndOutline(cr, hex(0xD84315), ink, 4);
  }
  setColour(cr, hex(0x7CB342));
  const double basil[][2] = {{62, 43}, {50, 72}, {80, 76}};
  for (const auto& leaf : basil) {
    cairo_arc(cr, leaf[0], leaf[1], 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Draws `draw` scaled by `k` about the picture's centre: grown where a drawing is
// slimmer than the picture, shrunk where it would run over the picture's edge.
void grown(cairo_t* cr, double k, void (*draw)(cairo_t*)) {
  cairo_save(cr);
  cairo_translate(cr, 65, 65);
  cairo_scale(cr, k, k);
  // Shifting before and after the scale keeps (65, 65) fixed: with k = 1.12, x = 30 moves to 65 -
  // 35 * 1.12 = 25.8. Line widths grow by the same factor.
  cairo_translate(cr, -65, -65);
  draw(cr);
  cairo_restore(cr);
}

// ---- flags: a mark on those that colour alone tells apart ----------------
//
// Tricolours and a few others differ only in the hue of a stripe, which a child
// who sees red and green alike (or blue and green, or only lightness) cannot
// tell. Those flags carry a round white badge at their centre with a symbol a
// child knows, in ink, so the pair differs in shape too.

void badge(cairo_t* cr) {
  cairo_arc(cr, 65, 65, 36, 0, 2 * M_PI);
  fillAndOutline(cr, white, ink, 4);
}

// Italy: the boot the country's outline is known by, slanting from the north-west
// with its toe to the west; slanting, too, it shares little with the cactus.
void bootMark(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 65, 65);
  cairo_rotate(cr, -M_PI / 6);
  cairo_translate(cr, -65, -65);
  polygon(cr, {{58, 37}, {74, 37}, {74, 77}, {72, 85}, {44, 85}, {42, 79}, {50, 73}, {58, 69}});
  cairo_restore(cr);
  fillAndOutline(cr, hex(0xC62828), ink, 4);
}

// Mexico: the cactus the eagle of its emblem stands on.
void cactusMark(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, {{65, 86}, {65, 46}});
  polyline(cr, {{65, 72}, {50, 72}, {50, 56}});
  polyline(cr, {{65, 66}, {80, 66}, {80, 52}});
  inkedStroke(cr, 9, hex(0x43A047));
}

// India: the wheel of its flag, grown to fill the badge.
void wheelMark(cairo_t* cr) {
  const Colour navy = hex(0x1A237E);
  setColour(cr, navy);
  cairo_set_line_width(cr, 6);
  cairo_arc(cr, 65, 65, 23, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    cairo_move_to(cr, 65, 65);
    cairo_line_to(cr, 65 + 23 * std::cos(a), 65 + 23 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, 65, 65, 6, 0, 2 * M_PI);
  cairo_fill(cr);
}

// China: the great star of its flag, grown to fill the badge.
void starMark(cairo_t* cr) {
  starPath(cr, 65, 67, 28, 11);
  fillAndOutline(cr, hex(0xFFDE00), ink, 4);
}

// The mark goes with the flag, whichever row and place it has.
void drawFlagMark(cairo_t* cr, const std::string& picture) {
  const std::pair<const char*, void (*)(cairo_t*)> marks[] = {
      {"IT", bootMark}, {"MX", cactusMark}, {"CN", starMark}, {"IN", wheelMark}};
  for (const auto& [country, mark] : marks)
    if (picture == flagEmoji(country)) {
      badge(cr);
      mark(cr);
    }
}

void drawCustom(cairo_t* cr, int theme, int n) {
  if (theme == 0 && n == 1) return pawPrint(cr);
  if (theme == 0 && n == 12) return teddyBear(cr);
  if (theme == 1) return drawNumbers(cr, n);
  if (theme == 2) switch (n) {
      case 3: return muffin(cr);
      case 7: return bellPepper(cr);
      case 19: return sausage(cr);
      case 20: return pizzaSlice(cr);
      case 21: return juiceBox(cr);
      case 24: return sandwich(cr);
      default: break;
    }
  if (theme == 3) switch (n) {
      case 1: return screwdriver(cr, true);
      case 2: return screwdriver(cr, false);
      case 5: return nail(cr);
      case 6: return nut(cr);
      case 7: return grown(cr, 1.06, screw);
      case 8: return tapeMeasure(cr);
      case 10: return spiritLevel(cr);
      case 11: return grown(cr, 0.92, pliers);
      case 12: return grown(cr, 0.88, pincers);
      case 14: return bucket(cr);
      case 15: return paintRoller(cr);
      case 17: return ladder(cr);
      case 18: return saw(cr);
      default: break;
    }
  throw std::logic_error("no drawing for card " + std::to_string(n) + " of theme " + std::to_string(theme));
}

}  // namespace

void drawCardPicture(Canvas& canvas, int theme, int cardNumber) {
  const Theme& row = themes().at(static_cast<std::size_t>(theme));
  const CardName& card = row.cards.at(static_cast<std::size_t>(cardNumber - 1));
  cairo_t* cr = canvas.cr();
  if (card.emoji.empty()) {
    cairo_save(cr);
    cairo_scale(cr, canvas.width() / 130.0, canvas.height() / 130.0);
    drawCustom(cr, theme, cardNumber);
    cairo_restore(cr);
  } else {
    // Flags are wider than tall; give them the full width.
    const double box = canvas.width() - 6;
    const double cx = canvas.width() / 2.0, cy = canvas.height() / 2.0;
    if (row.vectorPictures && vectorEmoji().has(card.emoji))
      vectorEmoji().draw(cr, card.emoji, cx, cy, box);
    else
      emoji().draw(cr, card.emoji, cx, cy, box);
    cairo_save(cr);
    cairo_scale(cr, canvas.width() / 130.0, canvas.height() / 130.0);
    drawFlagMark(cr, card.emoji);
    cairo_restore(cr);
  }
}

void drawCardBack(Canvas& canvas, int backNumber) {
  static const unsigned base[] = {0x43A047, 0x1E88E5, 0xFB8C00, 0x8E24AA};
  static const unsigned light[] = {0x81C784, 0x64B5F6, 0xFFB74D, 0xBA68C8};
  if (backNumber < 1 || backNumber > static_cast<int>(std::size(base)))
    throw std::logic_error("no drawing for card back " + std::to_string(backNumber) + ": a new back needs its pattern");
  const Colour c = hex(base[backNumber - 1]);
  const Colour l = hex(light[backNumber - 1]);
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  roundedRect(cr, 2, 2, w - 4, h - 4, 16);
  setColour(cr, c);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  setColour(cr, l);
  switch (backNumber) {
    case 1:  // polka dots
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x) {
          cairo_arc(cr, 10 + 20 * x + (y % 2) * 10, 10 + 20 * y, 5.5, 0, 2 * M_PI);
          cairo_fill(cr);
        }
      break;
    case 2:  // diagonal stripes
      cairo_set_line_width(cr, 9);
      for (int i = -12; i < 14; ++i) {
        cairo_move_to(cr, i * 22, 0);
        cairo_line_to(cr, i * 22 + h, h);
      }
      cairo_stroke(cr);
      break;
    case 3:  // checkerboard
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x)
          if ((x + y) % 2 == 0) {
            cairo_rectangle(cr, x * 18.75, y * 18.6, 18.75, 18.6);
            cairo_fill(cr);
          }
      break;
    default:  // little stars
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x) {
          starPath(cr, 15 + 30 * x + (y % 2) * 15, 14 + 27 * y, 9, 4);
          cairo_fill(cr);
        }
      break;
  }
  cairo_restore(cr);
  roundedRect(cr, 12, 12, w - 24, h - 24, 10);
  setColour(cr, hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, w / 2, h / 2, 34, 0, 2 * M_PI);
  fillAndOutline(cr, white, c, 5);
  drawText(cr, "?", w / 2, h / 2, 52, c);
  roundedRect(cr, 2, 2, w - 4, h - 4, 16);
  setColour(cr, mix(c, hex(0), 0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void drawFaceBackground(Canvas& canvas, int theme) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  const Colour c = hex(themes().at(static_cast<std::size_t>(theme)).colour);
  roundedRect(cr, 4, 4, w - 8, h - 8, 16);
  setVerticalGradient(cr, 0, h, mix(c, white, 0.94), mix(c, white, 0.84));
  cairo_fill_preserve(cr);
  setColour(cr, c);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void writeContactSheet(const std::string& path) {
  const int cols = 10, cellW = 170, cellH = 262, titleH = 56, margin = 16;
  int rows = 0;
  // Rounds up per theme, because a theme starts on a fresh row under its own title: 24 cards in 10
  // columns take (24 + 9) / 10 = 3 rows.
  for (const Theme& t : themes()) rows += (static_cast<int>(t.cards.size()) + cols - 1) / cols;
  const int height = 2 * margin + rows * cellH + static_cast<int>(themes().size()) * titleH;
  Canvas sheet(2 * margin + cols * cellW, height);
  cairo_t* cr = sheet.cr();
  setColour(cr, white);
  cairo_paint(cr);
  double y = margin;
  for (int theme = 0; theme < static_cast<int>(themes().size()); ++theme) {
    const Theme& t = themes()[theme];
    drawText(cr, t.filePrefix, sheet.width() / 2.0, y + titleH / 2.0, 34, ink);
    y += titleH;
    for (int n = 1; n <= static_cast<int>(t.cards.size()); ++n) {
      const int col = (n - 1) % cols;
      // Centres the card within its cell; cy below uses whole-number division, so cards 1 to 10
      // share the first row.
      const double x = margin + col * cellW + (cellW - sizes::card.w) / 2.0;
      const double cy = y + ((n - 1) / cols) * cellH;
      Canvas face(sizes::card.w, sizes::card.h);
      drawFaceBackground(face, theme);
      // The picture gets its own transparent canvas and is composited over the face, so parts that
      // a drawing erased show the face and not a hole in the sheet.
      Canvas pic(sizes::cardPicture.w, sizes::cardPicture.h);
      drawCardPicture(pic, theme, n);
      cairo_set_source_surface(cr, face.surface(), x, cy);
      cairo_paint(cr);
      cairo_set_source_surface(cr, pic.surface(), x + (sizes::card.w - pic.width()) / 2.0,
                               cy + (sizes::card.h - pic.height()) / 2.0);
      cairo_paint(cr);
      const std::string english = std::to_string(n) + " " + t.cards[n - 1].english;
      // Both captions are centred under the card, 20 and 46 units below it. Long names shrink to
      // fit 162 x 24 units, so they stay inside their cell.
      drawText(cr, english, x + sizes::card.w / 2.0, cy + sizes::card.h + 20,
               fitTextSize(cr, english, 20, cellW - 8, 24), ink);
      const std::string& polish = t.cards[n - 1].polish;
      drawText(cr, polish, x + sizes::card.w / 2.0, cy + sizes::card.h + 46, fitTextSize(cr, polish, 20, cellW - 8, 24),
               hex(0xC62828));
    }
    // Uses the same rounding as the row count above; if the two differed, the themes would no
    // longer fit the height computed for the sheet.
    y += ((static_cast<int>(t.cards.size()) + cols - 1) / cols) * cellH;
  }
  sheet.savePng(path);
}

}  // namespace zuka::assets
