// What MSAA's numbers mean, in words, for the checks that print what a screen reader reads: the
// role and state constants by their names, and the HRESULTs an IAccessible call may return.
#pragma once

#include <string>

#include "platform/win32/windows_headers.h"

namespace tessivar::msaa_checks {

// "pushbutton" for ROLE_SYSTEM_PUSHBUTTON; "role 0x.." for one the checks never meet.
std::string role_name(long role);
// The STATE_SYSTEM_* flags set, as "focusable+offscreen"; "normal" when none is.
std::string state_names(long state);
// "E_INVALIDARG (0x80070057)"; the number alone for one without a name here.
std::string hresult_name(HRESULT result);

}  // namespace tessivar::msaa_checks
