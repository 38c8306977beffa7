// The signals that tell assistive technology what changed, as AT-SPI names them: a state that
// changed (focused, active), a property (the name), a move, a window activated or deactivated,
// and a child added to or removed from the application.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/atspi/dbus_message.h"
#include "platform/atspi/object_server.h"
#include "ui/geometry.h"

namespace tessivar::atspi {

// object:state-changed:NAME, e.g. "focused" or "active", on or off.
Message state_changed(const std::string& path, std::string_view state, bool on);
// object:property-change:accessible-name, with the new name.
Message name_changed(const std::string& path, const std::string& name);
// object:bounds-changed, with the place on the screen.
Message bounds_changed(const std::string& path, ui::Rect screen_place);
// window:activate and window:deactivate, on the window's own object.
Message window_activated(const std::string& path, const std::string& name, bool activated);
// object:children-changed:add or :remove on the application's root.
Message root_child_changed(bool added, std::int32_t index, const ObjectRef& child);

}  // namespace tessivar::atspi
