#pragma once
// Files from Debian packages that the generator draws on. Their licences go
// into the NOTICE shipped with the assets (Notice.cpp).

namespace zuka::assets::sources {

inline constexpr const char* textFontBold = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
inline constexpr const char* emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

}  // namespace zuka::assets::sources
