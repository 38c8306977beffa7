// The thin dialog frame a window draws round its client area itself where no window manager or
// compositor frames it: the splash (WindowKind::Splash) on Linux, one line of the system's width
// in the dark shadow colour. Every Linux backend gives the splash this frame.
#pragma once

#include "ui/pixels.h"
#include "ui/platform.h"

namespace tessivar::ui {

// The frame's width in pixels for a window of `kind` at `dpi`: 0 for one the system frames.
int own_frame_pixels(WindowKind kind, int dpi);

// Paints the outer `frame` pixels of `surface`, the window's whole pixel memory, in the frame's
// colour. Its edges run down every row, so every page of the memory is written now.
void paint_own_frame(PixelView surface, int frame);

}  // namespace tessivar::ui
