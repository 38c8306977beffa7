/*
 * Reads keys through Xlib. The input method opens on the first key press, trying the user's method
 * before Xlib's built-in one. Each registered window gets its own input context, made at that
 * point or when the window is added later. Focus is passed to the window's context and remembered,
 * so a context made afterwards starts focused. A lookup fills the modifier flags and one keysym
 * per level, then the printed text: through the context when there is one, otherwise through
 * XLookupString converted to UTF-8.
 */
#include "platform/x11/input_method.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cwchar>

#include "platform/linux/fonts/utf8.h"

namespace tessivar::x11 {
namespace {

XIM open_input_method(Display* display) {
  // The user's input method first (XMODIFIERS, as desktops set it); if that is not running,
  // Xlib's built-in one, which still composes dead keys by the locale's compose table.
  if (XSetLocaleModifiers("") != nullptr) {
    if (XIM method = XOpenIM(display, nullptr, nullptr, nullptr)) return method;
  }
  if (XSetLocaleModifiers("@im=none") != nullptr) {
    return XOpenIM(display, nullptr, nullptr, nullptr);
  }
  // Null when neither method opens; keys are then read without any context.
  return nullptr;
}

// XLookupString writes the locale's encoding; the engine reads UTF-8.
std::string utf8_from_locale(const char* bytes, int length) {
  std::string text;
  std::mbstate_t state{};
  const char* at = bytes;
  const char* end = bytes + length;
  while (at < end) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, at, static_cast<std::size_t>(end - at), &state);
    // mbrtowc returns 0 for a NUL byte and (size_t)-1 or -2 for an invalid or incomplete sequence;
    // both of those exceed any remaining count, so this one test stops at all three and drops the
    // remaining bytes.
    if (used == 0 || used > static_cast<std::size_t>(end - at)) break;  // invalid or cut short
    at += used;
    fonts::append_utf8(text, static_cast<char32_t>(wide));
  }
  return text;
}

}  // namespace

InputMethod::InputMethod(Display* display) : display_(display) {
  // Zero when no modifier carries the level-3 shift, and then keys_of never reports AltGr.
  alt_graph_mask_ = XkbKeysymToModifiers(display, XK_ISO_Level3_Shift);
}

InputMethod::~InputMethod() {
  // Contexts belong to the method, so they go before it is closed.
  for (const auto& [window, context] : contexts_) XDestroyIC(context);
  if (method_ != nullptr) XCloseIM(method_);
}

void InputMethod::open_for_key_press() {
  // Only the first call tries: a failed open is not retried, and no window ever gets a context.
  if (opened_) return;
  opened_ = true;
  method_ = open_input_method(display_);
  if (method_ == nullptr) return;
  // Windows added before the method opened get their contexts now.
  for (const Window window : windows_) make_context(window);
}

void InputMethod::add_window(Window window) {
  windows_.insert(window);
  // Before the first key press the window is only recorded.
  if (method_ != nullptr) make_context(window);
}

void InputMethod::make_context(Window window) {
  XIC context = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                          XNClientWindow, window, XNFocusWindow, window, nullptr);
  if (context == nullptr) return;
  contexts_[window] = context;
  long events = 0;
  // XGetICValues returns null on success and otherwise names the failing argument; on failure no
  // events are added.
  if (XGetICValues(context, XNFilterEvents, &events, nullptr) != nullptr) events = 0;
  XWindowAttributes attributes;
  if (events != 0 && XGetWindowAttributes(display_, window, &attributes)) {
    // The method's events are added to the window's own mask rather than replacing it.
    XSelectInput(display_, window, attributes.your_event_mask | events);
  }
  // A window that gained focus before its context existed gets context focus here.
  if (window == focused_) XSetICFocus(context);
}

void InputMethod::remove_window(Window window) {
  windows_.erase(window);
  if (focused_ == window) focused_ = None;
  const auto it = contexts_.find(window);
  if (it == contexts_.end()) return;
  XDestroyIC(it->second);
  contexts_.erase(it);
}

XIC InputMethod::context_of(Window window) const {
  const auto it = contexts_.find(window);
  return it == contexts_.end() ? nullptr : it->second;
}

void InputMethod::focus_in(Window window) {
  focused_ = window;
  if (XIC context = context_of(window)) XSetICFocus(context);
}

void InputMethod::focus_out(Window window) {
  // A FocusOut for a window other than the focused one leaves focused_ as it is.
  if (focused_ == window) focused_ = None;
  if (XIC context = context_of(window)) XUnsetICFocus(context);
}

platform::KeyLookup InputMethod::keys_of(const XKeyEvent& event) const {
  platform::KeyLookup lookup;
  lookup.shift = (event.state & ShiftMask) != 0;
  lookup.control = (event.state & ControlMask) != 0;
  lookup.alt = (event.state & Mod1Mask) != 0;
  lookup.alt_graph = alt_graph_mask_ != 0 && (event.state & alt_graph_mask_) != 0;
  // The input method hands the character it composed after a dead key in an event of its own,
  // with no key behind it.
  lookup.composed = event.keycode == 0;
  if (lookup.composed) return lookup;
  const int group = XkbGroupForCoreState(event.state);
  // Fills every level of the key in the event's group, for example the unshifted and shifted
  // keysyms.
  for (std::size_t level = 0; level < lookup.level_keysyms.size(); ++level) {
    lookup.level_keysyms[level] = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(event.keycode),
                                                     group, static_cast<int>(level));
  }
  return lookup;
}

platform::KeyLookup InputMethod::lookup(XKeyEvent& event) const {
  platform::KeyLookup lookup = keys_of(event);
  // What the layout prints with Ctrl and Alt up: the engine's rule decides what they make of it.
  XKeyEvent plain = event;
  // So Ctrl+A yields the text "a" rather than a control character.
  plain.state &= ~static_cast<unsigned>(ControlMask | Mod1Mask);
  char bytes[64];
  KeySym keysym = NoSymbol;
  if (XIC context = context_of(event.window)) {
    Status status = 0;
    const int length = Xutf8LookupString(context, &plain, bytes, sizeof bytes, &keysym, &status);
    // Other statuses, including a result too long for the buffer, leave the text empty.
    if ((status == XLookupChars || status == XLookupBoth) && length > 0) {
      lookup.text.assign(bytes, static_cast<std::size_t>(length));
    }
  } else {
    // No context: the method never opened, or its context could not be made.
    const int length = XLookupString(&plain, bytes, sizeof bytes, &keysym, nullptr);
    lookup.text = utf8_from_locale(bytes, length);
  }
  lookup.keysym = keysym;
  return lookup;
}

platform::KeyLookup InputMethod::lookup_release(XKeyEvent& event) const {
  platform::KeyLookup lookup = keys_of(event);
  KeySym keysym = NoSymbol;
  char unused[8];
  // Called only for the keysym; the event's real state is kept here, unlike in lookup.
  XLookupString(&event, unused, sizeof unused, &keysym, nullptr);
  lookup.keysym = keysym;
  return lookup;
}

}  // namespace tessivar::x11
