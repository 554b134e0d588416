#pragma once
// A line or block of UTF-8 text in a font file. The text is rendered white when it
// changes and tinted by the node's colour when drawn; the content size follows it.

#include <string>

#include "platform/core/Node.h"
#include "platform/core/Services.h"

namespace zuka {

class Label : public Node {
 public:
  Label(Assets& assets, std::string font, float pointSize, std::string text = {});
  // Rendered once in the whole style; each setter below renders the text again.
  Label(Assets& assets, TextStyle style, std::string text);
  const char* className() const override { return "Label"; }

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  const TextStyle& style() const { return style_; }
  void setAlignment(TextAlign align);
  // 0 turns wrapping off.
  void setWrapWidth(float width);
  void setUnderline(bool underline);

  void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const override;

 private:
  void render();

  Assets* assets_;
  TextStyle style_;
  std::string text_;
  TexturePtr texture_;
};

}  // namespace zuka
