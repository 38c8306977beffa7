/*
 * Turns MSAA numbers into words by searching three constant tables of value and name pairs in
 * order. role_name and hresult_name return the name of the first entry equal to the number,
 * falling back to the number in hex; hresult_name adds that hex after the name too. state_names
 * instead tests every flag in the state table, joins the names of those set with '+', and prints
 * any bits left without a name in hex. All hex goes through one helper, so every number prints in
 * the same "0x" and eight-digit form.
 */
#include "msaa_names.h"

#include <cstdio>
#include <iterator>

// After windows.h: the accessibility constants, which WIN32_LEAN_AND_MEAN leaves out.
#include <ole2.h>
#include <oleacc.h>

namespace tessivar::msaa_checks {
namespace {

// One table entry; since every search stops at the first equal value, an entry repeated later in a
// table would never be printed.
template <typename Number>
struct Named {
  Number value;
  const char* name;
};

// clang-format off
constexpr Named<long> kRoles[] = {
  {ROLE_SYSTEM_TITLEBAR,    "titlebar"},    {ROLE_SYSTEM_MENUBAR,    "menubar"},
  {ROLE_SYSTEM_SCROLLBAR,   "scrollbar"},   {ROLE_SYSTEM_WINDOW,     "window"},
  {ROLE_SYSTEM_CLIENT,      "client"},      {ROLE_SYSTEM_DIALOG,     "dialog"},
  {ROLE_SYSTEM_GROUPING,    "grouping"},    {ROLE_SYSTEM_PANE,       "pane"},
  {ROLE_SYSTEM_GRAPHIC,     "graphic"},     {ROLE_SYSTEM_STATICTEXT, "statictext"},
  {ROLE_SYSTEM_TEXT,        "text"},        {ROLE_SYSTEM_PUSHBUTTON, "pushbutton"},
  {ROLE_SYSTEM_LINK,        "link"},        {ROLE_SYSTEM_LIST,       "list"},
  {ROLE_SYSTEM_LISTITEM,    "listitem"},    {ROLE_SYSTEM_CLOCK,      "clock"},
};

// The order here is the order of names in state_names' output: a state with both
// STATE_SYSTEM_FOCUSABLE and STATE_SYSTEM_OFFSCREEN prints "offscreen+focusable".
constexpr Named<long> kStates[] = {
  {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_SELECTED,  "selected"},
  {STATE_SYSTEM_FOCUSED,     "focused"},     {STATE_SYSTEM_PRESSED,   "pressed"},
  {STATE_SYSTEM_CHECKED,     "checked"},     {STATE_SYSTEM_READONLY,  "readonly"},
  {STATE_SYSTEM_HOTTRACKED,  "hottracked"},  {STATE_SYSTEM_DEFAULT,   "default"},
  {STATE_SYSTEM_INVISIBLE,   "invisible"},   {STATE_SYSTEM_OFFSCREEN, "offscreen"},
  {STATE_SYSTEM_FOCUSABLE,   "focusable"},   {STATE_SYSTEM_SELECTABLE, "selectable"},
  {STATE_SYSTEM_LINKED,      "linked"},      {STATE_SYSTEM_PROTECTED, "protected"},
};

// The Win32 RPC codes are wrapped by HRESULT_FROM_WIN32, so they compare equal to the HRESULT form
// a failed call returns rather than to the bare error number.
constexpr Named<HRESULT> kResults[] = {
  {S_OK,                   "S_OK"},                  {S_FALSE,              "S_FALSE"},
  {E_INVALIDARG,           "E_INVALIDARG"},          {E_POINTER,            "E_POINTER"},
  {E_FAIL,                 "E_FAIL"},                {E_NOTIMPL,            "E_NOTIMPL"},
  {E_NOINTERFACE,          "E_NOINTERFACE"},         {E_OUTOFMEMORY,        "E_OUTOFMEMORY"},
  {E_UNEXPECTED,           "E_UNEXPECTED"},          {E_ACCESSDENIED,       "E_ACCESSDENIED"},
  {DISP_E_MEMBERNOTFOUND,  "DISP_E_MEMBERNOTFOUND"}, {RPC_E_DISCONNECTED,   "RPC_E_DISCONNECTED"},
  {CO_E_OBJNOTCONNECTED,   "CO_E_OBJNOTCONNECTED"},  {RPC_E_SERVER_DIED,    "RPC_E_SERVER_DIED"},
  {RPC_E_SERVER_DIED_DNE,  "RPC_E_SERVER_DIED_DNE"}, {RPC_E_CALL_REJECTED,  "RPC_E_CALL_REJECTED"},
  {RPC_E_WRONG_THREAD,     "RPC_E_WRONG_THREAD"},
  {RPC_E_CANTCALLOUT_ININPUTSYNCCALL,            "RPC_E_CANTCALLOUT_ININPUTSYNCCALL"},
  {HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), "RPC_S_SERVER_UNAVAILABLE"},
  {HRESULT_FROM_WIN32(RPC_S_CALL_FAILED),        "RPC_S_CALL_FAILED"},
};
// clang-format on

std::string hex(unsigned long value) {
  char text[16];
  // "0x" plus eight digits plus the terminator is 11 characters, within the buffer; a negative
  // HRESULT cast to unsigned prints as its 32-bit pattern, e.g. E_FAIL as 0x80004005.
  std::snprintf(text, sizeof text, "0x%08lx", value);
  return text;
}

}  // namespace

std::string role_name(long role) {
  for (const auto& [value, name] : kRoles) {
    if (value == role) return name;
  }
  // A role missing from the table is still printed, as "role " and its hex, so output never hides
  // an unexpected role.
  return "role " + hex(static_cast<unsigned long>(role));
}

std::string state_names(long state) {
  std::string names;
  // Starts with every bit and loses each named flag, so what remains after the loop is exactly the
  // bits no entry names.
  long unnamed = state;
  for (const auto& [flag, name] : kStates) {
    if (!(state & flag)) continue;
    if (!names.empty()) names += '+';
    names += name;
    unnamed &= ~flag;
  }
  if (unnamed != 0) names += (names.empty() ? "" : "+") + hex(static_cast<unsigned long>(unnamed));
  // A state of zero leaves names empty and prints "normal" rather than an empty column.
  return names.empty() ? "normal" : names;
}

std::string hresult_name(HRESULT result) {
  const std::string number = hex(static_cast<unsigned long>(result));
  for (const auto& [value, name] : kResults) {
    if (value == result) return std::string(name) + " (" + number + ")";
  }
  return number;
}

}  // namespace tessivar::msaa_checks
