// The connection to the compositor and the globals the program binds from it, each once. The
// ones the windows cannot do without (a compositor, shared memory, xdg-shell) are required; the
// rest (the seat, decorations, fractional scale, viewports, activation) are used where offered,
// and the windows work without them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fractional-scale-v1-client.h"
#include "viewporter-client.h"
#include "xdg-activation-v1-client.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace tessivar::wayland {

struct Output {
  wl_output* output = nullptr;
  std::uint32_t name = 0;  // the registry's name for it
  int scale = 1;           // as the compositor last said it
};

class WaylandDisplay {
 public:
  // Connects to the compositor WAYLAND_DISPLAY names and binds the globals. None when the
  // variable is unset or empty, when no compositor answers there, or when one answers without
  // the globals every window needs (said on standard error): the program then uses X11.
  static std::unique_ptr<WaylandDisplay> connect();
  ~WaylandDisplay();
  WaylandDisplay(const WaylandDisplay&) = delete;
  WaylandDisplay& operator=(const WaylandDisplay&) = delete;

  wl_display* display() const { return display_; }
  wl_compositor* compositor() const { return compositor_; }
  wl_shm* shm() const { return shm_; }
  xdg_wm_base* wm_base() const { return wm_base_; }
  wl_seat* seat() const { return seat_; }
  zxdg_decoration_manager_v1* decorations() const { return decorations_; }
  wp_fractional_scale_manager_v1* fractional_scale() const { return fractional_scale_; }
  wp_viewporter* viewporter() const { return viewporter_; }
  xdg_activation_v1* activation() const { return activation_; }

  const std::vector<Output>& outputs() const { return outputs_; }
  // The scale of an output we know; 1 for one we do not.
  int scale_of(wl_output* output) const;
  // The largest scale of any output: the density a window is first made at, before the
  // compositor says which output it is on.
  int largest_scale() const;

  // Told when an output appears, goes, or changes its scale.
  void on_outputs_changed(std::function<void()> told) { outputs_changed_ = std::move(told); }

 private:
  explicit WaylandDisplay(wl_display* display);
  static void global(void* self, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);
  static void global_remove(void* self, wl_registry* registry, std::uint32_t name);
  static void output_scale(void* self, wl_output* output, std::int32_t factor);
  static void output_done(void* self, wl_output* output);

  wl_display* display_;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  xdg_wm_base* wm_base_ = nullptr;
  wl_seat* seat_ = nullptr;
  std::uint32_t seat_name_ = 0;
  zxdg_decoration_manager_v1* decorations_ = nullptr;
  wp_fractional_scale_manager_v1* fractional_scale_ = nullptr;
  wp_viewporter* viewporter_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  std::vector<Output> outputs_;
  std::function<void()> outputs_changed_;
};

}  // namespace tessivar::wayland
