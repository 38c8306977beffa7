// The message window that tells the user about an error no handler caught, as a Wayland toplevel:
// what it shows and how it answers is the engine's ui::ErrorMessageView; this shell gives it a
// window and its pixels, and hands it the window's input. It lives beside the engine's windows;
// the engine never hears of it.
#pragma once

#include <memory>
#include <string>

#include "platform/linux/fonts/font_engine.h"
#include "platform/wayland/toplevel.h"
#include "ui/error_message_view.h"

namespace tessivar::wayland {

class ErrorWindow {
 public:
  // Makes the window at `scale` and shows it, painted.
  ErrorWindow(WaylandDisplay& display, fonts::FontEngine& fonts, const std::string& message,
              SurfaceScale scale, ToplevelListener& listener, const Decorator* decorator);

  Toplevel& window() { return *window_; }

  // The window's own input, in its client pixels; false once the message has been dismissed.
  bool handle(const ui::Input& input);

 private:
  bool answer(ui::ErrorMessageView::Outcome outcome);
  void paint(ui::Rect area);

  std::unique_ptr<ui::Font> font_;
  std::unique_ptr<ui::ErrorMessageView> view_;
  std::unique_ptr<Toplevel> window_;
};

}  // namespace tessivar::wayland
