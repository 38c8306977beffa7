/*
 * Makes text fit for D-Bus strings and wraps libdbus's argument iterators, with every libdbus call
 * going through dbus(), so none of it may run before load_dbus_library() has succeeded. A
 * MessageWriter keeps a stack of iterators: the message's top level first, then each open
 * container after its parent. The first failed append or open sets ok_ false and turns every later
 * call into a no-op. A MessageReader walks one level of arguments, and enter() returns a second
 * reader for a container's contents while moving the first past it.
 */
#include "platform/atspi/dbus_message.h"

namespace tessivar::atspi {

// A well-formed sequence is copied whole; anything else costs exactly one byte and emits one
// kReplacement. So a four-byte sequence cut short at the end, F0 9F, yields two replacements, one
// per byte.
std::string bus_text(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The length a sequence that starts with this byte must have, and the lowest code point it
    // may carry (so that an overlong form is refused).
    std::size_t length = 0;
    char32_t lowest = 0;
    // A zero byte matches no branch and keeps length 0, so NUL is replaced like a stray
    // continuation byte or 0xC0, 0xC1 or 0xF5 and up.
    if (byte >= 0x01 && byte < 0x80) {
      length = 1;
    } else if (byte >= 0xC2 && byte < 0xE0) {
      length = 2, lowest = 0x80;
    } else if (byte >= 0xE0 && byte < 0xF0) {
      length = 3, lowest = 0x800;
    } else if (byte >= 0xF0 && byte < 0xF5) {
      length = 4, lowest = 0x10000;
    }
    // Tested before any following byte is read, so a sequence cut off by the end never reads past
    // it.
    bool valid = length > 0 && i + length <= text.size();
    // For C3 A9: 0xC3 & (0x3F >> 1) = 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xE9, at least
    // 0x80, so it is kept.
    char32_t code = length <= 1 ? byte : byte & (0x3F >> (length - 1));
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past 0x10FFFF such as F4
    // 90 80 80, and the surrogate range.
    valid = valid && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out.append(kReplacement);
      // Only the bad byte is skipped; the next is examined afresh, so a valid sequence right after
      // it survives.
      ++i;
    }
  }
  return out;
}

// This top-level iterator is never popped, which close() and the destructor rely on.
MessageWriter::MessageWriter(DBusMessage* message) {
  iters_.emplace_back();
  dbus().dbus_message_iter_init_append(message, &iters_.back());
}

MessageWriter::~MessageWriter() {
  // Only a writer that failed part-way leaves containers open; abandoning them frees their
  // memory.
  while (iters_.size() > 1) {
    dbus().dbus_message_iter_abandon_container_if_open(&iters_[iters_.size() - 2], &iters_.back());
    iters_.pop_back();
  }
}

MessageWriter& MessageWriter::basic(int type, const void* value) {
  // After a failure nothing more is appended, so the message holds only a prefix.
  if (ok_ && !dbus().dbus_message_iter_append_basic(&iters_.back(), type, value)) ok_ = false;
  return *this;
}

MessageWriter& MessageWriter::text(std::string_view value) {
  // chars points into valid, which lives until basic returns; libdbus takes a string through the
  // address of its pointer.
  const std::string valid = bus_text(value);
  const char* chars = valid.c_str();
  return basic(DBUS_TYPE_STRING, &chars);
}

MessageWriter& MessageWriter::object_path(const std::string& path) {
  const char* chars = path.c_str();
  return basic(DBUS_TYPE_OBJECT_PATH, &chars);
}

MessageWriter& MessageWriter::boolean(bool value) {
  const dbus_bool_t b = value ? TRUE : FALSE;
  return basic(DBUS_TYPE_BOOLEAN, &b);
}

MessageWriter& MessageWriter::int16(std::int16_t value) { return basic(DBUS_TYPE_INT16, &value); }
MessageWriter& MessageWriter::int32(std::int32_t value) { return basic(DBUS_TYPE_INT32, &value); }
MessageWriter& MessageWriter::uint32(std::uint32_t value) { return basic(DBUS_TYPE_UINT32, &value); }
MessageWriter& MessageWriter::real(double value) { return basic(DBUS_TYPE_DOUBLE, &value); }

MessageWriter& MessageWriter::object_ref(const std::string& bus_name, const std::string& path) {
  return open_struct().text(bus_name).object_path(path).close();
}

MessageWriter& MessageWriter::open(int type, const char* contents) {
  if (!ok_) return *this;
  // The child is opened where it will stay: libdbus's iterators are not to be moved.
  iters_.emplace_back();
  // The parent is the next-to-last iterator; on failure the unopened child is dropped, so the
  // stack holds only open containers.
  if (!dbus().dbus_message_iter_open_container(&iters_[iters_.size() - 2], type, contents,
                                               &iters_.back())) {
    iters_.pop_back();
    ok_ = false;
  }
  return *this;
}

MessageWriter& MessageWriter::open_array(const char* element_signature) {
  return open(DBUS_TYPE_ARRAY, element_signature);
}
MessageWriter& MessageWriter::open_struct() { return open(DBUS_TYPE_STRUCT, nullptr); }
MessageWriter& MessageWriter::open_dict_entry() { return open(DBUS_TYPE_DICT_ENTRY, nullptr); }
MessageWriter& MessageWriter::open_variant(const char* value_signature) {
  return open(DBUS_TYPE_VARIANT, value_signature);
}

MessageWriter& MessageWriter::close() {
  // Does nothing without an open container, and after a failure leaves the stack for the
  // destructor to abandon.
  if (!ok_ || iters_.size() < 2) return *this;
  if (!dbus().dbus_message_iter_close_container(&iters_[iters_.size() - 2], &iters_.back())) {
    ok_ = false;
  }
  iters_.pop_back();
  return *this;
}

MessageReader::MessageReader(DBusMessage* message) {
  // FALSE for a message without arguments; every read then returns nothing.
  valid_ = dbus().dbus_message_iter_init(message, &iter_) != FALSE;
}

int MessageReader::next_type() {
  return valid_ ? dbus().dbus_message_iter_get_arg_type(&iter_) : DBUS_TYPE_INVALID;
}

template <typename T>
std::optional<T> MessageReader::basic(int type) {
  // A mismatch neither reads nor advances, so another type may be tried on the same argument.
  if (next_type() != type) return std::nullopt;
  T value{};
  dbus().dbus_message_iter_get_basic(&iter_, &value);
  dbus().dbus_message_iter_next(&iter_);
  return value;
}

std::optional<std::string> MessageReader::text() {
  const int type = next_type();
  if (type != DBUS_TYPE_STRING && type != DBUS_TYPE_OBJECT_PATH) return std::nullopt;
  const char* chars = nullptr;
  dbus().dbus_message_iter_get_basic(&iter_, &chars);
  dbus().dbus_message_iter_next(&iter_);
  return std::string(chars != nullptr ? chars : "");
}

std::optional<bool> MessageReader::boolean() {
  const auto b = basic<dbus_bool_t>(DBUS_TYPE_BOOLEAN);
  if (!b) return std::nullopt;
  return *b != FALSE;
}

std::optional<std::int32_t> MessageReader::int32() { return basic<dbus_int32_t>(DBUS_TYPE_INT32); }
std::optional<std::uint32_t> MessageReader::uint32() {
  return basic<dbus_uint32_t>(DBUS_TYPE_UINT32);
}

std::optional<MessageReader> MessageReader::enter() {
  const int type = next_type();
  if (type != DBUS_TYPE_VARIANT && type != DBUS_TYPE_ARRAY && type != DBUS_TYPE_STRUCT &&
      type != DBUS_TYPE_DICT_ENTRY) {
    return std::nullopt;
  }
  MessageReader inside;
  // inside starts at the container's first element while the outer reader steps past the whole
  // container, whatever inside later reads.
  dbus().dbus_message_iter_recurse(&iter_, &inside.iter_);
  inside.valid_ = true;
  dbus().dbus_message_iter_next(&iter_);
  return inside;
}

}  // namespace tessivar::atspi
