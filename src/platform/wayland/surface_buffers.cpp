#include "platform/wayland/surface_buffers.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstring>
#include <string>

#include "ui/errors.h"
#include "ui/own_frame.h"

namespace tessivar::wayland {
namespace {

// More areas than this waiting to be copied into a buffer are copied as their union.
constexpr std::size_t kMostStaleAreas = 8;

void copy_area(ui::PixelView from, ui::PixelView to, ui::Rect area) {
  area = area.intersect(to.bounds());
  for (int y = area.y; y < area.bottom(); ++y) {
    std::memcpy(to.row(y) + area.x, from.row(y) + area.x,
                static_cast<std::size_t>(area.width) * sizeof(ui::Pixel));
  }
}

}  // namespace

struct SurfaceBuffers::Buffer {
  wl_buffer* buffer = nullptr;
  void* memory = MAP_FAILED;
  std::size_t bytes = 0;
  ui::PixelView pixels;
  bool busy = false;
  std::vector<ui::Rect> stale;  // shown since this buffer last was: to be copied in

  ~Buffer() {
    if (buffer != nullptr) wl_buffer_destroy(buffer);
    if (memory != MAP_FAILED) munmap(memory, bytes);
  }
};

SurfaceBuffers::SurfaceBuffers(wl_shm* shm, ui::Size size, int frame)
    : shm_(shm), size_{std::max(size.width, 1), std::max(size.height, 1)}, frame_(frame) {}

SurfaceBuffers::~SurfaceBuffers() = default;

std::size_t SurfaceBuffers::take_free_buffer() {
  for (std::size_t i = 0; i < buffers_.size(); ++i) {
    if (!buffers_[i]->busy) return i;
  }
  // Every buffer is the compositor's: one more. Two are the most it needs while it shows one
  // and has not yet let go of the one before.
  auto made = std::make_unique<Buffer>();
  const int stride = size_.width * static_cast<int>(sizeof(ui::Pixel));
  made->bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size_.height);
  const int fd = memfd_create("tessivar-window", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(made->bytes)) != 0) {
    if (fd >= 0) close(fd);
    throw ui::PlatformError("no memory for a window of " + std::to_string(size_.width) + " by " +
                            std::to_string(size_.height) + " pixels");
  }
  made->memory = mmap(nullptr, made->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (made->memory == MAP_FAILED) {
    close(fd);
    throw ui::PlatformError("the window's memory cannot be mapped");
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<std::int32_t>(made->bytes));
  made->buffer = wl_shm_pool_create_buffer(pool, 0, size_.width, size_.height, stride,
                                           WL_SHM_FORMAT_XRGB8888);
  // The pool's memory stays with its buffer; neither the pool nor the descriptor is needed more.
  wl_shm_pool_destroy(pool);
  close(fd);
  static const wl_buffer_listener listener{released};
  wl_buffer_add_listener(made->buffer, &listener, made.get());
  made->pixels = {static_cast<ui::Pixel*>(made->memory), size_.width, size_.width, size_.height};
  // Nothing to bring up to date from yet: the engine paints the whole client area first.
  made->stale = {made->pixels.bounds()};
  buffers_.push_back(std::move(made));
  return buffers_.size() - 1;
}

ui::PixelView SurfaceBuffers::drawing() {
  if (drawing_ != kNone) return buffers_[drawing_]->pixels;
  const std::size_t taken = take_free_buffer();
  Buffer& buffer = *buffers_[taken];
  if (shown_ != kNone && shown_ != taken) {
    for (const ui::Rect& area : buffer.stale) copy_area(buffers_[shown_]->pixels, buffer.pixels, area);
  } else if (shown_ == kNone && frame_ > 0) {
    ui::paint_own_frame(buffer.pixels, frame_);
  }
  buffer.stale.clear();
  drawing_ = taken;
  return buffer.pixels;
}

wl_buffer* SurfaceBuffers::show(std::span<const ui::Rect> changed) {
  if (drawing_ == kNone) return nullptr;
  for (std::size_t i = 0; i < buffers_.size(); ++i) {
    if (i == drawing_) continue;
    std::vector<ui::Rect>& stale = buffers_[i]->stale;
    stale.insert(stale.end(), changed.begin(), changed.end());
    if (stale.size() > kMostStaleAreas) {
      ui::Rect all;
      for (const ui::Rect& area : stale) all = all.unite(area);
      stale = {all};
    }
  }
  Buffer& shown = *buffers_[drawing_];
  shown.busy = true;
  shown_ = drawing_;
  drawing_ = kNone;
  return shown.buffer;
}

void SurfaceBuffers::released(void* buffer, wl_buffer*) { static_cast<Buffer*>(buffer)->busy = false; }

}  // namespace tessivar::wayland
