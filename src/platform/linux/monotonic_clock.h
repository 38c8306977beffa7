// The clock of the program's timers and deadlines on Linux: milliseconds of CLOCK_MONOTONIC,
// which no change of the wall clock moves.
#pragma once

#include "ui/platform.h"

namespace tessivar::platform {

ui::Millis monotonic_millis();

}  // namespace tessivar::platform
