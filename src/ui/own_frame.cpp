/*
 * Gives the splash window a frame of its own: one system line wide at the window's density,
 * painted by filling the outer ring of the pixel memory in the dark shadow colour.
 */
#include "ui/own_frame.h"

#include "ui/geometry.h"
#include "ui/system_colour_scheme.h"

namespace tessivar::ui {

namespace {
constexpr int kFrameLines = 1;
constexpr int kDarkShadowColour = 21;
}  // namespace

int own_frame_pixels(WindowKind kind, int dpi) {
  return kind == WindowKind::Splash ? kFrameLines * line_pixels(dpi) : 0;
}

void paint_own_frame(PixelView surface, int frame) {
  // A zero frame, as own_frame_pixels gives for every other window kind, paints nothing.
  if (frame <= 0) return;
  const Rect inside = surface.bounds().inset(frame);
  const Pixel colour = default_system_colour(kDarkShadowColour);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      // Only pixels outside the inset rectangle are written; those inside are left as they are.
      if (!inside.contains({x, y})) surface.at(x, y) = colour;
    }
  }
}

}  // namespace tessivar::ui
