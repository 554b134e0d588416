#pragma once
// Every pixel size the game's layouts depend on, each with the reason it has
// this value. The screens are laid out in a 640 x 1136 portrait design where
// one picture pixel is one design unit, so these sizes are layout decisions.

namespace zuka::assets::sizes {

struct Size {
  int w;
  int h;
};

// Card backs and face backgrounds share one size: the board multiplies it by
// the card scale of each grid (0.5544 for 8 x 5 up to 1.386 for 2 x 2) and
// spaces centres 1.05 sizes apart around (320, 618). At 150 x 186 every grid
// stays inside x 0..640 and y 60..1075 (LayoutTest checks each one), and the
// 2 x 2 board still leaves room under the moves label.
inline constexpr Size card{150, 186};

// The object picture is centred on the face background; 10 px of face is
// left on each side so the rounded border stays visible.
inline constexpr Size cardPicture{130, 130};

// The menu's title cards: letters and their common back. About 150 px tall,
// and narrow enough that four of them fit the screen at the holder spacing
// below.
inline constexpr Size titleCard{120, 150};

// The holder "nic.png" sets the title cards' spacing: they stand at -50 W,
// -15 W, 20 W and 55 W from x 320. With W = 4 the cards' centres are 140 px
// apart and the 120 px cards span x 60..600; W = 5 would push the last card
// past the right edge. The holder is never seen.
inline constexpr Size titleHolder{4, 4};

// Pairs buttons: centred at 0.6 w inside a strip 138 wide, so w = 115 puts
// them in the middle of the strip; nine stacked 1.1 h apart reach 9.8 h,
// which must stay within the strip's 1136 units (h = 110 gives 1078).
inline constexpr Size pairsButton{115, 110};
// The pairs frame covers one pairs button with a ring around it.
inline constexpr Size pairsFrame{135, 130};
// The number drawn on a pairs button, inside the button.
inline constexpr Size pairsLabel{96, 84};

// Theme buttons sit in a strip of the same width, at 0.6 w, so the same
// width centres them; five of them stack 1.1 h apart with no bound.
inline constexpr Size themeButton{115, 115};
inline constexpr Size themeFrame{135, 135};

// The play button is shown at scale 0.8 to 0.9 beside the strips, whose
// right edge is at x 408: 200 px becomes at most 180 px around x 544.
inline constexpr Size playButton{200, 200};

// Back and settings buttons stand 55 units from the top corners.
inline constexpr Size cornerButton{92, 92};

// The menu background turns behind the menu about (322, 568); at scale 1 it
// must cover the whole 640 x 1136 design at every angle, so its side is at
// least the design's diagonal (1304); it is also shown still at scales up to
// about 1.33 on wide and tall screens, which a 1310 square covers too.
inline constexpr Size menuBackground{1310, 1310};

// Title word and star above the title cards (at y 965.6, x 224 and 524.8).
inline constexpr Size titleKids{300, 120};
inline constexpr Size titleStar{130, 130};
// The application's icon, square: the hicolor theme's folders from 16x16 to 512x512
// for the desktop (the window shows the 128 one), and 192 and 512 for the web page's
// manifest.
inline constexpr int appIconPixels[] = {16, 32, 48, 64, 128, 192, 256, 512};

// The gift star: body and inner star are squares centred on the same point
// (the inner one is placed at the body's centre); eyes at (0.42 w, 0.55 h)
// and (0.58 w, 0.55 h) and mouth at (0.5 w, 0.4 h) of the body fall inside
// the inner star's pentagon at this size.
inline constexpr Size giftBody{320, 320};
inline constexpr Size giftInner{300, 300};
inline constexpr Size giftEye{24, 36};
inline constexpr Size giftMouth{72, 38};
// The small star sent up by every pair and by the menu's burst.
inline constexpr Size smallStar{64, 64};

// Rate-us popup: the panel's children are placed around (291.5, 158), the
// centre of a 583 x 316 panel; the close button sits near its top right.
inline constexpr Size popupPanel{583, 316};
// Star row and text are centred at y 190 (scale 0.8) and 205 (scale 0.9) of
// the panel; their drawings sit in the upper and lower part of their
// pictures so that they come out one above the other.
inline constexpr Size popupStars{450, 240};
inline constexpr Size popupText{560, 200};
inline constexpr Size popupRateButton{240, 76};
inline constexpr Size popupClose{60, 60};

// Hold gate: five rims stand 28 apart from x 26 (to 138 + half a rim, 150);
// the sign sits to their right, in the last 80 units, so the picture is 230
// wide. It is 44 tall, just enough to hold the rims where the settings put them
// (y 30, to 42): in the popup it stands on the rate button's band (its lower
// edge half a button above the button's top) under the question, and in the
// settings on the store link's band under the icons, so that nothing taller
// than the rims' own row comes up over another element.
inline constexpr Size holdPicture{230, 44};
// A rim's fill is placed at (11.5, 12) of the rim, i.e. its centre.
inline constexpr Size timerRim{23, 24};
inline constexpr Size timerFill{15, 16};

// Language buttons: the dimming copy is placed at the button's centre
// (82, 52.5) and (73.5, 52.5), the check marks near the lower right corner.
inline constexpr Size langEnglish{164, 105};
inline constexpr Size langPolish{147, 105};
inline constexpr Size checkMark{44, 44};

// Volume slider at scale 0.75 around x 430: its icon stands 60 units left
// of it, and the bar must leave the labels at x 20 free.
inline constexpr Size sliderBar{400, 36};
inline constexpr Size sliderKnob{60, 60};
inline constexpr Size sliderIcon{64, 64};

// Speech toggle: its cross is placed at (94, 37.5), the toggle's centre.
inline constexpr Size speechToggle{188, 75};
inline constexpr Size speechCross{80, 70};

// Privacy-policy button shown at scale 0.6 around x 180.
inline constexpr Size privacyButton{300, 90};
// Four icons of the studio's other games, 160 apart at scale 0.7.
inline constexpr Size appIcon{180, 180};

// Loading screen: the ball comes to rest at 0.5 h + 0.57 hb above the base
// of the "v", so the letters are drawn in frames twice as tall as their
// x-height and the ball rests just on the letter.
inline constexpr int logoLetterXHeight = 46;
inline constexpr Size logoBall{56, 56};

}  // namespace zuka::assets::sizes
