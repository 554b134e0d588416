#pragma once
// The small things every screen does the same way: a picture added by file name, a
// button's press, and the input lock that switches itself off again.

#include <functional>
#include <string>

#include "platform/core/Director.h"
#include "platform/core/Services.h"
#include "platform/core/Sprite.h"
#include "platform/core/TouchTarget.h"

namespace zuka {

// A sprite of picture `file` added to `parent`, named after the file (also when the
// picture is missing and a placeholder stands in).
Sprite* addPicture(Node& parent, Assets& assets, const std::string& file, int zOrder = 0);
// The same, at `at` in `parent`'s space and drawn at `scale` on both axes: one element of
// a screen as its table of elements gives it.
Sprite* addPicture(Node& parent, Assets& assets, const std::string& file, Vec2 at, float scale = 1, int zOrder = 0);

// A touch target for `node`, touched at the centre of its picture.
TouchTarget targetAt(std::string name, const Node& node, bool enabled = true);

// A button's press: the menu click and a short grow to 1.1 times and back; nothing if
// the button is still moving from an earlier one.
void popButton(Node& button, Audio& audio);

// Switches all input off; after `seconds`, if above 0, `switchOn` runs from `owner`'s
// scene scheduler under the key "setToucheOn". A lock taken while another is pending
// replaces it. `owner` must be in a scene.
void lockInputFor(Node& owner, Director& director, double seconds, std::function<void(float)> switchOn);

}  // namespace zuka
