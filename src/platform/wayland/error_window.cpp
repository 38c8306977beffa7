/*
 * Shows an error message in a fixed-size dialog toplevel and routes that window's input to
 * ui::ErrorMessageView. The font is opened first because the view keeps a reference to it, and the
 * view is made before the window because the window's client size is taken from the view. The
 * window is painted before it is mapped. Each input's outcome from the view either repaints the
 * button or ends the window's life, as reported by handle's return value.
 */
#include "platform/wayland/error_window.h"

#include "ui/raster/theme.h"
#include "ui/system_colour_scheme.h"

namespace tessivar::wayland {

ErrorWindow::ErrorWindow(WaylandDisplay& display, fonts::FontEngine& fonts,
                         const std::string& message, SurfaceScale scale, ToplevelListener& listener,
                         const Decorator* decorator) {
  const int dpi = density_of(scale);
  font_ = fonts.open(ui::ErrorMessageView::kFont, dpi);
  view_ = std::make_unique<ui::ErrorMessageView>(*font_, message, dpi,
                                                 ui::theme_colours_from(ui::default_system_colour));
  window_ = std::make_unique<Toplevel>(
      display, ui::WindowDescription{.kind = ui::WindowKind::FixedDialog, .title = "Tessivar",
                                     .client_size = view_->size()},
      scale, listener, decorator);
  // Painting the whole client area before map() means the first frame the compositor shows already
  // holds the message.
  paint({0, 0, view_->size().width, view_->size().height});
  window_->map();
}

void ErrorWindow::paint(ui::Rect area) {
  view_->paint(window_->client_pixels());
  window_->present({&area, 1});
}

bool ErrorWindow::answer(ui::ErrorMessageView::Outcome outcome) {
  switch (outcome) {
    case ui::ErrorMessageView::Outcome::Nothing: return true;
    // Only the button's rectangle is repainted and presented, since a hover or press changes
    // nothing else.
    case ui::ErrorMessageView::Outcome::ButtonChanged: paint(view_->button()); return true;
    case ui::ErrorMessageView::Outcome::Dismissed: return false;
  }
  return true;
}

bool ErrorWindow::handle(const ui::Input& input) {
  switch (input.kind) {
    case ui::InputKind::ButtonDown: return answer(view_->button_down(input.at));
    case ui::InputKind::PointerMoved: return answer(view_->pointer_moved(input.at));
    case ui::InputKind::ButtonUp: return answer(view_->button_up(input.at));
    case ui::InputKind::KeyDown: return answer(view_->key_down(input.key_code));
    // Closing the window from its title bar or the compositor dismisses the message, just as the
    // view's own dismiss outcome does.
    case ui::InputKind::CloseRequested: return false;
    default: return true;
  }
}

}  // namespace tessivar::wayland
