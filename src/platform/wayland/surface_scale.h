// A surface's scale and what follows from it: the window's density, its size in the compositor's
// logical pixels, and where a pointer position falls in the window's own pixels.
//
// Compositors give a scale two ways. wp_fractional_scale_v1 gives it in 120ths (180 is 150%); the
// buffer is then drawn at that scale and shown at the surface's logical size through a viewport.
// Otherwise the scale of the outputs the surface is on is a whole number, and the buffer is
// drawn at it and marked so with set_buffer_scale. Either way the window's density is 96 dots
// per inch times the scale, and the engine draws at that density.
#pragma once

#include "ui/geometry.h"

namespace tessivar::wayland {

struct SurfaceScale {
  int in_120ths = 120;
  // Given by wp_fractional_scale_v1 and shown through a viewport; otherwise a whole output
  // scale, shown by set_buffer_scale.
  bool fractional = false;

  static SurfaceScale whole(int factor) { return {factor * 120, false}; }
  friend bool operator==(const SurfaceScale&, const SurfaceScale&) = default;
};

// 96 dots per inch times the scale, to the nearest whole one.
int density_of(SurfaceScale scale);

// The surface's size in logical pixels for a window drawn `buffer` pixels large at `dpi`: its size
// at 96 dots per inch. At the common scales (125%, 150%, 175%, 200%) the density is a whole
// number and the buffer is exactly the logical size scaled and rounded half away from zero, as
// the fractional scale protocol asks; at a scale whose density is not whole, the viewport
// shows the buffer a pixel or so smaller or larger than it was drawn.
ui::Size logical_size(ui::Size buffer, int dpi);

// A position the compositor gives in surface coordinates, as a pixel of the buffer.
ui::Point buffer_pixel(double surface_x, double surface_y, SurfaceScale scale);

}  // namespace tessivar::wayland
