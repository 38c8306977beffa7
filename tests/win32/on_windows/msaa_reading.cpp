/*
 * Reads what a screen reader would read from one IAccessible and formats it for the checks.
 * read_all asks for the child count and reads ids 0 through that count, 0 being the object itself,
 * so a child id from accHitTest indexes the returned vector directly. read_element makes every
 * getter call on one id, keeping the first failure in the element, whichever of the role, state,
 * location or text calls it comes from. client_rect moves a screen location into the window's
 * client coordinates, which element_line prints with the rest as one tab-separated row.
 */
#include "msaa_reading.h"

#include <cstdio>

#include "msaa_names.h"

namespace tessivar::msaa_checks {
namespace {

// Two passes: with no buffer the first call returns the byte count, the second fills exactly that
// much; with an explicit length no terminator is counted, so the string has no trailing NUL.
std::string utf8(const wchar_t* text, UINT length) {
  if (!text || length == 0) return {};
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), size, nullptr,
                      nullptr);
  return out;
}

// Calls a text getter; the text goes to `out`, a failure to `failure` (the first one is kept).
template <typename Getter>
void read_text(const char* what, Getter&& getter, std::string& out, std::string& failure) {
  // Null at the start keeps the final SysFreeString harmless when the getter fails without setting
  // the text.
  BSTR text = nullptr;
  const HRESULT result = getter(&text);
  if (result == S_OK && text) out = utf8(text, SysStringLen(text));
  // A missing value or default action is no failure: only some elements have one.
  const bool absent = result == S_FALSE || result == DISP_E_MEMBERNOTFOUND;
  // Any result other than S_OK counts, S_FALSE and DISP_E_MEMBERNOTFOUND aside, yet only the first
  // failure in the element is kept.
  if (result != S_OK && !absent && failure.empty()) {
    failure = std::string(what) + ": " + hresult_name(result);
  }
  SysFreeString(text);
}

}  // namespace

VARIANT child_variant(long child) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = child;
  return v;
}

ReadElement read_element(IAccessible& object, long child) {
  ReadElement e;
  e.child = child;
  const VARIANT id = child_variant(child);
  const auto note = [&](const char* what, HRESULT result) {
    // Only FAILED results count here, so an S_FALSE from the role, state or location call goes
    // unrecorded, unlike a text getter's.
    if (FAILED(result) && e.failure.empty())
      e.failure = std::string(what) + ": " + hresult_name(result);
  };
  VARIANT v;
  VariantInit(&v);
  note("get_accRole", object.get_accRole(id, &v));
  // A role or state that comes back as another variant type, such as a string, leaves the
  // element's default value in place.
  if (v.vt == VT_I4) e.role = v.lVal;
  VariantClear(&v);
  note("get_accState", object.get_accState(id, &v));
  if (v.vt == VT_I4) e.state = v.lVal;
  VariantClear(&v);
  long left = 0, top = 0, width = 0, height = 0;
  note("accLocation", object.accLocation(&left, &top, &width, &height, id));
  // accLocation gives a width and height, turned into right and bottom edges: left 10 and width 30
  // give right 40.
  e.screen = {left, top, left + width, top + height};
  read_text(
      "get_accName", [&](BSTR* out) { return object.get_accName(id, out); }, e.name, e.failure);
  read_text(
      "get_accDescription", [&](BSTR* out) { return object.get_accDescription(id, out); },
      e.description, e.failure);
  read_text(
      "get_accValue", [&](BSTR* out) { return object.get_accValue(id, out); }, e.value, e.failure);
  read_text(
      "get_accDefaultAction", [&](BSTR* out) { return object.get_accDefaultAction(id, out); },
      e.action, e.failure);
  return e;
}

std::vector<ReadElement> read_all(IAccessible& object) {
  long count = 0;
  std::vector<ReadElement> elements;
  // A failed count yields no elements at all, which print_tree reports as an object with no
  // elements.
  if (FAILED(object.get_accChildCount(&count))) return elements;
  // The bound includes count itself: with 3 children, ids 0 through 3 are read, four elements in
  // all.
  for (long child = 0; child <= count; ++child) elements.push_back(read_element(object, child));
  return elements;
}

// Only the top-left corner is converted and the size kept: screen 110,220 to 150,260 with the
// client origin at 100,200 gives 10,20 to 50,60.
RECT client_rect(const ReadElement& element, HWND window) {
  POINT corner{element.screen.left, element.screen.top};
  ScreenToClient(window, &corner);
  return {corner.x, corner.y, corner.x + (element.screen.right - element.screen.left),
          corner.y + (element.screen.bottom - element.screen.top)};
}

// The location prints as "x,y wxh" in client coordinates, and a failure adds one column after the
// default action.
std::string element_line(const ReadElement& e, HWND window) {
  const RECT at = client_rect(e, window);
  char place[64];
  std::snprintf(place, sizeof place, "%ld,%ld %ldx%ld", at.left, at.top, at.right - at.left,
                at.bottom - at.top);
  std::string line = std::to_string(e.child) + "\t" + role_name(e.role) + "\t" +
                     state_names(e.state) + "\t" + place + "\t\"" + e.name + "\"\t\"" +
                     e.description + "\"\t" + e.value + "\t" + e.action;
  if (!e.failure.empty()) line += "\tFAILED " + e.failure;
  return line;
}

}  // namespace tessivar::msaa_checks
