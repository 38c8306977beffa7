#include "platform/linux/unused_memory.h"

#include <malloc.h>

namespace tessivar::platform {

void return_unused_memory() { malloc_trim(0); }

}  // namespace tessivar::platform
