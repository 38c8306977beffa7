// Keyboard reach: what the engine does after a key handler, as a dialog's default keyboard
// handling does after a window's own. While a picture box holds the focus, the arrow keys move a
// tile focus between the window's clickable pictures that show, and Enter or Space clicks the one
// that has it. No handler sees anything new and no key that moves the canvas moves it otherwise.
// The tile focus is drawn only once the keyboard has been used to move about the window.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/geometry.h"

namespace tessivar::ui {

class Application;
class Control;
class Form;

// The pictures with a Click binding of which more than half shows, in reading order.
std::vector<Control*> reachable_tiles(const Form& form);

// The tile that has the tile focus now: the one that last had it while it still shows, otherwise
// the reachable tile nearest to where that one stands, otherwise the first in reading order.
// Null when no tile can be reached.
Control* tile_focus(const Form& form);

// Whether the tile focus is to be drawn: the keyboard has been used to move about the window and
// a picture box holds the focus.
bool tile_focus_drawn(const Form& form);
// Where the tile focus's mark lies in the window's pixels; empty when it is not drawn.
Rect tile_focus_mark(const Form& form);
Rect focus_mark_around(const Control& tile);

// Keys that show the focus marks, as Windows shows them on its dialogs' navigation keys.
bool reveals_focus(std::int16_t key_code);

// After the focused picture box's KeyDown handler has run with the key left as it is: moves or
// uses the tile focus, or lets it settle on the nearest tile that shows after any other key.
void reach_by_key(Application& app, Form& form, std::int16_t key_code, std::int16_t shift,
                  bool repeat);

}  // namespace tessivar::ui
