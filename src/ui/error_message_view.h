// What the message window that tells the user about an error shows and does, on every backend
// that draws its own (the Linux ones; Windows has the system's message box): the message broken
// into lines by the engine's text layout, an OK button under it, and the keys and clicks that
// close it. A backend gives it a window of size() and routes that window's input to it; the view
// paints into the window's pixels and says what changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/font.h"
#include "ui/geometry.h"
#include "ui/pixels.h"
#include "ui/raster/theme.h"

namespace tessivar::ui {

class ErrorMessageView {
 public:
  // The face and size of the message, as the system's message box has them.
  static constexpr FontSpec kFont{.face = "MS Sans Serif"};

  // What an input did to the window.
  enum class Outcome {
    Nothing,
    ButtonChanged,  // the button's look changed: paint and present button()
    Dismissed,      // the user closed the message
  };

  // `font` is kFont opened at `dpi`; the view keeps a reference to it.
  ErrorMessageView(const Font& font, std::string_view message, int dpi, ThemeColours theme);

  Size size() const { return size_; }
  Rect button() const { return button_; }
  const std::vector<std::string>& lines() const { return lines_; }

  // Paints the whole window into `target`, which is size() large.
  void paint(PixelView target) const;

  // Input in the window's pixels. The button closes the message when the primary button is
  // released over it after being pressed on it; while held, it looks pressed only while the
  // pointer is over it. Enter, Escape and Space (virtual-key codes) close it at once.
  Outcome button_down(Point at);
  Outcome pointer_moved(Point at);
  Outcome button_up(Point at);
  Outcome key_down(std::int16_t key_code) const;

 private:
  bool looks_pressed() const { return held_ && over_button_; }

  const Font& font_;
  int dpi_;
  ThemeColours theme_;
  std::vector<std::string> lines_;
  int margin_;
  Size size_;
  Rect button_;
  bool held_ = false;         // pressed on the button and not yet released
  bool over_button_ = false;  // while held: the pointer is over the button
};

}  // namespace tessivar::ui
