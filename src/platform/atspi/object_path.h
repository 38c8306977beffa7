// Where each object lives on the accessibility bus. The application's root is the one AT-SPI
// requires; element E of the window numbered W is /org/a11y/atspi/accessible/W/E, so a path
// names its object for the window's whole life, and a closed window's paths name nothing, since
// windows are never numbered twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/accessibility/accessibility_source.h"

namespace tessivar::atspi {

inline constexpr std::string_view kRootPath = "/org/a11y/atspi/accessible/root";
inline constexpr std::string_view kNullPath = "/org/a11y/atspi/null";
inline constexpr std::string_view kCachePath = "/org/a11y/atspi/cache";

struct RootObject {};
struct ElementObject {
  ui::WindowHandle window;
  ui::ElementId element;
  friend bool operator==(const ElementObject&, const ElementObject&) = default;
};
using ObjectAddress = std::variant<RootObject, ElementObject>;

std::string path_of(const ElementObject& object);
// What a path names, read strictly (whole decimal numbers without leading zeros, within range);
// none for any other path.
std::optional<ObjectAddress> object_at(std::string_view path);

}  // namespace tessivar::atspi
