#include "forms/start/tile_handlers.h"

#include <array>
#include <utility>

#include "ui/application.h"

namespace tessivar::forms::start {
namespace {

// A click on a launching tile: build the command line, launch it with the tile's window style,
// drop the task identifier; the text is released on every way out.
void launch_tile(ui::Form& form, const LaunchAction& action) {
  const ui::LaunchRequest request = build_launch_request(action);
  form.app().launch(request);
}

// The About tile shows the one About window: loaded afresh when it is not loaded, brought to the
// front and activated when it is.
void show_about(ui::Form& form) { form.app().show("frmAbout"); }

template <std::size_t Row>
void row_Click(ui::Form& form) {
  Tile_Click(form, tile_table()[Row]);
}

template <std::size_t... Rows>
constexpr std::array<ui::PlainHandler, sizeof...(Rows)> click_handlers(std::index_sequence<Rows...>) {
  return {&row_Click<Rows>...};
}

constexpr auto kClickHandlers = click_handlers(std::make_index_sequence<kTileCount>{});

}  // namespace

void Tile_Click(ui::Form& form, const TileSlot& tile) {
  if (const auto* action = std::get_if<LaunchAction>(&tile.action)) launch_tile(form, *action);
  if (std::holds_alternative<ShowAbout>(tile.action)) show_about(form);
}

ui::PlainHandler tile_click_handler(std::size_t row) { return kClickHandlers.at(row); }

}  // namespace tessivar::forms::start
