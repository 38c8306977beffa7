/*
 * Builds a Wayland window and runs it from creation to destruction. The constructor makes the
 * surface and switches to fractional scaling when both the fractional scale manager and the
 * viewporter exist. It sizes the buffers with the window's own frame round the client area, then
 * wraps the surface in a libdecor frame or a plain xdg_toplevel. map() commits once without a
 * buffer, and each configure is acknowledged and handed to configured(), which shows what was
 * drawn. After that, present() gathers damage and commit_drawing() sends at most one buffer per
 * frame callback. Scale changes from entered outputs or the fractional scale object wait in
 * scale_requests_ until resize() rebuilds the buffers.
 */
#include "platform/wayland/toplevel.h"

#include <algorithm>

#include "ui/own_frame.h"

namespace tessivar::wayland {
namespace {

// The desktop entry's name, so that docks and task switchers show the program's icon.
constexpr const char* kAppId = "org.example.tessivar";
// More damage rectangles than this are sent as their union.
constexpr std::size_t kMostDamageAreas = 16;

}  // namespace

// Order matters here: frame_ comes from the initial density before the buffers are sized. With a
// frame of 2, a client area of 400 by 300 gets buffers of 404 by 304.
Toplevel::Toplevel(WaylandDisplay& display, const ui::WindowDescription& description,
                   SurfaceScale scale, ToplevelListener& listener, const Decorator* decorator)
    : display_(display), listener_(listener), kind_(description.kind), scale_(scale),
      client_size_(description.client_size) {
  frame_ = ui::own_frame_pixels(kind_, density_of(scale_));
  surface_ = wl_compositor_create_surface(display_.compositor());
  static const wl_surface_listener surface_listener{surface_enter, surface_leave};
  wl_surface_add_listener(surface_, &surface_listener, this);
  // A fractional scale is shown through a viewport; without both, the outputs' whole scales.
  if (display_.fractional_scale() != nullptr && display_.viewporter() != nullptr) {
    fractional_ = wp_fractional_scale_manager_v1_get_fractional_scale(display_.fractional_scale(),
                                                                      surface_);
    static const wp_fractional_scale_v1_listener fractional_listener{preferred_scale};
    wp_fractional_scale_v1_add_listener(fractional_, &fractional_listener, this);
    viewport_ = wp_viewporter_get_viewport(display_.viewporter(), surface_);
    // The fractional flag follows what this window can use, not the scale passed in; without both
    // objects the scale is shown through set_buffer_scale.
    scale_.fractional = true;
  } else {
    scale_.fractional = false;
  }
  // Seeded only after the fractional flag is settled, so it starts from the scale as it will
  // actually be shown.
  scale_requests_ = ScaleRequests(scale_);
  buffers_ = std::make_unique<SurfaceBuffers>(
      display_.shm(), ui::Size{client_size_.width + 2 * frame_, client_size_.height + 2 * frame_},
      frame_);

  const std::string title(description.title);
  // The compositor's own decorations where it offers them; libdecor's where it does not; the
  // splash draws its own thin frame and has no title bar.
  if (display_.decorations() == nullptr && decorator != nullptr && kind_ != ui::WindowKind::Splash) {
    static libdecor_frame_interface frame_interface{decorated_configure, decorated_close,
                                                     decorated_commit, decorated_dismiss_popup};
    decorator_ = decorator;
    decorated_ = decorator_->library->libdecor_decorate(decorator_->context, surface_,
                                                        &frame_interface, this);
  }
  // A libdecor frame makes its own xdg_surface and xdg_toplevel, so this path returns before they
  // are made here, and toplevel_ and xdg_surface_ stay null.
  if (decorated_ != nullptr) {
    const LibdecorLibrary& lib = *decorator_->library;
    if (!title.empty()) lib.libdecor_frame_set_title(decorated_, title.c_str());
    lib.libdecor_frame_set_app_id(decorated_, kAppId);
    // Fixed in size, never minimised, maximised or full screen: only moved and closed.
    lib.libdecor_frame_unset_capabilities(
        decorated_, static_cast<libdecor_capabilities>(LIBDECOR_ACTION_RESIZE | LIBDECOR_ACTION_MINIMIZE |
                                                       LIBDECOR_ACTION_FULLSCREEN));
    ask_for_fixed_size();
    return;
  }
  xdg_surface_ = xdg_wm_base_get_xdg_surface(display_.wm_base(), surface_);
  static const xdg_surface_listener xdg_listener{xdg_configure};
  xdg_surface_add_listener(xdg_surface_, &xdg_listener, this);
  toplevel_ = xdg_surface_get_toplevel(xdg_surface_);
  static const xdg_toplevel_listener toplevel_listener{toplevel_configure, toplevel_close};
  xdg_toplevel_add_listener(toplevel_, &toplevel_listener, this);
  if (!title.empty()) xdg_toplevel_set_title(toplevel_, title.c_str());
  xdg_toplevel_set_app_id(toplevel_, kAppId);
  ask_for_fixed_size();
  if (display_.decorations() != nullptr) {
    decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(display_.decorations(),
                                                                    toplevel_);
    // The splash asks to draw its own decorations because it paints its thin frame; every other
    // window asks the compositor for them.
    zxdg_toplevel_decoration_v1_set_mode(decoration_, kind_ == ui::WindowKind::Splash
                                                          ? ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE
                                                          : ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
  }
}

Toplevel::~Toplevel() {
  if (raise_token_ != nullptr) xdg_activation_token_v1_destroy(raise_token_);
  if (frame_callback_ != nullptr) wl_callback_destroy(frame_callback_);
  if (decorated_ != nullptr) decorator_->library->libdecor_frame_unref(decorated_);
  if (decoration_ != nullptr) zxdg_toplevel_decoration_v1_destroy(decoration_);
  if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
  if (xdg_surface_ != nullptr) xdg_surface_destroy(xdg_surface_);
  if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
  if (fractional_ != nullptr) wp_fractional_scale_v1_destroy(fractional_);
  buffers_.reset();
  wl_surface_destroy(surface_);
}

ui::Size Toplevel::surface_size() const {
  // Worked example: at 150% the density is 144, so a 404-pixel-wide buffer is 404 × 96 / 144 =
  // 269.3, rounded to 269 logical pixels.
  return logical_size(buffers_->size(), density_of(scale_));
}

void Toplevel::ask_for_fixed_size() {
  // The windows cannot be resized: the least and the most they may be are their size.
  const ui::Size size = surface_size();
  if (decorated_ != nullptr) {
    decorator_->library->libdecor_frame_set_min_content_size(decorated_, size.width, size.height);
    decorator_->library->libdecor_frame_set_max_content_size(decorated_, size.width, size.height);
    return;
  }
  xdg_toplevel_set_min_size(toplevel_, size.width, size.height);
  xdg_toplevel_set_max_size(toplevel_, size.width, size.height);
}

void Toplevel::map() {
  if (mapped_) return;
  mapped_ = true;
  // The viewport destination or buffer scale is set before this commit, so it is in place from the
  // first configure on.
  apply_scale();
  // A commit without a buffer: the compositor answers with the first configure.
  if (decorated_ != nullptr) {
    decorator_->library->libdecor_frame_map(decorated_);
  } else {
    wl_surface_commit(surface_);
  }
}

void Toplevel::activate(const std::string& token) {
  if (display_.activation() == nullptr || token.empty()) return;
  xdg_activation_v1_activate(display_.activation(), token.c_str(), surface_);
}

void Toplevel::raise(wl_seat* seat, std::uint32_t serial, wl_surface* pressed) {
  // Only one token request runs at a time; a raise while one is pending is ignored.
  if (display_.activation() == nullptr || raise_token_ != nullptr) return;
  raise_token_ = xdg_activation_v1_get_activation_token(display_.activation());
  static const xdg_activation_token_v1_listener listener{token_granted};
  xdg_activation_token_v1_add_listener(raise_token_, &listener, this);
  // A serial of 0 or no seat means there is no press to tie the request to, and the token is asked
  // for without one.
  if (seat != nullptr && serial != 0) xdg_activation_token_v1_set_serial(raise_token_, serial, seat);
  if (pressed != nullptr) xdg_activation_token_v1_set_surface(raise_token_, pressed);
  xdg_activation_token_v1_set_app_id(raise_token_, kAppId);
  xdg_activation_token_v1_commit(raise_token_);
}

void Toplevel::token_granted(void* self, xdg_activation_token_v1* token, const char* value) {
  auto& window = *static_cast<Toplevel*>(self);
  // The token object is destroyed and raise_token_ cleared before activating, so a later raise can
  // ask again.
  xdg_activation_token_v1_destroy(token);
  window.raise_token_ = nullptr;
  window.activate(value);
}

ui::PixelView Toplevel::client_pixels() {
  // Each call returns the same buffer until present() shows it, because drawing() keeps the one
  // already taken.
  const ui::PixelView all = buffers_->drawing();
  const ui::Rect client = all.bounds().inset(frame_);
  // The view keeps the whole buffer's pitch and starts past the frame: with a frame of 2 in a 404
  // by 304 buffer it begins at row 2, column 2, and is 400 by 300.
  return {all.row(client.y) + client.x, all.pitch, client.width, client.height};
}

void Toplevel::present(std::span<const ui::Rect> client_areas) {
  // Client rectangles are shifted by the frame into buffer pixels, the coordinates used by
  // damage_buffer and by the buffers' stale lists.
  for (const ui::Rect& area : client_areas) damage_.push_back(area.translated(frame_, frame_));
  // Past 16 rectangles the list collapses to one bounding rectangle: more pixels are damaged, but
  // fewer requests are sent.
  if (damage_.size() > kMostDamageAreas) {
    ui::Rect all;
    for (const ui::Rect& area : damage_) all = all.unite(area);
    damage_ = {all};
  }
  // When a frame callback is pending or the first configure has not come, nothing is sent and
  // damage_ keeps growing until the next chance.
  commit_drawing();
}

void Toplevel::resize(ui::Size client_size) {
  // The fractional flag is reset from this window's own objects, whatever the taken request
  // carries.
  scale_ = scale_requests_.take_for_resize();
  scale_.fractional = fractional_ != nullptr;
  client_size_ = client_size;
  frame_ = ui::own_frame_pixels(kind_, density_of(scale_));
  // New buffers start with nothing shown, so the first drawing() paints the own frame and the
  // whole buffer is damaged. scale_to_apply_ makes the next commit carry the new scale.
  buffers_ = std::make_unique<SurfaceBuffers>(
      display_.shm(), ui::Size{client_size_.width + 2 * frame_, client_size_.height + 2 * frame_},
      frame_);
  damage_ = {ui::Rect{0, 0, buffers_->size().width, buffers_->size().height}};
  scale_to_apply_ = true;
  ask_for_fixed_size();
}

ui::Point Toplevel::client_point(double surface_x, double surface_y) const {
  const ui::Point pixel = buffer_pixel(surface_x, surface_y, scale_);
  return {pixel.x - frame_, pixel.y - frame_};
}

void Toplevel::apply_scale() {
  if (!scale_to_apply_) return;
  scale_to_apply_ = false;
  if (viewport_ != nullptr) {
    const ui::Size size = surface_size();
    wp_viewport_set_destination(viewport_, size.width, size.height);
  } else {
    // Integer division: 240 in 120ths gives a buffer scale of 2, and anything below 120 gives 1.
    wl_surface_set_buffer_scale(surface_, std::max(1, scale_.in_120ths / 120));
  }
}

void Toplevel::commit_drawing() {
  // The first buffer waits for the first configure to be acknowledged; a later one for the
  // compositor to want the next frame.
  if (!configured_ || frame_callback_ != nullptr || !buffers_->has_drawing()) return;
  // show() adds damage_ to the other buffers' stale lists and marks this one busy until the
  // compositor releases it.
  wl_buffer* buffer = buffers_->show(damage_);
  apply_scale();
  wl_surface_attach(surface_, buffer, 0, 0);
  for (const ui::Rect& area : damage_) {
    wl_surface_damage_buffer(surface_, area.x, area.y, area.width, area.height);
  }
  damage_.clear();
  // The callback is asked for before the commit so that it belongs to this frame; its reply lets
  // the next drawing go out.
  frame_callback_ = wl_surface_frame(surface_);
  static const wl_callback_listener frame_listener{frame_done};
  wl_callback_add_listener(frame_callback_, &frame_listener, this);
  wl_surface_commit(surface_);
}

void Toplevel::outputs_changed() {
  // With a fractional scale the compositor says the scale itself.
  if (fractional_ != nullptr || entered_.empty()) return;
  // The largest scale among the outputs the surface is on wins: on outputs at 1 and 2 the window
  // is drawn at 2, that is 240 in 120ths.
  int largest = 1;
  for (wl_output* output : entered_) largest = std::max(largest, display_.scale_of(output));
  const SurfaceScale now = SurfaceScale::whole(largest);
  if (scale_requests_.ask(now)) listener_.scale_changed(*this, now);
}

void Toplevel::surface_enter(void* self, wl_surface*, wl_output* output) {
  auto& window = *static_cast<Toplevel*>(self);
  window.entered_.insert(output);
  window.outputs_changed();
}

void Toplevel::surface_leave(void* self, wl_surface*, wl_output* output) {
  auto& window = *static_cast<Toplevel*>(self);
  window.entered_.erase(output);
  window.outputs_changed();
}

// A configure has been acknowledged: it takes effect with the next commit, which follows at once,
// with what has been drawn when a frame may be shown and with the buffer already shown when not.
void Toplevel::configured() {
  // The first configure replaces the damage gathered so far with the whole buffer, since nothing
  // has been shown yet.
  if (!configured_) {
    configured_ = true;
    // Whatever was drawn before shows now, whole.
    damage_ = {ui::Rect{0, 0, buffers_->size().width, buffers_->size().height}};
  }
  if (frame_callback_ == nullptr && buffers_->has_drawing()) {
    commit_drawing();
  } else {
    // No new buffer can go out yet, but the acknowledged configure still needs a commit to take
    // effect.
    wl_surface_commit(surface_);
  }
}

void Toplevel::set_active(bool active) {
  if (active == active_) return;
  active_ = active;
  listener_.activation_changed(*this, active);
}

void Toplevel::xdg_configure(void* self, xdg_surface* surface, std::uint32_t serial) {
  auto& window = *static_cast<Toplevel*>(self);
  xdg_surface_ack_configure(surface, serial);
  window.configured();
}

void Toplevel::toplevel_configure(void* self, xdg_toplevel*, std::int32_t, std::int32_t,
                                  wl_array* states) {
  auto& window = *static_cast<Toplevel*>(self);
  // The size the compositor suggests is not taken: the window keeps its own, whatever it says.
  bool active = false;
  // The states array holds 32-bit values and its size is in bytes, so 8 bytes are two states.
  const auto* state = static_cast<const std::uint32_t*>(states->data);
  for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i) {
    if (state[i] == XDG_TOPLEVEL_STATE_ACTIVATED) active = true;
  }
  window.set_active(active);
}

void Toplevel::decorated_configure(libdecor_frame* frame, libdecor_configuration* configuration,
                                   void* self) {
  auto& window = *static_cast<Toplevel*>(self);
  const LibdecorLibrary& lib = *window.decorator_->library;
  // Our own size, whatever the configuration suggests; libdecor acknowledges the configure.
  const ui::Size size = window.surface_size();
  libdecor_state* state = lib.libdecor_state_new(size.width, size.height);
  lib.libdecor_frame_commit(frame, state, configuration);
  lib.libdecor_state_free(state);
  libdecor_window_state window_state = LIBDECOR_WINDOW_STATE_NONE;
  // When libdecor reports no window state, the active flag stays as it was.
  if (lib.libdecor_configuration_get_window_state(configuration, &window_state)) {
    window.set_active((window_state & LIBDECOR_WINDOW_STATE_ACTIVE) != 0);
  }
  window.configured();
}

void Toplevel::decorated_close(libdecor_frame*, void* self) {
  auto& window = *static_cast<Toplevel*>(self);
  window.listener_.close_requested(window);
}

void Toplevel::decorated_commit(libdecor_frame*, void* self) {
  wl_surface_commit(static_cast<Toplevel*>(self)->surface_);
}

void Toplevel::toplevel_close(void* self, xdg_toplevel*) {
  auto& window = *static_cast<Toplevel*>(self);
  window.listener_.close_requested(window);
}

void Toplevel::frame_done(void* self, wl_callback* callback, std::uint32_t) {
  auto& window = *static_cast<Toplevel*>(self);
  // The callback object is used up once it fires; clearing it lets commit_drawing() send the
  // drawing that waited. With nothing drawn, no new callback is asked for, so commits stop until
  // present().
  wl_callback_destroy(callback);
  window.frame_callback_ = nullptr;
  window.commit_drawing();
}

void Toplevel::preferred_scale(void* self, wp_fractional_scale_v1*, std::uint32_t scale) {
  auto& window = *static_cast<Toplevel*>(self);
  const SurfaceScale now{static_cast<int>(scale), true};
  if (window.scale_requests_.ask(now)) window.listener_.scale_changed(window, now);
}

}  // namespace tessivar::wayland
