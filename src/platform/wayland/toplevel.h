// One of the program's windows on Wayland: a wl_surface made an xdg_toplevel, with its title, the
// desktop entry's app_id, its fixed size as both minimum and maximum, and decorations drawn by
// the compositor where it offers them. It shows what the engine draws: the first buffer only
// once the first configure is acknowledged, each later one when the compositor's frame callback
// says it is time, with damage by the rectangles that changed. A window the compositor does not
// show gets no frame callbacks, and nothing more is committed until it is shown again.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/wayland/libdecor_library.h"
#include "platform/wayland/scale_requests.h"
#include "platform/wayland/surface_buffers.h"
#include "platform/wayland/surface_scale.h"
#include "platform/wayland/wayland_display.h"
#include "ui/platform.h"

namespace tessivar::wayland {

class Toplevel;

// libdecor, where it draws the windows' title bars: the library and its context on our display.
struct Decorator {
  const LibdecorLibrary* library = nullptr;
  libdecor* context = nullptr;
};

// What a window tells the backend.
class ToplevelListener {
 public:
  virtual ~ToplevelListener() = default;
  virtual void close_requested(Toplevel& window) = 0;
  virtual void activation_changed(Toplevel& window, bool active) = 0;
  // The compositor shows the window at another scale (a move to another output).
  virtual void scale_changed(Toplevel& window, SurfaceScale scale) = 0;
};

class Toplevel {
 public:
  // The window is made at `scale`, its client area `description.client_size` pixels at that
  // scale's density. Where the compositor draws no decorations, `decorator` (when given) draws
  // the title bar and frame of every window but the splash. Nothing is shown before map().
  Toplevel(WaylandDisplay& display, const ui::WindowDescription& description, SurfaceScale scale,
           ToplevelListener& listener, const Decorator* decorator);
  ~Toplevel();
  Toplevel(const Toplevel&) = delete;
  Toplevel& operator=(const Toplevel&) = delete;

  // Asks the compositor to show the window; the first configure follows.
  void map();
  bool mapped() const { return mapped_; }
  // Asks the compositor to activate the window, with the activation token a launcher gave.
  void activate(const std::string& token);
  // Asks the compositor to bring the window to the front and activate it, as the user's latest
  // press (`serial`, on `pressed`) asked: the compositor grants a token for it, which is then
  // spent on this window.
  void raise(wl_seat* seat, std::uint32_t serial, wl_surface* pressed);

  // The client area of the buffer to draw into now, and what of it changed.
  ui::PixelView client_pixels();
  // Whether any of the window's pixel memory is made yet (it is made by the first paint).
  bool pixels_made() const { return buffers_->count() != 0; }
  void present(std::span<const ui::Rect> client_areas);
  // The window at another density, the engine's answer to the oldest change of scale the
  // listener was told of: its buffers made anew, at that scale, for a client area of
  // `client_size`.
  void resize(ui::Size client_size);

  wl_surface* surface() const { return surface_; }
  SurfaceScale scale() const { return scale_; }
  // Pixels of the window's own frame round its client area (the splash's thin frame).
  int frame() const { return frame_; }
  // A position the compositor gives in surface coordinates, as a client pixel.
  ui::Point client_point(double surface_x, double surface_y) const;
  // An output changed its scale, or came or went: a window on it may now be shown at another.
  void outputs_changed();

 private:
  ui::Size surface_size() const;
  void ask_for_fixed_size();
  void commit_drawing();
  void apply_scale();
  void configured();
  void set_active(bool active);

  static void surface_enter(void* self, wl_surface*, wl_output* output);
  static void surface_leave(void* self, wl_surface*, wl_output* output);
  static void xdg_configure(void* self, xdg_surface* surface, std::uint32_t serial);
  static void toplevel_configure(void* self, xdg_toplevel*, std::int32_t width,
                                 std::int32_t height, wl_array* states);
  static void toplevel_close(void* self, xdg_toplevel*);
  static void frame_done(void* self, wl_callback* callback, std::uint32_t time);
  static void preferred_scale(void* self, wp_fractional_scale_v1*, std::uint32_t scale);
  static void token_granted(void* self, xdg_activation_token_v1* token, const char* value);
  static void decorated_configure(libdecor_frame* frame, libdecor_configuration* configuration,
                                  void* self);
  static void decorated_close(libdecor_frame*, void* self);
  static void decorated_commit(libdecor_frame*, void* self);
  static void decorated_dismiss_popup(libdecor_frame*, const char*, void*) {}

  WaylandDisplay& display_;
  ToplevelListener& listener_;
  ui::WindowKind kind_;
  SurfaceScale scale_;               // what the buffers are drawn at
  ScaleRequests scale_requests_{{}};  // what the compositor asked, awaiting the engine's resizes
  int frame_ = 0;
  ui::Size client_size_;
  wl_surface* surface_ = nullptr;
  xdg_surface* xdg_surface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  zxdg_toplevel_decoration_v1* decoration_ = nullptr;
  // With libdecor, the frame holds the xdg_surface and xdg_toplevel in place of the two above.
  const Decorator* decorator_ = nullptr;
  libdecor_frame* decorated_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  wp_viewport* viewport_ = nullptr;
  wl_callback* frame_callback_ = nullptr;
  xdg_activation_token_v1* raise_token_ = nullptr;
  std::unique_ptr<SurfaceBuffers> buffers_;
  std::vector<ui::Rect> damage_;  // in buffer pixels, not yet shown
  std::set<wl_output*> entered_;
  bool mapped_ = false;
  bool configured_ = false;
  bool active_ = false;
  bool scale_to_apply_ = true;
};

}  // namespace tessivar::wayland
