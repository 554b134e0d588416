/*
 * Keeps a texture of the text in step with the text and its style. The constructors, and each
 * setter that is given a new value, end in render(), which replaces both the texture and the
 * content size. draw() then only emits one quad from that texture.
 */
#include "platform/core/Label.h"

#include "platform/core/Sprite.h"

namespace zuka {

Label::Label(Assets& assets, std::string font, float pointSize, std::string text)
    : assets_(&assets), text_(std::move(text)) {
  style_.font = std::move(font);
  style_.pointSize = pointSize;
  render();
}

Label::Label(Assets& assets, TextStyle style, std::string text)
    : assets_(&assets), style_(std::move(style)), text_(std::move(text)) {
  render();
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void Label::setAlignment(TextAlign align) {
  if (style_.align == align) return;
  style_.align = align;
  render();
}

void Label::setWrapWidth(float width) {
  if (style_.wrapWidth == width) return;
  style_.wrapWidth = width;
  render();
}

void Label::setUnderline(bool underline) {
  if (style_.underline == underline) return;
  style_.underline = underline;
  render();
}

void Label::render() {
  // Empty text is not sent to the assets at all; the null texture gives the label a zero size and
  // makes draw() return early.
  texture_ = text_.empty() ? nullptr : assets_->renderText(style_, text_);
  setContentSize(texture_ ? texture_->size() : Size{});
}

void Label::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const {
  if (!texture_) return;
  const Color3B c = color();
  appendFrameQuad(list, SpriteFrame::wholeTexture(texture_), world, {c.r, c.g, c.b, opacity});
}

}  // namespace zuka
