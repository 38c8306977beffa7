// What a launcher hands the program it starts so that the program's first window ends the
// launcher's "starting" feedback and may take the focus: DESKTOP_STARTUP_ID for X11's startup
// notification, XDG_ACTIVATION_TOKEN for Wayland's xdg-activation. Both are taken out of the
// environment at start, whichever display the program uses, so that a program Tessivar starts
// neither ends nor takes over Tessivar's own start, nor spends a token that was not its own.
#pragma once

#include <optional>
#include <string>

namespace tessivar::platform {

struct ActivationTokens {
  std::optional<std::string> startup_id;      // DESKTOP_STARTUP_ID
  std::optional<std::string> xdg_activation;  // XDG_ACTIVATION_TOKEN
};

// Takes both variables out of the environment and returns them; a variable that was not set, or
// was empty, gives none.
ActivationTokens take_activation_tokens();

// Takes one variable out of the environment and returns its value; none when it was not set or
// empty.
std::optional<std::string> take_environment_variable(const char* name);

}  // namespace tessivar::platform
