#include "platform/linux/event_wait.h"

#include <algorithm>
#include <cerrno>

namespace tessivar::platform {

namespace {

// The longest single sleep: a deadline further off is waited for in pieces, so that a clock that
// jumps cannot hold the program asleep for long.
constexpr ui::Millis kLongestSleep = 60'000;

}  // namespace

EventWait::EventWait(std::function<ui::Millis()> now, ui::Millis spare)
    : now_(std::move(now)), spare_(spare) {}

void EventWait::add(WaitSource& source) {
  sources_.push_back(&source);
}

void EventWait::remove(WaitSource& source) {
  std::erase(sources_, &source);
}

void EventWait::when_idle(std::function<void()> work) {
  idle_work_.push_back(std::move(work));
}

void EventWait::wait(std::optional<ui::Millis> deadline) {
  // Every source prepares, also after one has said it has something: a source that prepares a
  // read (Wayland's) is promised a process() after the wait.
  bool ready = false;
  for (WaitSource* source : sources_) ready = source->prepare() || ready;

  std::optional<ui::Millis> soonest = deadline;
  for (const WaitSource* source : sources_) {
    if (const auto due = source->deadline(); due && (!soonest || *due < *soonest)) soonest = due;
  }
  int timeout = -1;
  if (soonest) {
    timeout = static_cast<int>(std::clamp<ui::Millis>(*soonest - now_(), 0, kLongestSleep));
  }
  if (ready) {
    timeout = 0;
  } else if (!idle_work_.empty() && (timeout < 0 || timeout >= spare_)) {
    const std::function<void()> work = std::move(idle_work_.front());
    idle_work_.pop_front();
    work();
    timeout = 0;
  }

  fds_.clear();
  for (WaitSource* source : sources_) source->add_descriptors(fds_);
  for (pollfd& fd : fds_) fd.revents = 0;
  if (poll(fds_.data(), fds_.size(), timeout) < 0) {
    // Interrupted (a child ended, whose wake-up is in its pipe): nothing is known of any
    // descriptor, and each source reads what it has all the same.
    for (pollfd& fd : fds_) fd.revents = 0;
  }
  const ui::Millis after = now_();
  for (WaitSource* source : sources_) source->process(fds_, after);
}

}  // namespace tessivar::platform
