// The pixel memory a window is drawn into and shown from: wl_shm buffers in the engine's own
// layout (XRGB8888), at least two, so that the window is never drawn into a buffer the compositor
// may still read. The engine's surface is retained (it repaints only what changed), so a buffer
// taken up for drawing is first brought up to date: the areas shown since it was last shown are
// copied into it from the buffer on the screen.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "ui/geometry.h"
#include "ui/pixels.h"

struct wl_buffer;
struct wl_shm;

namespace tessivar::wayland {

class SurfaceBuffers {
 public:
  // Buffers of `size` pixels; a new buffer with nothing to copy from gets `frame` pixels of the
  // window's own frame painted round its edge (the splash's thin frame).
  SurfaceBuffers(wl_shm* shm, ui::Size size, int frame);
  ~SurfaceBuffers();
  SurfaceBuffers(const SurfaceBuffers&) = delete;
  SurfaceBuffers& operator=(const SurfaceBuffers&) = delete;

  ui::Size size() const { return size_; }

  // The whole buffer to draw into now, holding the window's latest pixels. Raises
  // ui::PlatformError when the memory cannot be had.
  ui::PixelView drawing();
  // Whether a buffer has been drawn into and not yet shown.
  bool has_drawing() const { return drawing_ != kNone; }
  // The drawn buffer becomes the one on the screen, `changed` being what differs from the one
  // shown before: the buffer to attach, now the compositor's until it releases it.
  wl_buffer* show(std::span<const ui::Rect> changed);

  // How many buffers exist, and how many the compositor holds (for tests and measures).
  std::size_t count() const { return buffers_.size(); }

 private:
  struct Buffer;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t take_free_buffer();
  static void released(void* buffer, wl_buffer*);

  wl_shm* shm_;
  ui::Size size_;
  int frame_;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  std::size_t drawing_ = kNone;
  std::size_t shown_ = kNone;
};

}  // namespace tessivar::wayland
