/*
 * Connects to the compositor named by WAYLAND_DISPLAY, binds from its registry the globals the
 * windows use, and keeps a list of outputs with their whole scales. connect() builds the object
 * first so the registry listener can fill it during two round trips. It then returns null when
 * wl_compositor, wl_shm or xdg_wm_base is missing. Each interface except wl_output is bound once,
 * at the lower of the versions offered and spoken. Output scale events update the list, and done
 * events and removals call outputs_changed_ when it is set.
 */
#include "platform/wayland/wayland_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>


namespace tessivar::wayland {
namespace {

// Binds a global at the lowest of the version it offers and the version the program speaks.
template <typename Proxy>
Proxy* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
            std::uint32_t offered, std::uint32_t spoken) {
  // For example, a compositor offering wl_seat at version 8 is bound at 5, and one offering it at
  // 3 is bound at 3.
  return static_cast<Proxy*>(wl_registry_bind(registry, name, interface, std::min(offered, spoken)));
}

// Answering each ping shows the compositor that the client is still responsive.
void ping(void*, xdg_wm_base* wm_base, std::uint32_t serial) { xdg_wm_base_pong(wm_base, serial); }
const xdg_wm_base_listener kWmBaseListener{ping};

// Geometry and mode are of no use here, but the listener still needs a handler for each event.
void output_geometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t, const char*, const char*, std::int32_t) {}
void output_mode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace

std::unique_ptr<WaylandDisplay> WaylandDisplay::connect() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  // Without the variable, null is returned before any connection is tried.
  if (name == nullptr || *name == '\0') return nullptr;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return nullptr;
  std::unique_ptr<WaylandDisplay> connection(new WaylandDisplay(display));
  // Two round trips: the globals, then what the bound ones say at once (the outputs' scales).
  if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) return nullptr;
  std::string missing;
  // Each name is added with a leading space: missing wl_shm and xdg_wm_base prints "offers no
  // wl_shm xdg_wm_base".
  if (connection->compositor_ == nullptr) missing += " wl_compositor (version 4)";
  if (connection->shm_ == nullptr) missing += " wl_shm";
  if (connection->wm_base_ == nullptr) missing += " xdg_wm_base";
  if (!missing.empty()) {
    std::fprintf(stderr,
                 "tessivar: the Wayland compositor offers no%s, which every window needs; "
                 "trying X11\n",
                 missing.c_str());
    return nullptr;
  }
  return connection;
}

WaylandDisplay::WaylandDisplay(wl_display* display) : display_(display) {
  static const wl_registry_listener listener{global, global_remove};
  // Events reach the listener only while the display is dispatched, which connect() does after
  // construction finishes.
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &listener, this);
}

// Every bound proxy is destroyed before the connection is closed.
WaylandDisplay::~WaylandDisplay() {
  for (const Output& o : outputs_) wl_output_destroy(o.output);
  if (activation_ != nullptr) xdg_activation_v1_destroy(activation_);
  if (viewporter_ != nullptr) wp_viewporter_destroy(viewporter_);
  if (fractional_scale_ != nullptr) wp_fractional_scale_manager_v1_destroy(fractional_scale_);
  if (decorations_ != nullptr) zxdg_decoration_manager_v1_destroy(decorations_);
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  if (wm_base_ != nullptr) xdg_wm_base_destroy(wm_base_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

void WaylandDisplay::global(void* self, wl_registry* registry, std::uint32_t name,
                            const char* interface, std::uint32_t version) {
  auto& d = *static_cast<WaylandDisplay*>(self);
  const auto is = [&](const wl_interface& i) { return std::strcmp(interface, i.name) == 0; };
  // A compositor below version 4 is not bound, and the first suitable one wins; without one,
  // connect() gives up.
  if (is(wl_compositor_interface) && d.compositor_ == nullptr) {
    // Version 4 for damage_buffer: damage is given in the buffer's own pixels.
    if (version >= 4) d.compositor_ = bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface) && d.shm_ == nullptr) {
    d.shm_ = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (is(xdg_wm_base_interface) && d.wm_base_ == nullptr) {
    d.wm_base_ = bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(d.wm_base_, &kWmBaseListener, nullptr);
  } else if (is(wl_seat_interface) && d.seat_ == nullptr) {
    // Version 4 tells the key repeat; version 5 ends pointer events with frames.
    d.seat_ = bind<wl_seat>(registry, name, &wl_seat_interface, version, 5);
    d.seat_name_ = name;
  } else if (is(zxdg_decoration_manager_v1_interface) && d.decorations_ == nullptr) {
    d.decorations_ = bind<zxdg_decoration_manager_v1>(registry, name,
                                                      &zxdg_decoration_manager_v1_interface, version, 1);
  } else if (is(wp_fractional_scale_manager_v1_interface) && d.fractional_scale_ == nullptr) {
    d.fractional_scale_ = bind<wp_fractional_scale_manager_v1>(
        registry, name, &wp_fractional_scale_manager_v1_interface, version, 1);
  } else if (is(wp_viewporter_interface) && d.viewporter_ == nullptr) {
    d.viewporter_ = bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
  } else if (is(xdg_activation_v1_interface) && d.activation_ == nullptr) {
    d.activation_ = bind<xdg_activation_v1>(registry, name, &xdg_activation_v1_interface, version, 1);
  } else if (is(wl_output_interface) && version >= 2) {
    static const wl_output_listener listener{output_geometry, output_mode, output_done, output_scale};
    auto* output = bind<wl_output>(registry, name, &wl_output_interface, version, 2);
    // The scale is 1 until the output's scale event says otherwise.
    d.outputs_.push_back({output, name, 1});
    wl_output_add_listener(output, &listener, &d);
  }
}

void WaylandDisplay::global_remove(void* self, wl_registry*, std::uint32_t name) {
  auto& d = *static_cast<WaylandDisplay*>(self);
  // Only outputs are tracked for removal; other globals stay bound when they go.
  const auto it = std::find_if(d.outputs_.begin(), d.outputs_.end(),
                               [&](const Output& o) { return o.name == name; });
  if (it != d.outputs_.end()) {
    wl_output_destroy(it->output);
    d.outputs_.erase(it);
    if (d.outputs_changed_) d.outputs_changed_();
  }
  // A seat that goes takes the keyboard and pointer with it; the windows go on without them.
}

void WaylandDisplay::output_scale(void* self, wl_output* output, std::int32_t factor) {
  auto& d = *static_cast<WaylandDisplay*>(self);
  for (Output& o : d.outputs_) {
    if (o.output == output) o.scale = std::max(1, factor);
  }
}

void WaylandDisplay::output_done(void* self, wl_output*) {
  auto& d = *static_cast<WaylandDisplay*>(self);
  // Done closes a batch of output events, so the scale is settled when the callback runs.
  if (d.outputs_changed_) d.outputs_changed_();
}

int WaylandDisplay::scale_of(wl_output* output) const {
  for (const Output& o : outputs_) {
    if (o.output == output) return o.scale;
  }
  // An output not in the list, such as one already removed, counts as scale 1.
  return 1;
}

int WaylandDisplay::largest_scale() const {
  // Starts at 1, so with no outputs the answer is 1.
  int largest = 1;
  for (const Output& o : outputs_) largest = std::max(largest, o.scale);
  return largest;
}

}  // namespace tessivar::wayland
