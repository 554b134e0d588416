#pragma once
// How a picture looks to an eye that tells fewer colours apart, and how far
// apart two pictures look to it. Colour blindness is simulated with Machado,
// Oliveira and Fernandes' 2009 model at full severity (the dichromat: no red,
// no green or no blue cone), applied in linear RGB as the model was fitted;
// grey is the luminance alone. Distances are CIE 1976 Delta E in CIELAB under
// D65: about 2.3 is the least step a person sees side by side.

#include <cstddef>
#include <vector>

namespace zuka::assets {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia, Grey };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia,
                                      Vision::Grey};
const char* visionName(Vision vision);

struct Lab {
  double l = 0, a = 0, b = 0;
};

// An sRGB colour (bytes) as `vision` sees it.
Lab seenAs(Vision vision, unsigned char r, unsigned char g, unsigned char b);
double deltaE(const Lab& x, const Lab& y);

// Every pixel of an opaque sRGB picture (`rgb`, 3 bytes a pixel) as `vision`
// sees it.
std::vector<Lab> seenAs(Vision vision, const std::vector<unsigned char>& rgb);
// Mean Delta E of two equally sized pictures, pixel by pixel over the pixels
// `counted` (where either shows its object, so that a small object is weighed
// by its own area and not by the empty card around it): a colour step counts
// over the area it covers, and so does a shape that only one of them has.
double meanDeltaE(const std::vector<Lab>& x, const std::vector<Lab>& y, const std::vector<bool>& counted);

}  // namespace zuka::assets
