#pragma once
// Where the game's random numbers come from: one of the services (Services.h), in a
// header of its own so that code which only deals and shuffles (the card rules) need not
// see the others. Seeded in tests and the headless runner, so a run can be repeated.

#include <cstdint>

namespace zuka {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform unsigned 32-bit number.
  virtual std::uint32_t next() = 0;
};

}  // namespace zuka
