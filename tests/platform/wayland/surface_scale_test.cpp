// The scale arithmetic against the fractional scale protocol's own rules: a buffer is the surface
// size times the scale, rounded half away from zero, and a scale is given in 120ths.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/wayland/surface_scale.h"

namespace tessivar::wayland {
namespace {

// The protocol's rounding of a scaled length.
int scaled(int logical, int in_120ths) {
  return static_cast<int>(std::round(logical * (in_120ths / 120.0)));
}

TEST(SurfaceScale, TheWindowsAtTheCommonScalesAreDrawnAtTheSizeTheProtocolExpects) {
  // The client areas in twips: the splash, the start screen, the About window.
  const ui::Size twips[] = {{8415, 4500}, {15240, 9705}, {6795, 6645}};
  for (const int in_120ths : {120, 150, 180, 210, 240, 300, 360}) {
    const SurfaceScale scale{in_120ths, in_120ths % 120 != 0};
    const int dpi = density_of(scale);
    for (const ui::Size& t : twips) {
      // What the engine draws at the window's density, and the surface it is shown as.
      const ui::Size buffer{ui::twips_to_pixels(t.width, dpi), ui::twips_to_pixels(t.height, dpi)};
      const ui::Size logical = logical_size(buffer, dpi);
      EXPECT_EQ(logical, (ui::Size{t.width / 15, t.height / 15})) << in_120ths;
      EXPECT_EQ(scaled(logical.width, in_120ths), buffer.width) << in_120ths;
      EXPECT_EQ(scaled(logical.height, in_120ths), buffer.height) << in_120ths;
    }
  }
}

TEST(SurfaceScale, DensityIsNinetySixTimesTheScale) {
  const struct {
    SurfaceScale scale;
    int dpi;
  } cases[] = {{SurfaceScale::whole(1), 96}, {SurfaceScale::whole(2), 192}, {{150, true}, 120},
               {{180, true}, 144}, {{210, true}, 168}, {{132, true}, 106}, {SurfaceScale::whole(3), 288}};
  for (const auto& c : cases) EXPECT_EQ(density_of(c.scale), c.dpi) << c.scale.in_120ths;
}

TEST(SurfaceScale, APointerPositionFallsOnThePixelBeneathIt) {
  EXPECT_EQ(buffer_pixel(10.0, 20.0, SurfaceScale::whole(1)), (ui::Point{10, 20}));
  EXPECT_EQ(buffer_pixel(10.5, 20.75, SurfaceScale::whole(2)), (ui::Point{21, 41}));
  EXPECT_EQ(buffer_pixel(10.5, 0.3, {180, true}), (ui::Point{15, 0}));
  EXPECT_EQ(buffer_pixel(-0.2, 3.0, {180, true}), (ui::Point{-1, 4}));
}

}  // namespace
}  // namespace tessivar::wayland
