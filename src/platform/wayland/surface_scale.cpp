/*
 * Converts scales to densities, buffer sizes to logical ones, and surface positions to buffer
 * pixels, flooring so that a position lands in the pixel it covers.
 */
#include "platform/wayland/surface_scale.h"

#include <cmath>

namespace tessivar::wayland {
namespace {

int logical_length(int buffer, int dpi) {
  // At a density of 144, a 300-pixel buffer gives 300 × 96 / 144 = 200.
  return static_cast<int>(std::lround(static_cast<double>(buffer) * ui::kStandardDpi / dpi));
}

}  // namespace

int density_of(SurfaceScale scale) {
  return static_cast<int>(std::lround(ui::kStandardDpi * scale.in_120ths / 120.0));
}

ui::Size logical_size(ui::Size buffer, int dpi) {
  return {logical_length(buffer.width, dpi), logical_length(buffer.height, dpi)};
}

ui::Point buffer_pixel(double surface_x, double surface_y, SurfaceScale scale) {
  const double factor = scale.in_120ths / 120.0;
  return {static_cast<int>(std::floor(surface_x * factor)),
          static_cast<int>(std::floor(surface_y * factor))};
}

}  // namespace tessivar::wayland
