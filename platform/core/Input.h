#pragma once
// Engine input events. Backends translate native events into these; locations are
// world points in design units (origin lower left).

#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  int id = 0;
  Vec2 location;
};

using Touches = std::vector<Touch>;

enum class Key { Back, Other };

const char* toString(TouchPhase phase);

}  // namespace zuka
