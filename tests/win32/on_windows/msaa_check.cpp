// The windows' MSAA object against what a careless or hostile assistive technology passes it, in
// process (across processes COM's proxies turn a null out-pointer away before it reaches the
// object): every method with a child id out of range or of the wrong type, with null
// out-pointers, and all of it again once the object is disconnected. Each call must return
// MSAA's code for the case, leave every out-parameter empty when it fails, and never crash. The
// object serves a small fixed tree over a real hidden window. Run under Wine by
// tests/win32/wine_msaa_check_test.sh; prints a line for every call that answers otherwise, and
// ends with status 1 when any does.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "msaa_names.h"
#include "platform/win32/accessible_window.h"
#include "platform/win32/msaa_mapping.h"

namespace {

namespace ui = tessivar::ui;
using tessivar::msaa_checks::hresult_name;
using tessivar::win32::AccessibleWindow;

// This is the only handle FixedSource answers; any other window gets no tree and no hit.
constexpr ui::WindowHandle kWindow = 7;

// Window, a pane holding a tile, a tile scrolled out of sight, a label, and a horizontal scroll
// bar a quarter of the way along.
ui::AccessibleTree fixed_tree() {
  // Node ids are their indices in tree.nodes: 0 the window, 1 the pane, 2 Calc, 3 Update, 4 the
  // label, 5 the scroll bar. The object therefore has five children.
  ui::AccessibleTree tree;
  const auto add = [&](ui::ElementId parent, ui::AccessibleRole role, std::string name,
                       ui::Rect bounds, bool showing) -> ui::AccessibleNode& {
    ui::AccessibleNode& node = tree.nodes.emplace_back();
    node.id = static_cast<ui::ElementId>(tree.nodes.size() - 1);
    node.parent = parent;
    node.role = role;
    node.name = std::move(name);
    node.bounds = bounds;
    node.states.showing = showing;
    // The root is passed as its own parent, so this test keeps it out of its own children list.
    if (node.id != parent) tree.nodes[parent].children.push_back(node.id);
    return node;
  };
  add(0, ui::AccessibleRole::Frame, "Check", {0, 0, 300, 200}, true);
  add(0, ui::AccessibleRole::Pane, "", {10, 10, 200, 150}, true);
  // Calc must be filled in before the next add, because emplace_back may reallocate tree.nodes and
  // leave this reference dangling.
  ui::AccessibleNode& calc = add(1, ui::AccessibleRole::PushButton, "Calc", {20, 20, 50, 50}, true);
  calc.description = R"(C:\WINDOWS\system32\calc.exe )";
  calc.pressable = calc.states.focusable = true;
  // Update starts at x 250, past the pane's right edge at 210, and is marked not showing.
  add(1, ui::AccessibleRole::PushButton, "Update", {250, 20, 50, 50}, false).pressable = true;
  add(1, ui::AccessibleRole::StaticText, "12:00", {20, 100, 80, 20}, true);
  ui::AccessibleNode& across = add(0, ui::AccessibleRole::ScrollBar, "", {10, 170, 200, 10}, true);
  // 750 of 0 to 3000 is a quarter, which the object must read out as "25".
  across.range = ui::AccessibleRange{.value = 750, .minimum = 0, .maximum = 3000};
  across.horizontal = true;
  return tree;
}

class FixedSource final : public ui::AccessibilitySource {
 public:
  std::optional<ui::AccessibleTree> accessible_tree(ui::WindowHandle window) override {
    // Every query is counted, so the check can show that a disconnected object asks nothing more.
    ++asked;
    if (window != kWindow) return std::nullopt;
    return tree;
  }
  std::optional<ui::ElementId> accessible_at(ui::WindowHandle window, ui::Point client) override {
    ++asked;
    if (window != kWindow) return std::nullopt;
    // Ids are walked from the last down to 1, so a later node wins where bounds overlap, as Calc
    // does over its pane. A point in no child falls back to the window element.
    for (auto id = static_cast<ui::ElementId>(tree.nodes.size()); id-- > 1;) {
      if (tree.nodes[id].bounds.contains(client)) return id;
    }
    return ui::kWindowElement;
  }
  std::string application_name() const override { return "Check"; }
  ui::AccessibleTree tree = fixed_tree();
  int asked = 0;
};

// Out-parameters start as garbage a careless object would hand back unchanged; a failing call
// must leave each one it was given empty.
const BSTR kGarbageText = reinterpret_cast<BSTR>(static_cast<std::uintptr_t>(0x5eed));
constexpr long kGarbageNumber = 0x5eed;

struct Outcome {
  HRESULT result = E_FAIL;
  bool outs_empty = true;  // every out-parameter given is null, VT_EMPTY or 0
};

// The call gets either a null pointer or the address of the garbage BSTR. Only a text the call put
// in its place is freed, because the garbage value is no allocation.
Outcome text_call(bool null_out, const std::function<HRESULT(BSTR*)>& call) {
  BSTR text = kGarbageText;
  Outcome o{call(null_out ? nullptr : &text)};
  o.outs_empty = null_out || text == nullptr;
  if (text != kGarbageText) SysFreeString(text);
  return o;
}
Outcome variant_call(bool null_out, const std::function<HRESULT(VARIANT*)>& call) {
  VARIANT v;
  VariantInit(&v);
  // A VT_I4 holds no resource, so the VariantClear below is harmless whether or not the call
  // overwrote it.
  v.vt = VT_I4;
  v.lVal = kGarbageNumber;
  Outcome o{call(null_out ? nullptr : &v)};
  o.outs_empty = null_out || v.vt == VT_EMPTY;
  VariantClear(&v);
  return o;
}

// One IAccessible method: whether it takes a child id and has out-parameters, what it returns for
// child 2 ("Calc", a pressable tile), and how to call it with a child id and with or without its
// out-parameters.
struct Method {
  const char* name;
  bool takes_child;
  bool has_out;
  HRESULT for_calc;
  // for_calc is the code expected when asking about child 2. The same callable is reused with null
  // out-pointers and with bad child ids.
  std::function<Outcome(IAccessible&, const VARIANT& child, bool null_out)> call;
};

std::vector<Method> methods() {
  using A = IAccessible;
  using V = const VARIANT&;
  // clang-format off
  return {
      {"get_accName", true, true, S_OK, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accName(c, o); }); }},
      {"get_accDescription", true, true, S_OK, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accDescription(c, o); }); }},
      {"get_accValue", true, true, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accValue(c, o); }); }},
      {"get_accHelp", true, true, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accHelp(c, o); }); }},
      {"get_accKeyboardShortcut", true, true, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accKeyboardShortcut(c, o); }); }},
      {"get_accDefaultAction", true, true, S_OK, [](A& a, V c, bool n) { return text_call(n, [&](BSTR* o) { return a.get_accDefaultAction(c, o); }); }},
      {"get_accRole", true, true, S_OK, [](A& a, V c, bool n) { return variant_call(n, [&](VARIANT* o) { return a.get_accRole(c, o); }); }},
      {"get_accState", true, true, S_OK, [](A& a, V c, bool n) { return variant_call(n, [&](VARIANT* o) { return a.get_accState(c, o); }); }},
      {"accNavigate(next)", true, true, S_OK, [](A& a, V c, bool n) { return variant_call(n, [&](VARIANT* o) { return a.accNavigate(NAVDIR_NEXT, c, o); }); }},
      {"get_accHelpTopic", true, true, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool n) {
         long topic = kGarbageNumber;
         // With null_out both the file and the topic pointers are null; otherwise both must come
         // back empty when the call fails.
         Outcome o = text_call(n, [&](BSTR* file) { return a.get_accHelpTopic(file, c, n ? nullptr : &topic); });
         o.outs_empty = o.outs_empty && (n || topic == 0);
         return o;
       }},
      {"get_accChild", true, true, S_FALSE, [](A& a, V c, bool n) {
         IDispatch* child = reinterpret_cast<IDispatch*>(static_cast<std::uintptr_t>(kGarbageNumber));
         Outcome o{a.get_accChild(c, n ? nullptr : &child)};
         o.outs_empty = n || child == nullptr;
         return o;
       }},
      {"accLocation", true, true, S_OK, [](A& a, V c, bool n) {
         long l = kGarbageNumber, t = kGarbageNumber, w = kGarbageNumber, h = kGarbageNumber;
         // With null out-pointers: the width alone missing, the others given.
         Outcome o{a.accLocation(&l, &t, n ? nullptr : &w, &h, c)};
         o.outs_empty = l == 0 && t == 0 && h == 0 && (n || w == 0);
         return o;
       }},
      {"accDoDefaultAction", true, false, S_OK, [](A& a, V c, bool) { return Outcome{a.accDoDefaultAction(c)}; }},
      {"accSelect(takefocus)", true, false, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool) { return Outcome{a.accSelect(SELFLAG_TAKEFOCUS, c)}; }},
      {"put_accValue", true, false, DISP_E_MEMBERNOTFOUND, [](A& a, V c, bool) {
         BSTR value = SysAllocString(L"1");
         Outcome o{a.put_accValue(c, value)};
         SysFreeString(value);
         return o;
       }},
      {"get_accChildCount", false, true, S_OK, [](A& a, V, bool n) {
         long count = kGarbageNumber;
         Outcome o{a.get_accChildCount(n ? nullptr : &count)};
         o.outs_empty = n || count == 0;
         return o;
       }},
      {"get_accFocus", false, true, S_FALSE, [](A& a, V, bool n) { return variant_call(n, [&](VARIANT* o) { return a.get_accFocus(o); }); }},
      {"get_accSelection", false, true, DISP_E_MEMBERNOTFOUND, [](A& a, V, bool n) { return variant_call(n, [&](VARIANT* o) { return a.get_accSelection(o); }); }},
      {"accHitTest", false, true, S_OK, [](A& a, V, bool n) { return variant_call(n, [&](VARIANT* o) { return a.accHitTest(130, 140, o); }); }},
      {"get_accParent", false, true, S_OK, [](A& a, V, bool n) {
         IDispatch* parent = reinterpret_cast<IDispatch*>(static_cast<std::uintptr_t>(kGarbageNumber));
         Outcome o{a.get_accParent(n ? nullptr : &parent)};
         o.outs_empty = n || parent == nullptr;
         // A returned parent carries a reference, which is released so the object's count can
         // reach zero at the end of main.
         if (SUCCEEDED(o.result) && parent) parent->Release();
         return o;
       }},
  };
  // clang-format on
}

struct BadChild {
  const char* what;
  VARIANT child;
};

// count + 1 is one past the last child. The VT_BSTR and VT_I2 entries carry the value 2, a real
// child, in a type the object must still refuse.
std::vector<BadChild> bad_children(long count) {
  const auto i4 = [](long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  };
  VARIANT empty;
  VariantInit(&empty);
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  // This BSTR moves into the returned vector and is freed by the VariantClear loop at the end of
  // main.
  text.bstrVal = SysAllocString(L"2");
  VARIANT small = i4(2);
  small.vt = VT_I2;
  small.iVal = 2;
  return {{"-1", i4(-1)},
          {"count + 1", i4(count + 1)},
          {"LONG_MAX", i4(LONG_MAX)},
          {"LONG_MIN", i4(LONG_MIN)},
          {"VT_EMPTY", empty},
          {"VT_BSTR \"2\"", text},
          {"VT_I2 2", small}};
}

int wrong = 0, checked = 0;

void expect(const std::string& what, const Outcome& got, HRESULT wanted) {
  ++checked;
  // A failing result or S_FALSE must leave every out-parameter empty; S_OK may fill them.
  const bool empty_needed = FAILED(wanted) || wanted == S_FALSE;
  if (got.result == wanted && (got.outs_empty || !empty_needed)) return;
  ++wrong;
  std::printf("%s: %s%s, MSAA says %s\n", what.c_str(), hresult_name(got.result).c_str(),
              got.outs_empty || !empty_needed ? "" : " with an out-parameter left filled",
              hresult_name(wanted).c_str());
}

// The texts a screen reader reads where the model leaves it to MSAA's conventions: a scroll bar
// named by its orientation and valued as a percentage.
void expect_text(const std::string& what, const std::function<HRESULT(VARIANT, BSTR*)>& getter,
                 long child, const wchar_t* wanted) {
  ++checked;
  VARIANT id;
  VariantInit(&id);
  id.vt = VT_I4;
  id.lVal = child;
  BSTR text = nullptr;
  const HRESULT result = getter(id, &text);
  // A null text counts as wrong even with S_OK, and the wide string must match exactly.
  if (result != S_OK || !text || std::wcscmp(text, wanted) != 0) {
    ++wrong;
    std::printf("%s: %s \"%ls\", not \"%ls\"\n", what.c_str(), hresult_name(result).c_str(),
                text ? text : L"", wanted);
  }
  SysFreeString(text);
}

void expect_percentages() {
  // The rows expect rounding to the nearest percent, so 1 of 0 to 3 reads 33 and 2 reads 67.
  // Values outside the range clamp to 0 or 100, a reversed range still works (5 between 10 and 0
  // reads 50), and a range of one point reads 0.
  struct Row {
    std::int16_t value, minimum, maximum;
    const char* percent;
  };
  // clang-format off
  constexpr Row rows[] = {
    {0,      0,      3000,  "0"},   {3000,  0,      3000,  "100"}, {750,   0,     3000, "25"},
    {1,      0,      3,     "33"},  {2,     0,      3,     "67"},  {5,     10,    0,    "50"},
    {7,      7,      7,     "0"},   {-100,  0,      3000,  "0"},   {4000,  0,     3000, "100"},
    {-32768, -32768, 32767, "0"},   {32767, -32768, 32767, "100"},
  };
  // clang-format on
  for (const Row& row : rows) {
    ++checked;
    const std::string got = tessivar::win32::msaa_value({row.value, row.minimum, row.maximum});
    if (got != row.percent) {
      ++wrong;
      std::printf("value %d between %d and %d reads \"%s\", not \"%s\"\n", row.value, row.minimum,
                  row.maximum, got.c_str(), row.percent);
    }
  }
}

VARIANT child_id(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

}  // namespace

int main() {
  if (FAILED(CoInitialize(nullptr))) {
    std::printf("COM could not be entered\n");
    return 2;
  }
  // The window is created without WS_VISIBLE, so it stays hidden; it only gives the object a real
  // HWND.
  HWND hwnd = CreateWindowExW(0, L"STATIC", L"MSAA check", WS_POPUP, 100, 100, 300, 200, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) {
    std::printf("the check's window could not be made\n");
    return 2;
  }
  FixedSource source;
  std::vector<ui::ElementId> pressed;
  // The callback records each pressed element, so the check can confirm that only Calc's default
  // action went through.
  auto* object = new AccessibleWindow(hwnd, kWindow, source,
                                      [&](ui::ElementId element) { pressed.push_back(element); });
  // Node 0 is the window itself rather than a child, hence one less than the node count.
  const long count = static_cast<long>(source.tree.nodes.size()) - 1;
  std::vector<BadChild> bad = bad_children(count);
  const VARIANT calc = child_id(2);

  // Each method is checked three ways: its answer for Calc, E_POINTER with a null out-pointer
  // where it has one, and E_INVALIDARG for every bad child id where it takes one.
  for (const Method& m : methods()) {
    expect(std::string(m.name) + " of Calc", m.call(*object, calc, false), m.for_calc);
    if (m.has_out) {
      expect(std::string(m.name) + " with a null out-pointer", m.call(*object, calc, true),
             E_POINTER);
    }
    if (!m.takes_child) continue;
    for (const BadChild& b : bad) {
      expect(std::string(m.name) + " of child " + b.what, m.call(*object, b.child, false),
             E_INVALIDARG);
    }
  }
  // The answers MSAA gives a case of its own.
  expect("accHitTest outside the window",
         variant_call(false, [&](VARIANT* o) { return object->accHitTest(-5000, -5000, o); }),
         S_FALSE);
  expect("accNavigate in no direction",
         variant_call(false, [&](VARIANT* o) { return object->accNavigate(99, calc, o); }),
         E_INVALIDARG);
  // Next from child count, the last child, has nowhere to go.
  expect(
      "accNavigate past the last element",
      variant_call(
          false, [&](VARIANT* o) { return object->accNavigate(NAVDIR_NEXT, child_id(count), o); }),
      S_FALSE);
  // Child 4, the label, has no default action, so this call must not reach the press callback.
  expect("accDoDefaultAction of the label", Outcome{object->accDoDefaultAction(child_id(4))},
         DISP_E_MEMBERNOTFOUND);
  expect("get_accChild of the object itself", Outcome{[&] {
           IDispatch* d = nullptr;
           return object->get_accChild(child_id(CHILDID_SELF), &d);
         }()},
         E_INVALIDARG);
  expect("put_accName of Calc", Outcome{object->put_accName(calc, nullptr)}, E_NOTIMPL);
  // The pointer points at itself, so a QueryInterface that leaves it unset is caught as non-null.
  void* unknown = &unknown;
  expect("QueryInterface for IEnumVARIANT",
         Outcome{object->QueryInterface(IID_IEnumVARIANT, &unknown), unknown == nullptr},
         E_NOINTERFACE);
  expect("QueryInterface with a null out-pointer",
         Outcome{object->QueryInterface(IID_IAccessible, nullptr)}, E_POINTER);
  const auto name = [&](VARIANT id, BSTR* out) { return object->get_accName(id, out); };
  const auto value = [&](VARIANT id, BSTR* out) { return object->get_accValue(id, out); };
  // The scroll bar's name is empty in the tree, so the object must supply its orientation as the
  // name and its percentage as the value.
  expect_text("the scroll bar's name", name, 5, L"Horizontal");
  expect_text("the scroll bar's value", value, 5, L"25");
  expect_text("Calc's name", name, 2, L"Calc");
  expect_percentages();
  // Calc's accDoDefaultAction is the only call expected to press; the bad-child and label calls
  // must not.
  if (pressed != std::vector<ui::ElementId>{2}) {
    ++wrong;
    std::printf("the presses asked for were %zu, not Calc's alone\n", pressed.size());
  }

  // After disconnect() every call, even one with a null out-pointer or child -1, must answer
  // RPC_E_DISCONNECTED rather than the argument error it gave before.
  object->disconnect();
  const int asked_before = source.asked;
  pressed.clear();
  for (const Method& m : methods()) {
    expect(std::string(m.name) + " of Calc after disconnect()", m.call(*object, calc, false),
           RPC_E_DISCONNECTED);
    expect(std::string(m.name) + " with a null out-pointer after disconnect()",
           m.call(*object, calc, true), RPC_E_DISCONNECTED);
    expect(std::string(m.name) + " of child -1 after disconnect()",
           m.call(*object, bad[0].child, false), RPC_E_DISCONNECTED);
  }
  expect("put_accName after disconnect()", Outcome{object->put_accName(calc, nullptr)},
         RPC_E_DISCONNECTED);
  // Once disconnected, the object must neither query the source nor press anything.
  if (source.asked != asked_before || !pressed.empty()) {
    ++wrong;
    std::printf("after disconnect() the object asked the engine %d times and pressed %zu times\n",
                source.asked - asked_before, pressed.size());
  }
  // The caller's reference is the last: the object goes with it, and so must nothing else.
  if (object->Release() != 0) {
    ++wrong;
    std::printf("the object outlived its last reference\n");
  }
  // This frees the BSTR held by the VT_BSTR bad child; the other variants hold nothing to free.
  for (BadChild& b : bad) VariantClear(&b.child);
  DestroyWindow(hwnd);
  std::printf("%d calls, %d answered otherwise than MSAA says\n", checked, wrong);
  // COM is left only after the object has been released and the window destroyed.
  CoUninitialize();
  return wrong == 0 ? 0 : 1;
}
