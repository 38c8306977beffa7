// D-Bus messages as the adapter writes and reads them: owned, written by a writer that keeps its
// open containers, read by a reader that takes exactly what the message's signature promised.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/atspi/dbus_library.h"

namespace tessivar::atspi {

struct MessageRelease {
  void operator()(DBusMessage* message) const { dbus().dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageRelease>;

// Text D-Bus will carry: valid UTF-8 (a byte that is not is replaced by U+FFFD; a label's text
// comes from the locale's own encoding, which need not be UTF-8) and no NUL.
std::string bus_text(std::string_view text);

// Appends to a message, containers included. Running out of memory makes every later call do
// nothing and ok() false; the message is then not to be sent.
class MessageWriter {
 public:
  explicit MessageWriter(DBusMessage* message);
  ~MessageWriter();
  MessageWriter(const MessageWriter&) = delete;
  MessageWriter& operator=(const MessageWriter&) = delete;

  MessageWriter& text(std::string_view value);  // 's', made valid first
  MessageWriter& object_path(const std::string& path);
  MessageWriter& boolean(bool value);
  MessageWriter& int16(std::int16_t value);
  MessageWriter& int32(std::int32_t value);
  MessageWriter& uint32(std::uint32_t value);
  MessageWriter& real(double value);
  // (so): a bus name and an object path, as AT-SPI names every object.
  MessageWriter& object_ref(const std::string& bus_name, const std::string& path);

  // `contents` is the signature of an array's element or of a variant's value; structs and dict
  // entries take none. Each open is matched by a close.
  MessageWriter& open_array(const char* element_signature);
  MessageWriter& open_struct();
  MessageWriter& open_dict_entry();
  MessageWriter& open_variant(const char* value_signature);
  MessageWriter& close();

  bool ok() const { return ok_; }

 private:
  MessageWriter& open(int type, const char* contents);
  MessageWriter& basic(int type, const void* value);

  // A deque: an iterator stays where libdbus made it while its children are written.
  std::deque<DBusMessageIter> iters_;
  bool ok_ = true;
};

// Reads a message's arguments in order. Each read returns nothing when the next argument is not
// of that type; a caller that has checked the signature first always gets its value.
class MessageReader {
 public:
  explicit MessageReader(DBusMessage* message);

  std::optional<std::string> text();  // 's' or 'o'
  std::optional<bool> boolean();
  std::optional<std::int32_t> int32();
  std::optional<std::uint32_t> uint32();
  // Steps into a variant, array or struct: the reader then reads its contents.
  std::optional<MessageReader> enter();
  // The type of the next argument (DBUS_TYPE_INVALID at the end).
  int next_type();

 private:
  MessageReader() = default;
  template <typename T>
  std::optional<T> basic(int type);

  DBusMessageIter iter_{};
  bool valid_ = false;
};

}  // namespace tessivar::atspi
