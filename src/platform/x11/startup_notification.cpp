/*
 * Builds startup-notification messages and sends them. A remove message is quoted with escapes,
 * then cut with its closing NUL into 20-byte pieces. Each piece goes to the root window as an
 * 8-bit client message, the first one marked as the beginning.
 */
#include "platform/x11/startup_notification.h"

#include <algorithm>
#include <cstring>

namespace tessivar::x11 {

std::string startup_remove_message(std::string_view id) {
  // Within quotes only a quote and a backslash need a backslash before them.
  std::string message = "remove: ID=\"";
  for (const char c : id) {
    // For example, the id a"b becomes remove: ID="a\"b".
    if (c == '"' || c == '\\') message += '\\';
    message += c;
  }
  message += '"';
  return message;
}

std::vector<std::array<char, 20>> startup_message_pieces(std::string_view message) {
  std::vector<std::array<char, 20>> pieces;
  // The closing NUL travels too: it tells the receiver the message is whole.
  const std::size_t length = message.size() + 1;
  // A 20-byte message has length 21, so two pieces: the second holds only NULs. A 45-byte message
  // makes pieces at 0, 20 and 40.
  for (std::size_t at = 0; at < length; at += 20) {
    std::array<char, 20> piece{};
    // Past the end of the text, take is 0 and the piece stays all NULs.
    const std::size_t take = std::min<std::size_t>(20, message.size() > at ? message.size() - at : 0);
    std::memcpy(piece.data(), message.data() + at, take);
    pieces.push_back(piece);
  }
  return pieces;
}

void send_startup_message(Display* display, int screen, Window window, const XAtoms& atoms,
                          std::string_view message) {
  const Window root = RootWindow(display, screen);
  bool first = true;
  for (const std::array<char, 20>& piece : startup_message_pieces(message)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = first ? atoms.net_startup_info_begin : atoms.net_startup_info;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, piece.data(), piece.size());
    // Not propagated: only clients that selected property changes on the root receive it.
    XSendEvent(display, root, False, PropertyChangeMask, &event);
    first = false;
  }
  // The messages leave now rather than waiting for the next flush.
  XFlush(display);
}

}  // namespace tessivar::x11
