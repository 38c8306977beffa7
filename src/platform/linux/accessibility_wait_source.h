// The accessibility bridge as a source of the program's wait: before each wait it takes in the
// windows shown or gone since the last, and its bus connections' descriptors and timeouts join
// the wait's; after it, it reads what they brought.
#pragma once

#include "platform/atspi/accessibility_bridge.h"
#include "platform/linux/event_wait.h"

namespace tessivar::platform {

class AccessibilityWaitSource final : public WaitSource {
 public:
  explicit AccessibilityWaitSource(atspi::AccessibilityBridge& bridge) : bridge_(bridge) {}

  bool prepare() override {
    bridge_.take_in_windows();
    return false;
  }
  void add_descriptors(std::vector<pollfd>& fds) override {
    first_ = fds.size();
    bridge_.add_descriptors(fds);
    count_ = fds.size() - first_;
  }
  std::optional<ui::Millis> deadline() const override { return bridge_.deadline(); }
  // The bridge is handed the descriptors it added, as it asked for them.
  void process(std::span<const pollfd> fds, ui::Millis) override {
    bridge_.process(fds.subspan(first_, count_));
  }

 private:
  atspi::AccessibilityBridge& bridge_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace tessivar::platform
