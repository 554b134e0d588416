/*
 * Gives each touch phase a fixed lower-case word, and "?" for a value outside the enum.
 */
#include "platform/core/Input.h"

namespace zuka {

const char* toString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

}  // namespace zuka
