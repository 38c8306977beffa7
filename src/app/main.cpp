// The Linux program: the application's description run on the Wayland backend where
// WAYLAND_DISPLAY names a compositor that answers, and on the X11 backend otherwise
// (`env -u WAYLAND_DISPLAY tessivar` asks for X11).
#include <clocale>
#include <cstdio>

#include "app/application_description.h"
#include "platform/wayland/wayland_platform.h"
#include "platform/x11/x11_platform.h"
#include "ui/application.h"
#include "ui/application_fonts.h"

namespace {

template <typename Backend>
int run(Backend& platform, const tessivar::ui::ApplicationSpec& application) {
  platform.prepare_fonts_when_idle(tessivar::ui::fonts_named_in(application));
  tessivar::ui::Application app(platform, application);
  app.start();
  app.run();
  return 0;
}

}  // namespace

int main() {
  // The clock texts follow the user's regional settings.
  std::setlocale(LC_ALL, "");
  try {
    const tessivar::ui::ApplicationSpec& application = tessivar::app::tessivar_application();
    if (const auto wayland = tessivar::wayland::WaylandPlatform::connect()) {
      return run(*wayland, application);
    }
    tessivar::x11::X11Platform platform;
    return run(platform, application);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tessivar: %s\n", error.what());
    return 1;
  }
}
