// libdecor, which draws title bars and frames for windows where the compositor draws none
// (GNOME, weston), loaded at run time: where it is missing the windows work all the same, without
// a title bar, and on compositors that draw their own (KWin, sway) it is never loaded at all.
// The declarations come from libdecor-0-dev's header; every call goes through this table.
#pragma once

#include <libdecor.h>

namespace tessivar::wayland {

#define TESSIVAR_LIBDECOR_FUNCTIONS(F)      \
  F(libdecor_new)                           \
  F(libdecor_unref)                         \
  F(libdecor_dispatch)                      \
  F(libdecor_decorate)                      \
  F(libdecor_frame_unref)                   \
  F(libdecor_frame_set_title)               \
  F(libdecor_frame_set_app_id)              \
  F(libdecor_frame_unset_capabilities)      \
  F(libdecor_frame_set_min_content_size)    \
  F(libdecor_frame_set_max_content_size)    \
  F(libdecor_frame_map)                     \
  F(libdecor_frame_commit)                  \
  F(libdecor_state_new)                     \
  F(libdecor_state_free)                    \
  F(libdecor_configuration_get_window_state)

struct LibdecorLibrary {
#define TESSIVAR_LIBDECOR_POINTER(name) decltype(&::name) name = nullptr;
  TESSIVAR_LIBDECOR_FUNCTIONS(TESSIVAR_LIBDECOR_POINTER)
#undef TESSIVAR_LIBDECOR_POINTER
};

// Loads libdecor on the first call; null when it is not installed or lacks a function.
const LibdecorLibrary* load_libdecor();

}  // namespace tessivar::wayland
