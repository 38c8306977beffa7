/*
 * Reads the launcher's activation variables and removes them from the process environment.
 */
#include "platform/linux/activation_tokens.h"

#include <cstdlib>

namespace tessivar::platform {

std::optional<std::string> take_environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  // The value is copied before unsetenv, which may invalidate the pointer that getenv returned; an
  // empty variable is still removed.
  std::string taken(value);
  unsetenv(name);
  if (taken.empty()) return std::nullopt;
  return taken;
}

ActivationTokens take_activation_tokens() {
  return {.startup_id = take_environment_variable("DESKTOP_STARTUP_ID"),
          .xdg_activation = take_environment_variable("XDG_ACTIVATION_TOKEN")};
}

}  // namespace tessivar::platform
