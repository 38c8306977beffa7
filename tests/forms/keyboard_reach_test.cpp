// Reaching the tiles from the keyboard on the real start screen: the arrow keys move a tile focus
// between the tiles that show, Enter and Space click it, and the canvas moves for nothing but the
// keys that always moved it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/application_description.h"
#include "support/headless_harness.h"
#include "ui/keyboard_reach.h"
#include "ui/virtual_keys.h"

namespace tessivar::testing {
namespace {

namespace vk = ui::vk;

class KeyboardReach : public ::testing::Test {
 protected:
  void SetUp() override {
    h.platform.set_screen_dpi(dpi());
    h.start();
    h.wait(1100);  // the hand-over and the clock's first tick
    ASSERT_NE(h.app.loaded_form("Pellomark"), nullptr);
  }
  virtual int dpi() const { return ui::kStandardDpi; }

  ui::Form& start() { return h.form("Pellomark"); }
  std::string focused_tile() {
    const ui::Control* tile = ui::tile_focus(start());
    return tile == nullptr ? "(none)" : std::string(tile->name());
  }
  void enter(bool repeat = false) {
    h.platform.key_down(vk::kReturn, 0, repeat);
    h.platform.character(U'\r');
    h.platform.key_up(vk::kReturn, 0);
    h.settle();
  }
  // Where the canvas and both bars stand: what no arrow key may change.
  std::vector<float> scroll_state() {
    return {start().picture_box("picPicture").left(), start().picture_box("picPicture").top(),
            static_cast<float>(start().scroll_bar("HScroll1").value()),
            static_cast<float>(start().scroll_bar("VScroll1").value())};
  }
  // The surface's pixel on the mark's first light line inside `tile`, at the middle of its left
  // side: the part of the mark that shows wherever the tile does.
  ui::Pixel mark_pixel(std::string_view tile) {
    const ui::Rect mark = ui::focus_mark_around(start().control(tile));
    const int line = ui::line_pixels(dpi());
    return h.platform.surface(h.window("Pellomark")).at(mark.x + 2 * line, mark.y + mark.height / 2);
  }

  HeadlessHarness h{app::tessivar_application()};
};

TEST_F(KeyboardReach, ArrowKeysMoveTheTileFocusToTheNearestTileThatShowsAndNeverTheCanvas) {
  const std::vector<float> canvas_at_load = scroll_state();
  // From the first tile in reading order, the top row's User.
  const std::vector<std::pair<std::int16_t, std::string>> walk = {
      {vk::kRight, "Image46"},  // the wide Dispalay properties
      {vk::kRight, "Image8"},   // across the gap between the groups
      {vk::kLeft, "Image46"},
      {vk::kDown, "Image17"},   // Calc and Remote lie equally near below; Calc comes first
      {vk::kDown, "Image16"},
      {vk::kDown, "Image4"},
      {vk::kDown, "Image14"},   // Image10 beneath the clock starts nothing and is passed over
      {vk::kDown, "Image33"},   // the About symbol, below the viewport
      {vk::kDown, "Image33"},   // nothing lies further down
      {vk::kUp, "Image25"},     // the tile straight above it
      {vk::kLeft, "Image44"},
      {vk::kUp, "Image27"},
  };
  EXPECT_EQ(focused_tile(), "Image42");
  for (const auto& [key, expected] : walk) {
    h.key(key);
    EXPECT_EQ(focused_tile(), expected) << "after key " << key;
  }
  EXPECT_EQ(scroll_state(), canvas_at_load);
  // The canvas's own handler still saw every key.
  EXPECT_EQ(h.log.ran("Pellomark.picPicture_KeyDown"), static_cast<int>(walk.size()));
  EXPECT_TRUE(h.platform.launches().empty());
}

TEST_F(KeyboardReach, ArrowsWithCtrlOrAltAreLeftToTheSystem) {
  h.key(vk::kRight, ui::kCtrlMask);
  h.key(vk::kRight, ui::kAltMask);
  EXPECT_EQ(focused_tile(), "Image42");
  h.key(vk::kRight, ui::kShiftMask);
  EXPECT_EQ(focused_tile(), "Image46");
}

TEST_F(KeyboardReach, EnterAndSpaceClickTheFocusedTileOncePerPress) {
  h.key(vk::kRight);
  enter();
  h.key(vk::kSpace, 0, U' ');
  ASSERT_EQ(h.platform.launches().size(), 2u);
  for (const ui::LaunchRequest& r : h.platform.launches()) {
    EXPECT_EQ(r.command_line, "C:\\Windows\\System32\\control.exe desk.cpl");
    EXPECT_EQ(r.window_style, ui::WindowStyle::Normal);
  }
  EXPECT_EQ(h.log.ran("Pellomark.Image46_Click"), 2);
  // A held Enter starts its program once, not again at every repeat.
  enter(/*repeat=*/true);
  EXPECT_EQ(h.platform.launches().size(), 2u);
}

TEST_F(KeyboardReach, EnterOnTheAboutSymbolOpensTheAboutWindow) {
  for (int i = 0; i < 6; ++i) h.key(vk::kDown);
  ASSERT_EQ(focused_tile(), "Image33");
  enter();
  ASSERT_NE(h.app.active_form(), nullptr);
  EXPECT_EQ(h.app.active_form()->name(), "frmAbout");
  EXPECT_TRUE(h.platform.launches().empty());
}

TEST_F(KeyboardReach, PagingMovesTheTileFocusToTheNearestTileThatShows) {
  h.key(vk::kRight);
  h.key(vk::kPageDown);
  EXPECT_EQ(start().picture_box("picPicture").top(), -1680);
  // The top row is scrolled out of sight; Calc, below Dispalay properties, is nearest.
  EXPECT_EQ(focused_tile(), "Image17");
  h.key(vk::kPageUp);
  EXPECT_EQ(start().picture_box("picPicture").top(), 0);
  EXPECT_EQ(focused_tile(), "Image17");
}

TEST_F(KeyboardReach, TilesBeyondTheRightEdgeAreReachedOnceTheBarHasScrolledThem) {
  for (int i = 0; i < 12; ++i) h.key(vk::kRight);
  EXPECT_EQ(focused_tile(), "Image41");  // Firewall: the last tile of the top row that shows
  // Tab to the bar (past the hidden vertical one), to its end, and back to the canvas.
  h.key(vk::kTab);
  h.key(vk::kTab);
  ASSERT_EQ(start().focused()->name(), "HScroll1");
  h.key(vk::kEnd);
  EXPECT_EQ(start().picture_box("picPicture").left(), -3000);
  h.key(vk::kTab, ui::kShiftMask);
  h.key(vk::kTab, ui::kShiftMask);
  ASSERT_EQ(start().focused()->name(), "picPicture");
  h.key(vk::kRight);
  h.key(vk::kRight);
  EXPECT_EQ(focused_tile(), "Image43");  // Update
  enter();
  ASSERT_EQ(h.platform.launches().size(), 1u);
  EXPECT_EQ(h.platform.launches()[0].command_line,
            "C:\\Windows\\System32\\control.exe wuaucpl.cpl");
}

class FocusMark : public KeyboardReach, public ::testing::WithParamInterface<int> {
 protected:
  int dpi() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Densities, FocusMark, ::testing::Values(96, 192));

TEST_P(FocusMark, ShowsOnceAKeyMovesAboutAndOnlyWhileTheCanvasHasTheFocus) {
  constexpr ui::Pixel kLight = 0xFFFFFFFFu;
  const ui::Pixel around_calc = mark_pixel("Image17");
  ASSERT_NE(around_calc, kLight);
  // A click and the paging keys are not moving about: no mark. Paging leaves the tile focus on
  // Documents, the tile nearest User that shows at the bottom.
  const ui::Rect logo = start().control("Image1").outer_rect();
  h.click("Pellomark", {logo.x + 10, logo.y + 10});
  h.key(vk::kPageDown);
  EXPECT_FALSE(ui::tile_focus_drawn(start()));

  h.key(vk::kRight);
  ASSERT_EQ(focused_tile(), "Image17");
  ASSERT_TRUE(ui::tile_focus_drawn(start()));
  EXPECT_EQ(mark_pixel("Image17"), kLight);
  // Four lines of the system's width at the window's density, two of them outside the tile.
  EXPECT_EQ(ui::focus_mark_around(start().control("Image17")).width,
            start().control("Image17").outer_rect().width + 4 * ui::line_pixels(GetParam()));
  // It follows the tile focus, and the place it left is painted as before.
  h.key(vk::kPageUp);
  h.key(vk::kLeft);
  EXPECT_EQ(mark_pixel("Image17"), around_calc);
  EXPECT_EQ(mark_pixel("Image24"), kLight);
  // With the focus on the bar, the canvas shows no mark.
  h.key(vk::kTab);
  EXPECT_FALSE(ui::tile_focus_drawn(start()));
  EXPECT_NE(mark_pixel("Image24"), kLight);
}

}  // namespace
}  // namespace tessivar::testing
