/*
 * Turns element addresses into object paths and back: path_of writes the prefix, the window
 * number, a slash and the element number, and object_at reads such a path or the root path,
 * refusing any other form.
 */
#include "platform/atspi/object_path.h"

#include <charconv>
#include <cstdint>

namespace tessivar::atspi {
namespace {

constexpr std::string_view kElementPrefix = "/org/a11y/atspi/accessible/";

// Refuses "", "07" and "12a"; "0" alone passes, and a number beyond uint32 fails in from_chars.
std::optional<std::uint32_t> whole_number(std::string_view digits) {
  if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string path_of(const ElementObject& object) {
  return std::string(kElementPrefix) + std::to_string(object.window) + "/" +
         std::to_string(object.element);
}

std::optional<ObjectAddress> object_at(std::string_view path) {
  if (path == kRootPath) return RootObject{};
  if (!path.starts_with(kElementPrefix)) return std::nullopt;
  const std::string_view rest = path.substr(kElementPrefix.size());
  const std::size_t slash = rest.find('/');
  // For "3/17/2" the element part "17/2" is refused by whole_number, so only two parts are
  // accepted.
  if (slash == std::string_view::npos) return std::nullopt;
  const auto window = whole_number(rest.substr(0, slash));
  const auto element = whole_number(rest.substr(slash + 1));
  // Window 0 is no window: handles start at 1.
  if (!window || *window == 0 || !element) return std::nullopt;
  return ElementObject{*window, *element};
}

}  // namespace tessivar::atspi
