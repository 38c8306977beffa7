// The Wine children as a source of the program's wait: the launcher's pipe wakes it when a child
// ends, and after every wait the children that ended are reaped and each failed start is reported,
// since that is known only once Wine has tried.
#pragma once

#include <functional>

#include "platform/linux/event_wait.h"
#include "platform/linux/wine_launcher.h"

namespace tessivar::platform {

class WineChildren final : public WaitSource {
 public:
  WineChildren(WineLauncher& launcher, std::function<void(const ui::Error&)> report)
      : launcher_(launcher), report_(std::move(report)) {}

  void add_descriptors(std::vector<pollfd>& fds) override {
    fds.push_back({launcher_.wake_fd(), POLLIN, 0});
  }
  // Reaped after every wait, not only when the pipe is readable: a wake-up that came while the
  // pipe was being drained is not lost.
  void process(std::span<const pollfd>, ui::Millis) override {
    for (const ui::LaunchError& failure : launcher_.collect_ended()) report_(failure);
  }

 private:
  WineLauncher& launcher_;
  std::function<void(const ui::Error&)> report_;
};

}  // namespace tessivar::platform
