// How the engine's accessibility model reads in MSAA's terms: roles, state flags, and the child
// ids that name elements. Child id N is element N, so the window itself (element 0) is
// CHILDID_SELF and the flat list of every other element is 1..count.
#pragma once

#include <optional>
#include <string>

#include "platform/win32/windows_headers.h"
// After windows.h: VARIANT, which WIN32_LEAN_AND_MEAN leaves out.
#include <ole2.h>

#include "ui/accessibility/accessible_tree.h"

namespace tessivar::win32 {

// ROLE_SYSTEM_* for an element; the window itself is the client area MSAA asked for.
long msaa_role(const ui::AccessibleNode& node);
// STATE_SYSTEM_* flags of an element.
long msaa_state(const ui::AccessibleNode& node);
// The name a screen reader reads: the model's. MSAA has no state for a scroll bar's
// orientation, so one the model leaves unnamed is named by it, "Horizontal" or "Vertical", as
// Windows names its own.
std::string msaa_name(const ui::AccessibleNode& node);
// A scroll bar's value as MSAA gives it: where the thumb stands between the ends, as a whole
// percentage from "0" to "100" (a raw position in twips would mean nothing to the listener). A
// range whose Max is below its Min runs the other way.
std::string msaa_value(const ui::AccessibleRange& range);
// The element a child id names in `tree`: none for an id of the wrong type or out of range.
std::optional<ui::ElementId> element_for_child(const VARIANT& child, const ui::AccessibleTree& tree);
// The child id NotifyWinEvent and the VARIANTs carry for an element.
inline LONG child_id_of(ui::ElementId element) { return static_cast<LONG>(element); }

}  // namespace tessivar::win32
