#pragma once
// A picture the engine can draw. Backends subclass it to hold their pixels; the core
// only needs its size. Sizes are in design units: a loaded file's pixels divided by its
// set's density (pictures come at 1, 2 or 3 pixels a unit), and rendered text's pixels
// divided by the text scale.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace zuka {

class Texture {
 public:
  Texture(std::string name, Size size, bool placeholder = false)
      : name_(std::move(name)), size_(size), placeholder_(placeholder), serial_(nextSerial()) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  // True when the file could not be loaded and this stands in for it. A picture whose
  // pixels come later may become one when they do.
  bool isPlaceholder() const { return placeholder_; }
  // Unique to this texture for the life of the process, where its address is not: a
  // texture made after another is freed may take that one's address.
  std::uint64_t serial() const { return serial_; }

 protected:
  void becomePlaceholder() const { placeholder_ = true; }

 private:
  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  std::string name_;
  Size size_;
  mutable bool placeholder_;
  std::uint64_t serial_;
};

using TexturePtr = std::shared_ptr<const Texture>;

// A rectangle of a texture, as a sprite sheet describes it. `rect` is in the texture's
// units; `offset` moves the trimmed rectangle from the centre of `originalSize`.
struct SpriteFrame {
  TexturePtr texture;
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;

  static SpriteFrame wholeTexture(TexturePtr t) {
    const Size s = t ? t->size() : Size{};
    return SpriteFrame{std::move(t), Rect{0, 0, s.width, s.height}, false, {}, s};
  }
};

}  // namespace zuka
