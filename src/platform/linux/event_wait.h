// The program's one wait on Linux: a display connection, the Wine children, the accessibility bus
// and the work kept for idle moments are sources of it, each with its file descriptors and its
// own deadline, and it sleeps in one poll until one of them has something or the engine's
// deadline passes. Both Linux backends wait through it, so what a source needs (Wayland's
// prepare_read before the sleep and read_events or cancel_read after it, Xlib's queue read
// before sleeping) is said once, here, in the order a source can rely on.
#pragma once

#include <poll.h>

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ui/platform.h"

namespace tessivar::platform {

class WaitSource {
 public:
  virtual ~WaitSource() = default;
  // Before each wait: true when the source already has what it must deliver, so the wait must
  // not sleep (Wayland's prepare_read fails while events are queued; X11's XPending).
  virtual bool prepare() { return false; }
  virtual void add_descriptors(std::vector<pollfd>& /*fds*/) {}
  virtual std::optional<ui::Millis> deadline() const { return std::nullopt; }
  // After every wait, slept or not, with every descriptor's result (a source finds its own):
  // Wayland must read_events or cancel_read here.
  virtual void process(std::span<const pollfd> fds, ui::Millis now) = 0;
};

class EventWait {
 public:
  // Milliseconds a wait must have before its deadline for idle work to run in it: choosing the
  // fonts' faces takes a few.
  static constexpr ui::Millis kIdleSpare = 100;

  // `now`: the monotonic clock the deadlines are read on.
  explicit EventWait(std::function<ui::Millis()> now, ui::Millis spare = kIdleSpare);

  // Sources are asked in the order they were added; each must outlive its place here.
  void add(WaitSource& source);
  void remove(WaitSource& source);

  // Work run once, in order, the first times the wait has at least `spare` ms before its
  // deadline (choosing the fonts' faces, then starting the accessibility bridge, handing memory
  // back after a window closed). A wait that runs work does not sleep: what came meanwhile is
  // read first.
  void when_idle(std::function<void()> work);

  // One wait: until a source has something or `deadline` passes. Every source is prepared before
  // and processed after it, whether it slept or not.
  void wait(std::optional<ui::Millis> deadline);

 private:
  std::function<ui::Millis()> now_;
  ui::Millis spare_;
  std::vector<WaitSource*> sources_;
  std::deque<std::function<void()>> idle_work_;
  std::vector<pollfd> fds_;
};

}  // namespace tessivar::platform
