/*
 * Shows an error message in its own X11 dialog window. The constructor lays the message out with
 * an ErrorMessageView, paints it once into an off-screen WindowSurface and creates the window
 * unmapped, and show_at maps it. The caller passes each X event to handle, which forwards pointer
 * and key events to the view and, through answer, repaints the button when it changes. handle
 * returns false once the message is dismissed or the window manager asks to close the window.
 */
#include "platform/x11/error_window.h"

#include "platform/linux/keysym_translation.h"
#include "ui/raster/theme.h"
#include "ui/system_colour_scheme.h"
// The Xlib headers come last.
#include "platform/x11/window_hints.h"

namespace tessivar::x11 {

ErrorWindow::ErrorWindow(Display* display, const ScreenVisual& visual, const XAtoms& atoms,
                         fonts::FontEngine& fonts, const std::string& message, bool shared_memory,
                         int dpi)
    : display_(display),
      atoms_(atoms),
      font_(fonts.open(kFont, dpi)),
      view_(std::make_unique<ui::ErrorMessageView>(
          *font_, message, dpi, ui::theme_colours_from(ui::default_system_colour))) {
  const ui::Size size = view_->size();
  // The program's own visual: the message shows on whatever display its windows show on.
  surface_ =
      std::make_unique<WindowSurface>(display_, visual.visual, visual.depth, size, shared_memory);
  // Painted before the window exists, so the first Expose already has the whole message to copy.
  view_->paint(surface_->pixels_for_painting());

  XSetWindowAttributes attributes{};
  // No background, so the server does not clear exposed areas; Expose copies them from the surface
  // instead.
  attributes.background_pixmap = None;
  attributes.colormap = visual.colormap;
  attributes.border_pixel = 0;
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask |
                          KeyPressMask | StructureNotifyMask | PropertyChangeMask;
  const int screen = DefaultScreen(display_);
  window_ =
      XCreateWindow(display_, RootWindow(display_, screen), 0, 0, static_cast<unsigned>(size.width),
                    static_cast<unsigned>(size.height), 0, visual.depth, InputOutput, visual.visual,
                    CWBackPixmap | CWEventMask | CWColormap | CWBorderPixel, &attributes);
  gc_ = XCreateGC(display_, window_, 0, nullptr);
  apply_window_hints(display_, window_, atoms_,
                     {.kind = ui::WindowKind::FixedDialog, .dialog_type = true}, "Tessivar", size,
                     {0, 0});
}

ErrorWindow::~ErrorWindow() {
  // The surface is released before the window it is put onto is destroyed.
  surface_.reset();
  XFreeGC(display_, gc_);
  XDestroyWindow(display_, window_);
  XFlush(display_);
}

void ErrorWindow::show_at(ui::Point position) {
  apply_size_hints(display_, window_, view_->size(), position);
  XMoveWindow(display_, window_, position.x, position.y);
  XMapRaised(display_, window_);
  XFlush(display_);
}

void ErrorWindow::present(ui::Rect area) {
  // Clipped to the surface, so an Expose area reaching past the message copies only pixels that
  // exist.
  surface_->put(window_, gc_, area.intersect(surface_->pixels().bounds()));
  XFlush(display_);
}

bool ErrorWindow::answer(ui::ErrorMessageView::Outcome outcome) {
  switch (outcome) {
    case ui::ErrorMessageView::Outcome::Nothing:
      return true;
    case ui::ErrorMessageView::Outcome::ButtonChanged:
      // The whole view is repainted, but only the button's rectangle is sent to the server.
      view_->paint(surface_->pixels());
      present(view_->button());
      return true;
    case ui::ErrorMessageView::Outcome::Dismissed:
      return false;
  }
  return true;
}

bool ErrorWindow::handle(const XEvent& event) {
  switch (event.type) {
    case Expose:
      present({event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
      return true;
    case ButtonPress:
      if (event.xbutton.button != Button1) return true;
      return answer(view_->button_down({event.xbutton.x, event.xbutton.y}));
    case MotionNotify:
      return answer(view_->pointer_moved({event.xmotion.x, event.xmotion.y}));
    case ButtonRelease:
      if (event.xbutton.button != Button1) return true;
      return answer(view_->button_up({event.xbutton.x, event.xbutton.y}));
    case KeyPress: {
      // The key itself, whatever the modifiers: Enter, Escape and Space close the message.
      const KeySym keysym = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
      const auto key_code = platform::virtual_key_for_keysym(static_cast<std::uint32_t>(keysym));
      // A key with no virtual-key code is ignored, and the window stays open.
      return !key_code || answer(view_->key_down(*key_code));
    }
    case ClientMessage:
      // Only WM_DELETE_WINDOW from the window manager closes the window; other client messages are
      // ignored.
      return !(event.xclient.message_type == atoms_.wm_protocols &&
               static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window);
    default:
      return true;
  }
}

}  // namespace tessivar::x11
