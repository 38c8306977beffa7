// The scales a compositor asks a window to be drawn at, matched to the engine's resizes.
//
// A compositor may change its mind before the window has followed: KWin, for one, says 100% and
// then 150% in the same breath when a new window enters its output. Each change the engine is
// told of (a DensityChanged) is answered by one resize, in order, so each resize is made at the
// scale of the change it answers, never at a later one with the earlier one's size, and a change
// back to the scale the window still has is a change all the same.
#pragma once

#include <deque>

#include "platform/wayland/surface_scale.h"

namespace tessivar::wayland {

class ScaleRequests {
 public:
  explicit ScaleRequests(SurfaceScale initial) : latest_(initial) {}

  // The compositor prefers `scale`: whether the engine is to be told, that is whether it differs
  // from the latest scale asked (or the window's own, when nothing was asked).
  bool ask(SurfaceScale scale) {
    if (scale.in_120ths == latest_.in_120ths) return false;
    latest_ = scale;
    waiting_.push_back(scale);
    return true;
  }

  // The scale of the engine's next resize: the oldest change not yet answered, else the latest.
  SurfaceScale take_for_resize() {
    if (waiting_.empty()) return latest_;
    const SurfaceScale next = waiting_.front();
    waiting_.pop_front();
    return next;
  }

  SurfaceScale latest() const { return latest_; }

 private:
  SurfaceScale latest_;
  std::deque<SurfaceScale> waiting_;
};

}  // namespace tessivar::wayland
