/*
 * Trims the allocator's free pages either at once or at the next idle moment, where repeated
 * requests collapse into one.
 */
#include "platform/linux/unused_memory.h"

#include <malloc.h>

#include "platform/linux/event_wait.h"

namespace tessivar::platform {

void return_unused_memory() { malloc_trim(0); }

void MemoryReturnWhenIdle::ask() {
  if (waiting_) return;
  waiting_ = true;
  wait_.when_idle([this] {
    // The flag is cleared before trimming, so a later ask() schedules a new trim.
    waiting_ = false;
    return_unused_memory();
  });
}

}  // namespace tessivar::platform
