#pragma once
// Files from Debian packages that the generator draws on. Their licences go
// into the NOTICE shipped with the assets (Notice.cpp).

namespace zuka::assets::sources {

inline constexpr const char* textFontBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
inline constexpr const char* emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The EmojiOne artwork in SVG (ruby-gemojione); the font's pictures are bitmaps of
// 136 pixels, soft on a card drawn at 3 pixels a unit.
inline constexpr const char* emojiSvgFolder = "/usr/share/rubygems-integration/all/gems/gemojione-3.3.0/assets/svg";

}  // namespace zuka::assets::sources
