// What a click on a tile does. Every tile's Click handler is made from its row of the tile table:
// the handler bound to the row named Image17 (Image17_Click) clicks that row, found by its place
// in the table, never by a name looked up at click time.
#pragma once

#include <cstddef>

#include "forms/start/tile_slot.h"
#include "ui/events.h"
#include "ui/form.h"

namespace tessivar::forms::start {

// A click on a tile: a launching tile launches its command line with its window style; the
// About tile shows the one About window.
void Tile_Click(ui::Form& form, const TileSlot& tile);

// The Click handler of the tile in row `row` of the tile table.
ui::PlainHandler tile_click_handler(std::size_t row);

}  // namespace tessivar::forms::start
