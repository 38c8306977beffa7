/*
 * Reads CLOCK_MONOTONIC and truncates it to whole milliseconds.
 */
#include "platform/linux/monotonic_clock.h"

#include <ctime>

namespace tessivar::platform {

ui::Millis monotonic_millis() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<ui::Millis>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

}  // namespace tessivar::platform
