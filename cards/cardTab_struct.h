#pragma once
// One card: a catalogue entry, or a card of the dealt deck. Records are plain values
// and are copied freely; the two sprites belong to the scene graph (the game layer) and
// a record only points at them. Both cards of a pair carry the same card number, and
// two cards match exactly when their numbers are equal.

#include <string>

namespace zuka {

class Sprite;

struct cardTab_struct {
  // The object's picture, e.g. "food19.png".
  std::string imageName;
  // The object's number within its theme, from 1: the number in its picture's name.
  int cardNumber = 0;
  // 0: face down and touchable; 1: face up (turning up, shown or matched).
  int showed = 0;
  // The face background, with the picture as its child; null until dealt.
  Sprite* cardFront = nullptr;
  // Null until dealt.
  Sprite* cardBack = nullptr;

  bool operator==(const cardTab_struct&) const = default;
};

}  // namespace zuka
