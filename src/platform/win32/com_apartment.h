// The user-interface thread's single-threaded COM apartment, in which the windows' accessibility
// objects live and through whose message loop screen readers' calls arrive. Entered for the
// platform's life; a thread that was in one already keeps it, and leaves it as often as it came.
#pragma once

#include "platform/win32/windows_headers.h"
// After windows.h: COM, which WIN32_LEAN_AND_MEAN leaves out.
#include <objbase.h>

namespace tessivar::win32 {

class ComApartment {
 public:
  // Without COM the program still runs; its windows are only served as the system's plain ones.
  ComApartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
  ~ComApartment() {
    if (entered_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  bool entered() const { return entered_; }

 private:
  bool entered_;
};

}  // namespace tessivar::win32
