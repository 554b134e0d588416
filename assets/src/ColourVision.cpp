/*
 * Turns sRGB bytes into CIELAB colours as a chosen kind of vision sees them, and averages the
 * distance between two pictures converted this way. A pixel is first made linear, then passes
 * through one simulation matrix, the grey step or neither, is clamped, and goes through XYZ to
 * Lab. The picture overload repeats this for each pixel, and its results are what meanDeltaE
 * compares. The only shared state is constant tables.
 */
#include "ColourVision.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace zuka::assets {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, linear RGB to linear RGB.
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
// Linear sRGB to CIE XYZ (D65).
constexpr Matrix kToXyz = {
    {{0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}}};
// Equals the row sums of kToXyz, so full white divides to about 1 on each axis and comes out as L
// 100, a 0, b 0.
constexpr std::array<double, 3> kWhite = {0.95047, 1.0, 1.08883};

std::array<double, 3> times(const Matrix& m, const std::array<double, 3>& v) {
  std::array<double, 3> out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

double linear(unsigned char byte) {
  const double c = byte / 255.0;
  // Bytes up to 10 (10 / 255 = 0.0392) take the straight piece, 11 and above the power curve.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
  constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
  // The pieces meet at t = e: k * e is 8, and 24 / 116 equals the cube root of e, 6 / 29. Black
  // gives 16 / 116, which makes L exactly 0.
  return t > e ? std::cbrt(t) : (k * t + 16) / 116;
}

}  // namespace

const char* visionName(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    case Vision::Grey: return "grey";
  }
  return "?";
}

Lab seenAs(Vision vision, unsigned char r, unsigned char g, unsigned char b) {
  std::array<double, 3> rgb = {linear(r), linear(g), linear(b)};
  switch (vision) {
    case Vision::Normal: break;
    case Vision::Protanopia: rgb = times(kProtanopia, rgb); break;
    case Vision::Deuteranopia: rgb = times(kDeuteranopia, rgb); break;
    case Vision::Tritanopia: rgb = times(kTritanopia, rgb); break;
    case Vision::Grey: {
      // Luminance has to be taken from linear values. The Y row sums to 1, so equal channels of y
      // keep the pixel's lightness while a and b fall to about 0.
      const double y = times(kToXyz, rgb)[1];
      rgb = {y, y, y};
      break;
    }
  }
  // The simulated colour may leave the screen's gamut; a screen would show it clipped.
  for (double& c : rgb) c = std::clamp(c, 0.0, 1.0);
  const std::array<double, 3> xyz = times(kToXyz, rgb);
  const double fx = labCurve(xyz[0] / kWhite[0]), fy = labCurve(xyz[1] / kWhite[1]), fz = labCurve(xyz[2] / kWhite[2]);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE(const Lab& x, const Lab& y) { return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b); }

std::vector<Lab> seenAs(Vision vision, const std::vector<unsigned char>& rgb) {
  // The division drops an incomplete last pixel, which keeps index 3 * i + 2 in range: 7 bytes
  // give 2 colours.
  std::vector<Lab> out(rgb.size() / 3);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = seenAs(vision, rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  return out;
}

double meanDeltaE(const std::vector<Lab>& x, const std::vector<Lab>& y, const std::vector<bool>& counted) {
  assert(x.size() == y.size() && counted.size() == x.size() && "compare pictures of one size");
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (counted[i]) {
      sum += deltaE(x[i], y[i]);
      ++n;
    }
  // With no pixel counted the result is 0, the same as for identical pictures, instead of 0 / 0.
  return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

}  // namespace zuka::assets
