// The splash's own thin frame, which the Linux backends draw where nothing else frames it.
#include <gtest/gtest.h>

#include "ui/own_frame.h"
#include "ui/system_colour_scheme.h"

namespace tessivar::ui {
namespace {

TEST(OwnFrame, OnlyTheSplashHasOneAndItIsOneLineOfTheSystemsWidth) {
  // The frame width scales with the density: one pixel at 96 dpi, two at 192. The other window
  // kinds get none.
  EXPECT_EQ(own_frame_pixels(WindowKind::Splash, 96), 1);
  EXPECT_EQ(own_frame_pixels(WindowKind::Splash, 192), 2);
  EXPECT_EQ(own_frame_pixels(WindowKind::FixedDialog, 192), 0);
  EXPECT_EQ(own_frame_pixels(WindowKind::ToolWindow, 96), 0);
}

TEST(OwnFrame, PaintsTheEdgeInTheDarkShadowColourAndLeavesTheClientArea) {
  constexpr Pixel kClient = 0x123456;
  Bitmap surface(7, 5, kClient);
  // A two-pixel frame on a 7 by 5 surface leaves only x 2 to 4 on row 2 as client area; every
  // other pixel must become dark shadow.
  paint_own_frame(surface.view(), 2);
  const Pixel dark_shadow = default_system_colour(21);
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 2 && y < 3;
      EXPECT_EQ(surface.at(x, y), inside ? kClient : dark_shadow) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tessivar::ui
