// The start screen's tiles: one row per picture control, the one place a tile is written. What
// else needs a tile comes from its row: its control in the description, its place in the canvas's
// order, its Click binding and handler, and what a screen reader calls it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "ui/launch_request.h"
#include "ui/picture_ref.h"

namespace tessivar::forms::start {

enum class TileParent { Window, Canvas };

struct NoAction {};
struct ShowAbout {};

// A launching tile's data: its whole command line, or the applet part that is joined at click
// time onto the control panel program.
struct LaunchAction {
  std::string_view literal;
  bool joins_control_panel = false;
  ui::WindowStyle window_style = ui::WindowStyle::Normal;
};

using TileAction = std::variant<NoAction, ShowAbout, LaunchAction>;

struct TileSlot {
  std::string_view name;
  TileParent parent;
  std::int16_t left, top, width, height;  // twips, in the parent's client area
  ui::PictureRef picture;
  // The tile's name as the user sees it, letter for letter: the caption drawn into its picture,
  // or for the About symbol, which has none, what it opens. What a screen reader says of it.
  std::string_view caption;
  TileAction action;
};

inline constexpr std::size_t kTileCount = 50;

// The rows in the order of the tiles' numbers, Image1 to Image50.
std::span<const TileSlot, kTileCount> tile_table();

// The shared program that twelve tiles join their applet part onto.
inline constexpr std::string_view kControlPanelProgram = R"(C:\Windows\System32\control.exe)";

// Step 1 of a click: a fresh copy of the literal, or the control panel program followed directly
// by the applet part.
ui::LaunchRequest build_launch_request(const LaunchAction& action);

}  // namespace tessivar::forms::start
