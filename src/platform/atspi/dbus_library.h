// libdbus-1, loaded when the program first needs a bus and not before. Linked into the program,
// it would bring libsystemd and its compression and cryptography libraries into every start, about
// a megabyte, for the many users who never run a screen reader; loaded here, a user pays for it
// only in a session that has a bus to ask. The declarations come from libdbus-1-dev's header;
// every call goes through this table.
#pragma once

#include <dbus/dbus.h>

namespace tessivar::atspi {

// The functions the program calls, each under its own name.
#define TESSIVAR_DBUS_FUNCTIONS(F)            \
  F(dbus_error_init)                          \
  F(dbus_error_free)                          \
  F(dbus_error_is_set)                        \
  F(dbus_connection_open_private)             \
  F(dbus_connection_close)                    \
  F(dbus_connection_unref)                    \
  F(dbus_connection_set_exit_on_disconnect)   \
  F(dbus_connection_set_watch_functions)      \
  F(dbus_connection_set_timeout_functions)    \
  F(dbus_connection_add_filter)               \
  F(dbus_connection_send)                     \
  F(dbus_connection_send_with_reply)          \
  F(dbus_connection_dispatch)                 \
  F(dbus_connection_get_dispatch_status)      \
  F(dbus_connection_get_is_connected)         \
  F(dbus_pending_call_set_notify)             \
  F(dbus_pending_call_steal_reply)            \
  F(dbus_pending_call_cancel)                 \
  F(dbus_pending_call_unref)                  \
  F(dbus_watch_get_unix_fd)                   \
  F(dbus_watch_get_flags)                     \
  F(dbus_watch_get_enabled)                   \
  F(dbus_watch_handle)                        \
  F(dbus_timeout_get_interval)                \
  F(dbus_timeout_get_enabled)                 \
  F(dbus_timeout_handle)                      \
  F(dbus_bus_set_unique_name)                 \
  F(dbus_message_new_method_call)             \
  F(dbus_message_new_method_return)           \
  F(dbus_message_new_error)                   \
  F(dbus_message_new_signal)                  \
  F(dbus_message_unref)                       \
  F(dbus_message_get_type)                    \
  F(dbus_message_get_path)                    \
  F(dbus_message_get_interface)               \
  F(dbus_message_get_member)                  \
  F(dbus_message_get_signature)               \
  F(dbus_message_get_sender)                  \
  F(dbus_message_get_no_reply)                \
  F(dbus_message_get_error_name)              \
  F(dbus_message_set_no_reply)                \
  F(dbus_message_iter_init)                   \
  F(dbus_message_iter_init_append)            \
  F(dbus_message_iter_append_basic)           \
  F(dbus_message_iter_open_container)         \
  F(dbus_message_iter_close_container)        \
  F(dbus_message_iter_abandon_container_if_open) \
  F(dbus_message_iter_get_arg_type)           \
  F(dbus_message_iter_get_basic)              \
  F(dbus_message_iter_next)                   \
  F(dbus_message_iter_recurse)                \
  F(dbus_validate_path)                       \
  F(dbus_validate_bus_name)

struct DBusLibrary {
#define TESSIVAR_DBUS_POINTER(name) decltype(&::name) name = nullptr;
  TESSIVAR_DBUS_FUNCTIONS(TESSIVAR_DBUS_POINTER)
#undef TESSIVAR_DBUS_POINTER
};

// Loads libdbus-1 on the first call; null when it cannot be had (not installed, or a function
// missing), and the program then goes on without a bus.
const DBusLibrary* load_dbus_library();

// The loaded library, for code that runs only once load_dbus_library() has succeeded.
const DBusLibrary& dbus();

}  // namespace tessivar::atspi
