// A screen reader's view of the start screen, from another process through MSAA alone: it finds
// the window titled "Tessivar 1.0 (BETA)", takes its client object (AccessibleObjectFromWindow,
// OBJID_CLIENT) and does one of:
//   tree                    prints every element, one a line (msaa_reading.h says what)
//   hits                    hit-tests each element that shows at its centre and corners
//   press NAME              does the default action of the element named NAME
//   focus-events NAME MS    prints the focus events of the program's process, until one names
//                           the element NAME or MS milliseconds pass (out of context)
//   after-close MS          holds the object until the window is gone (within MS milliseconds),
//                           then calls it and prints what each call returned
// Exits 0 when the command did what it says, 1 when what it read is wrong, 2 when it cannot ask.
// Run under Wine by tests/win32/wine_msaa_test.sh, which drives the program meanwhile; a line
// that the script waits for is printed before anything the script is to do.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "msaa_names.h"
#include "msaa_reading.h"

namespace {

using namespace tessivar::msaa_checks;

constexpr wchar_t kStartScreenTitle[] = L"Tessivar 1.0 (BETA)";

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Runs the thread's messages (the apartment's calls and the event hooks' callbacks) until `done`
// holds or `milliseconds` pass; says whether it held.
bool pump_until(const std::function<bool()>& done, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!done()) {
    const DWORD spent = GetTickCount() - start;
    if (spent >= milliseconds) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(milliseconds - spent, 50),
                              QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

bool contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
bool holds_whole(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
bool is_container(long role) {
  return role == ROLE_SYSTEM_PANE || role == ROLE_SYSTEM_GROUPING || role == ROLE_SYSTEM_CLIENT;
}

int print_tree(IAccessible& object, HWND window) {
  const std::vector<ReadElement> elements = read_all(object);
  if (elements.empty()) {
    say("the object has no elements");
    return 1;
  }
  say("child\trole\tstates\tclient x,y wxh\tname\tdescription\tvalue\tdefault action");
  bool failed = false;
  for (const ReadElement& e : elements) {
    say(element_line(e, window));
    failed = failed || !e.failure.empty();
  }
  return failed ? 1 : 0;
}

// Every element that shows is hit where it lies: at its centre and its corners, accHitTest gives
// the element itself, or something else that lies there (its location holds the point) and is
// not a container of the element (what a container holds lies in front of it); the window
// itself where the element is clipped. A container's border clips what it holds, so the
// container may answer within its border. Every element that shows must be hit at one point.
int check_hits(IAccessible& object, HWND window) {
  const std::vector<ReadElement> elements = read_all(object);
  RECT client{};
  GetClientRect(window, &client);
  constexpr int kBorder = 4;
  int checked = 0, wrong = 0;
  for (const ReadElement& e : elements) {
    if (e.child == CHILDID_SELF || is_container(e.role)) continue;
    if (e.state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) continue;
    ++checked;
    const RECT at = client_rect(e, window);
    const POINT points[] = {{(at.left + at.right) / 2, (at.top + at.bottom) / 2},
                            {at.left, at.top},
                            {at.right - 1, at.top},
                            {at.left, at.bottom - 1},
                            {at.right - 1, at.bottom - 1}};
    int on_itself = 0;
    for (const POINT& p : points) {
      if (!contains(client, p)) continue;
      POINT screen = p;
      ClientToScreen(window, &screen);
      VARIANT hit;
      VariantInit(&hit);
      const HRESULT result = object.accHitTest(screen.x, screen.y, &hit);
      char where[48];
      std::snprintf(where, sizeof where, "(%ld,%ld)", p.x, p.y);
      const std::string about =
          "child " + std::to_string(e.child) + " \"" + e.name + "\" at " + where;
      if (result != S_OK || hit.vt != VT_I4 || hit.lVal < 0 ||
          hit.lVal >= static_cast<long>(elements.size())) {
        say("WRONG " + about + ": accHitTest gave " + hresult_name(result) +
            " and a variant of type " + std::to_string(hit.vt));
        ++wrong;
        VariantClear(&hit);
        continue;
      }
      const ReadElement& h = elements[static_cast<std::size_t>(hit.lVal)];
      if (h.child == e.child) {
        ++on_itself;
        continue;
      }
      const RECT h_at = client_rect(h, window);
      const RECT inside_border{h_at.left + kBorder, h_at.top + kBorder, h_at.right - kBorder,
                               h_at.bottom - kBorder};
      const bool lies_there = contains(h_at, p);
      const bool container_in_front =
          h.child != CHILDID_SELF && holds_whole(h_at, at) && contains(inside_border, p);
      if (!lies_there || container_in_front) {
        say("WRONG " + about + ": hit child " + std::to_string(h.child) + " \"" + h.name + "\" (" +
            role_name(h.role) + ")" + (lies_there ? ", which holds it" : ", which lies elsewhere"));
        ++wrong;
      }
    }
    if (on_itself == 0) {
      say("WRONG child " + std::to_string(e.child) + " \"" + e.name +
          "\" shows, but no point of it is hit as it");
      ++wrong;
    }
  }
  say(std::to_string(checked) + " elements that show hit-tested, " + std::to_string(wrong) +
      " wrong answers");
  return wrong == 0 && checked > 0 ? 0 : 1;
}

long child_named(IAccessible& object, const std::string& name) {
  for (const ReadElement& e : read_all(object)) {
    if (e.child != CHILDID_SELF && e.name == name) return e.child;
  }
  return -1;
}

int press(IAccessible& object, const std::string& name) {
  const long child = child_named(object, name);
  if (child < 0) {
    say("no element is named \"" + name + "\"");
    return 1;
  }
  const HRESULT result = object.accDoDefaultAction(child_variant(child));
  say("accDoDefaultAction on child " + std::to_string(child) + " \"" + name +
      "\": " + hresult_name(result));
  return result == S_OK ? 0 : 1;
}

// What the focus hook reads; a hook's callback has no other way to its caller.
struct FocusWatch {
  std::string awaited;
  bool seen = false;
};
FocusWatch focus_watch;

void CALLBACK on_focus(HWINEVENTHOOK, DWORD, HWND window, LONG object_id, LONG child_id, DWORD,
                       DWORD) {
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  const HRESULT found = AccessibleObjectFromEvent(window, static_cast<DWORD>(object_id),
                                                  static_cast<DWORD>(child_id), &object, &child);
  if (FAILED(found) || !object) {
    say("focus event: object " + std::to_string(object_id) + " child " + std::to_string(child_id) +
        ", whose object cannot be had: " + hresult_name(found));
    return;
  }
  BSTR name = nullptr;
  const HRESULT named = object->get_accName(child, &name);
  const ReadElement read = read_element(*object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF);
  say("focus event: object " + std::to_string(object_id) + " child " + std::to_string(child_id) +
      " \"" + read.name + "\" (" + role_name(read.role) + ", " + state_names(read.state) +
      "), get_accName " + hresult_name(named));
  if (named == S_OK && read.name == focus_watch.awaited) focus_watch.seen = true;
  SysFreeString(name);
  VariantClear(&child);
  object->Release();
}

int watch_focus(HWND window, const std::string& awaited, DWORD milliseconds) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  focus_watch.awaited = awaited;
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr,
                                             on_focus, process, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) {
    say("SetWinEventHook failed: " + std::to_string(GetLastError()));
    return 2;
  }
  say("watching focus events of process " + std::to_string(process));
  const bool seen = pump_until([] { return focus_watch.seen; }, milliseconds);
  UnhookWinEvent(hook);
  if (!seen)
    say("no focus event named \"" + awaited + "\" within " + std::to_string(milliseconds) + " ms");
  return seen ? 0 : 1;
}

// Every call a screen reader might still make on an object whose window has gone.
int call_after_close(IAccessible& object, HWND window, DWORD milliseconds) {
  say("holding the object of the window");
  if (!pump_until([&] { return !IsWindow(window); }, milliseconds)) {
    say("the window was still there after " + std::to_string(milliseconds) + " ms");
    return 2;
  }
  const VARIANT self = child_variant(CHILDID_SELF);
  const VARIANT first = child_variant(1);
  const auto with_bstr = [](const std::function<HRESULT(BSTR*)>& call) {
    BSTR text = nullptr;
    const HRESULT result = call(&text);
    SysFreeString(text);
    return result;
  };
  const auto with_variant = [](const std::function<HRESULT(VARIANT*)>& call) {
    VARIANT out;
    VariantInit(&out);
    const HRESULT result = call(&out);
    VariantClear(&out);
    return result;
  };
  long n = 0;
  const struct {
    const char* call;
    std::function<HRESULT()> make;
  } calls[] = {
      // clang-format off
      {"get_accChildCount", [&] { return object.get_accChildCount(&n); }},
      {"get_accName(self)", [&] { return with_bstr([&](BSTR* o) { return object.get_accName(self, o); }); }},
      {"get_accName(1)", [&] { return with_bstr([&](BSTR* o) { return object.get_accName(first, o); }); }},
      {"get_accRole(1)", [&] { return with_variant([&](VARIANT* o) { return object.get_accRole(first, o); }); }},
      {"get_accState(1)", [&] { return with_variant([&](VARIANT* o) { return object.get_accState(first, o); }); }},
      {"accLocation(1)", [&] { long l, t, w, h; return object.accLocation(&l, &t, &w, &h, first); }},
      {"accHitTest", [&] { return with_variant([&](VARIANT* o) { return object.accHitTest(100, 100, o); }); }},
      {"get_accFocus", [&] { return with_variant([&](VARIANT* o) { return object.get_accFocus(o); }); }},
      {"accNavigate(next, 1)", [&] { return with_variant([&](VARIANT* o) { return object.accNavigate(NAVDIR_NEXT, first, o); }); }},
      {"accDoDefaultAction(1)", [&] { return object.accDoDefaultAction(first); }},
      {"get_accParent", [&] {
         IDispatch* parent = nullptr;
         const HRESULT result = object.get_accParent(&parent);
         if (parent) parent->Release();
         return result;
       }},
      // clang-format on
  };
  int succeeded = 0;
  for (const auto& [call, make] : calls) {
    const HRESULT result = make();
    say(std::string("after the window went: ") + call + " = " + hresult_name(result));
    if (SUCCEEDED(result)) ++succeeded;
  }
  return succeeded == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  const bool known = (command == "tree" && argc == 2) || (command == "hits" && argc == 2) ||
                     (command == "press" && argc == 3) ||
                     (command == "focus-events" && argc == 4) ||
                     (command == "after-close" && argc == 3);
  if (!known) {
    std::fprintf(stderr,
                 "usage: tessivar_msaa_client tree | hits | press NAME | focus-events NAME MS | "
                 "after-close MS\n");
    return 2;
  }
  if (FAILED(CoInitialize(nullptr))) {
    say("COM could not be entered");
    return 2;
  }
  HWND window = nullptr;
  pump_until([&] { return (window = FindWindowW(nullptr, kStartScreenTitle)) != nullptr; }, 10000);
  if (!window) {
    say("no window is titled \"Tessivar 1.0 (BETA)\"");
    return 2;
  }
  IAccessible* object = nullptr;
  const HRESULT got = AccessibleObjectFromWindow(
      window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object));
  if (FAILED(got) || !object) {
    say("AccessibleObjectFromWindow: " + hresult_name(got));
    return 2;
  }
  int status = 2;
  if (command == "tree") status = print_tree(*object, window);
  if (command == "hits") status = check_hits(*object, window);
  if (command == "press") status = press(*object, argv[2]);
  if (command == "focus-events")
    status = watch_focus(window, argv[2], std::strtoul(argv[3], nullptr, 10));
  if (command == "after-close")
    status = call_after_close(*object, window, std::strtoul(argv[2], nullptr, 10));
  object->Release();
  CoUninitialize();
  return status;
}
