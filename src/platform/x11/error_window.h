// The message window that tells the user about an error no handler caught, as an X window: what
// it shows and how it answers is the engine's ui::ErrorMessageView; this shell gives it a window
// and pixels, and hands it the window's events. It lives beside the engine's windows; the engine
// never hears of it.
#pragma once

#include <memory>
#include <string>

#include "platform/linux/fonts/font_engine.h"
#include "ui/error_message_view.h"
#include "ui/font.h"
// The Xlib headers come last.
#include "platform/x11/screen_visual.h"
#include "platform/x11/window_surface.h"
#include "platform/x11/x_atoms.h"

namespace tessivar::x11 {

class ErrorWindow {
 public:
  static constexpr ui::FontSpec kFont = ui::ErrorMessageView::kFont;

  // Makes the window, painted but not yet placed or shown.
  ErrorWindow(Display* display, const ScreenVisual& visual, const XAtoms& atoms,
              fonts::FontEngine& fonts, const std::string& message, bool shared_memory, int dpi);
  ~ErrorWindow();
  ErrorWindow(const ErrorWindow&) = delete;
  ErrorWindow& operator=(const ErrorWindow&) = delete;

  // The client area's size, known before the window is placed.
  ui::Size size() const { return view_->size(); }
  Window window() const { return window_; }

  // Places the window's client area at `position` (before it is shown) and shows it.
  void show_at(ui::Point position);

  // Handles one event of this window; returns false once the message has been dismissed.
  bool handle(const XEvent& event);

 private:
  void present(ui::Rect area);
  bool answer(ui::ErrorMessageView::Outcome outcome);

  Display* display_;
  const XAtoms& atoms_;
  std::unique_ptr<ui::Font> font_;
  std::unique_ptr<ui::ErrorMessageView> view_;
  Window window_ = 0;
  GC gc_ = nullptr;
  std::unique_ptr<WindowSurface> surface_;
};

}  // namespace tessivar::x11
