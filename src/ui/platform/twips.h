// Designed geometry: windows and controls are laid out in twips, as they
// were designed; the drawing inside a window is in pixels (15 twips to the
// pixel at 96 dpi).
#pragma once

#include <cmath>

namespace mestul {

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A rectangle as designed: left, top, width, height in twips.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The designed size of a top-level window includes its frame and caption;
// these are the pixels they take on the designed screen.
inline constexpr int kWindowFramePixels = 4;     // each side
inline constexpr int kWindowCaptionPixels = 19;  // the caption bar

// Point size to the pixel size the program draws text at (96 dpi), so that
// text metrics do not depend on what the screen claims about its density.
constexpr int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace mestul
