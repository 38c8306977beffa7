/*
 * Converts text between UTF-8 and UTF-16 through the Win32 calls, each in two passes: the first,
 * with no buffer, asks for the length, and the second fills a string of exactly that length.
 */
#include "platform/win32/utf16.h"

#include <climits>

#include "platform/win32/windows_headers.h"

namespace tessivar::win32 {

std::wstring to_utf16(std::string_view utf8) {
  // The Win32 calls take an int length, so longer input, like empty input or a failed measure,
  // gives an empty string.
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (needed <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string to_utf8(std::wstring_view utf16) {
  if (utf16.empty() || utf16.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf16.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return {};
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), needed, nullptr, nullptr);
  return narrow;
}

}  // namespace tessivar::win32
