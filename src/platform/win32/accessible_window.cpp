#include "platform/win32/accessible_window.h"

#include <new>
#include <string>
#include <vector>

#include "platform/win32/msaa_mapping.h"
#include "platform/win32/utf16.h"

namespace tessivar::win32 {
namespace {

// No exception may leave a COM method: the caller is another process, through the system's
// frames. Running out of memory is said as such; anything else the engine raised is a failure.
template <typename Call>
HRESULT guarded(Call&& call) noexcept {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// A BSTR of the text; S_FALSE and no string for an empty one, as MSAA asks of a missing name.
HRESULT to_bstr(const std::string& text, BSTR* out) {
  if (text.empty()) return S_FALSE;
  const std::wstring wide = to_utf16(text);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

void set_child(VARIANT* out, ui::ElementId element) {
  out->vt = VT_I4;
  out->lVal = child_id_of(element);
}

std::optional<ui::Direction> spatial_direction(long direction) {
  switch (direction) {
    case NAVDIR_UP: return ui::Direction::Up;
    case NAVDIR_DOWN: return ui::Direction::Down;
    case NAVDIR_LEFT: return ui::Direction::Left;
    case NAVDIR_RIGHT: return ui::Direction::Right;
    default: return std::nullopt;
  }
}

// The element nearest `from` on the screen in `direction`, of the shown-or-scrollable elements
// a user could move to: every visible one but the window and `from` itself.
std::optional<ui::ElementId> nearest_element(const ui::AccessibleTree& tree, ui::ElementId from,
                                             ui::Direction direction) {
  std::vector<ui::Rect> places;
  std::vector<ui::ElementId> elements;
  for (const ui::AccessibleNode& node : tree.nodes) {
    if (node.id == ui::kWindowElement || node.id == from || !node.states.visible) continue;
    places.push_back(node.bounds);
    elements.push_back(node.id);
  }
  const auto nearest = ui::nearest_in_direction(places, tree.nodes[from].bounds, direction);
  if (!nearest) return std::nullopt;
  return elements[*nearest];
}

}  // namespace

AccessibleWindow::AccessibleWindow(HWND hwnd, ui::WindowHandle window,
                                   ui::AccessibilitySource& source, Press press)
    : hwnd_(hwnd), window_(window), source_(&source), press_(std::move(press)) {}

void AccessibleWindow::disconnect() {
  hwnd_ = nullptr;
  source_ = nullptr;
  press_ = nullptr;
}

// --- IUnknown ---

HRESULT AccessibleWindow::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
      IsEqualIID(iid, IID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG AccessibleWindow::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleWindow::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// --- IDispatch ---

HRESULT AccessibleWindow::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT AccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT AccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

// --- reading the tree ---

HRESULT AccessibleWindow::read_tree(ui::AccessibleTree& tree) {
  if (!source_) return RPC_E_DISCONNECTED;
  auto now = source_->accessible_tree(window_);
  // The window is ours but not shown (yet, or any more): there is nothing to read.
  if (!now || now->nodes.empty()) return E_FAIL;
  tree = std::move(*now);
  return S_OK;
}

HRESULT AccessibleWindow::read_element(const VARIANT& child, ui::AccessibleTree& tree,
                                       ui::ElementId& element) {
  if (const HRESULT read = read_tree(tree); FAILED(read)) return read;
  const auto found = element_for_child(child, tree);
  if (!found) return E_INVALIDARG;
  element = *found;
  return S_OK;
}

// Every question about one element takes the same way: a disconnected object answers so first,
// a missing out-pointer next, then a child id that names no element; only then is `answer` asked,
// with the tree and the element. No exception leaves.
template <typename Answer>
HRESULT AccessibleWindow::on_element(const VARIANT& child, bool out_given, Answer answer) {
  return guarded([&] {
    if (!source_) return RPC_E_DISCONNECTED;
    if (!out_given) return E_POINTER;
    ui::AccessibleTree tree;
    ui::ElementId element = 0;
    if (const HRESULT read = read_element(child, tree, element); FAILED(read)) return read;
    return answer(tree, element);
  });
}

HRESULT AccessibleWindow::text_property(const VARIANT& child, BSTR* out,
                                        std::string (*text)(const ui::AccessibleNode&)) {
  if (out) *out = nullptr;
  return on_element(child, out != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    return to_bstr(text(tree.nodes[e]), out);
  });
}

// --- IAccessible ---

HRESULT AccessibleWindow::get_accParent(IDispatch** parent) {
  if (parent) *parent = nullptr;
  if (!source_) return RPC_E_DISCONNECTED;
  if (!parent) return E_POINTER;
  // The client area's parent is the system's object for the window as a whole.
  return AccessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                    reinterpret_cast<void**>(parent));
}

HRESULT AccessibleWindow::get_accChildCount(long* count) {
  if (count) *count = 0;
  return guarded([&] {
    if (!source_) return RPC_E_DISCONNECTED;
    if (!count) return E_POINTER;
    ui::AccessibleTree tree;
    if (const HRESULT read = read_tree(tree); FAILED(read)) return read;
    *count = static_cast<long>(tree.nodes.size() - 1);
    return S_OK;
  });
}

HRESULT AccessibleWindow::get_accChild(VARIANT child, IDispatch** dispatch) {
  if (dispatch) *dispatch = nullptr;
  // The window is no child of itself; every element is a simple one, with no object of its
  // own, which MSAA says with S_FALSE.
  return on_element(child, dispatch != nullptr, [](const ui::AccessibleTree&, ui::ElementId e) {
    return e == ui::kWindowElement ? E_INVALIDARG : S_FALSE;
  });
}

HRESULT AccessibleWindow::get_accName(VARIANT child, BSTR* name) {
  return text_property(child, name, msaa_name);
}

HRESULT AccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
  return text_property(child, description,
                       [](const ui::AccessibleNode& node) { return node.description; });
}

HRESULT AccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
  if (value) *value = nullptr;
  return on_element(child, value != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    const auto& range = tree.nodes[e].range;
    if (!range) return DISP_E_MEMBERNOTFOUND;  // only scroll bars have a value
    return to_bstr(msaa_value(*range), value);
  });
}

HRESULT AccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
  if (role) VariantInit(role);
  return on_element(child, role != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    role->vt = VT_I4;
    role->lVal = msaa_role(tree.nodes[e]);
    return S_OK;
  });
}

HRESULT AccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
  if (state) VariantInit(state);
  return on_element(child, state != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    state->vt = VT_I4;
    state->lVal = msaa_state(tree.nodes[e]);
    return S_OK;
  });
}

// Help, help topics, shortcuts, selection and values set from outside are nothing the model
// has: of an element that exists, MSAA's "not supported"; a child id that names none is a bad
// argument first, as for every other property.
HRESULT AccessibleWindow::unsupported(const VARIANT& child) {
  return on_element(child, true,
                    [](const ui::AccessibleTree&, ui::ElementId) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT AccessibleWindow::get_accHelp(VARIANT child, BSTR* help) {
  if (help) *help = nullptr;
  if (!source_) return RPC_E_DISCONNECTED;
  return help ? unsupported(child) : E_POINTER;
}
HRESULT AccessibleWindow::get_accHelpTopic(BSTR* help_file, VARIANT child, long* topic) {
  if (help_file) *help_file = nullptr;
  if (topic) *topic = 0;
  if (!source_) return RPC_E_DISCONNECTED;
  return help_file && topic ? unsupported(child) : E_POINTER;
}
HRESULT AccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  if (shortcut) *shortcut = nullptr;
  if (!source_) return RPC_E_DISCONNECTED;
  return shortcut ? unsupported(child) : E_POINTER;
}
HRESULT AccessibleWindow::get_accSelection(VARIANT* selection) {
  if (selection) VariantInit(selection);
  if (!source_) return RPC_E_DISCONNECTED;
  return selection ? DISP_E_MEMBERNOTFOUND : E_POINTER;
}
HRESULT AccessibleWindow::accSelect(long, VARIANT child) {
  if (!source_) return RPC_E_DISCONNECTED;
  return unsupported(child);
}
HRESULT AccessibleWindow::put_accValue(VARIANT child, BSTR) {
  if (!source_) return RPC_E_DISCONNECTED;
  return unsupported(child);
}
// Names are the engine's alone; MSAA asks every server to refuse this old setter so.
HRESULT AccessibleWindow::put_accName(VARIANT, BSTR) {
  if (!source_) return RPC_E_DISCONNECTED;
  return E_NOTIMPL;
}

HRESULT AccessibleWindow::get_accFocus(VARIANT* focus) {
  if (focus) VariantInit(focus);
  return guarded([&] {
    if (!source_) return RPC_E_DISCONNECTED;
    if (!focus) return E_POINTER;
    ui::AccessibleTree tree;
    if (const HRESULT read = read_tree(tree); FAILED(read)) return read;
    // Nothing in an inactive window holds the keyboard focus.
    if (!tree.nodes[ui::kWindowElement].states.active || !tree.find(tree.focus)) return S_FALSE;
    set_child(focus, tree.focus);
    return S_OK;
  });
}

HRESULT AccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
  if (action) *action = nullptr;
  return on_element(child, action != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    if (!tree.nodes[e].pressable) return S_FALSE;
    return to_bstr("Press", action);
  });
}

HRESULT AccessibleWindow::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
  for (long* out : {left, top, width, height}) {
    if (out) *out = 0;
  }
  const bool out_given = left && top && width && height;
  return on_element(child, out_given, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    const ui::Rect& bounds = tree.nodes[e].bounds;
    POINT corner{bounds.x, bounds.y};
    if (!ClientToScreen(hwnd_, &corner)) return E_FAIL;
    *left = corner.x;
    *top = corner.y;
    *width = bounds.width;
    *height = bounds.height;
    return S_OK;
  });
}

HRESULT AccessibleWindow::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end) VariantInit(end);
  return on_element(start, end != nullptr, [&](const ui::AccessibleTree& tree, ui::ElementId from) {
    const auto last = static_cast<ui::ElementId>(tree.nodes.size() - 1);
    std::optional<ui::ElementId> to;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
      case NAVDIR_LASTCHILD:
        // Only the window has children; the elements are simple.
        if (from != ui::kWindowElement) return E_INVALIDARG;
        if (last > 0) to = direction == NAVDIR_FIRSTCHILD ? 1 : last;
        break;
      case NAVDIR_NEXT:
        // The window's own siblings are other windows, which are not ours to name.
        if (from != ui::kWindowElement && from < last) to = from + 1;
        break;
      case NAVDIR_PREVIOUS:
        if (from > 1) to = from - 1;
        break;
      default: {
        const auto spatial = spatial_direction(direction);
        if (!spatial) return E_INVALIDARG;
        if (from != ui::kWindowElement) to = nearest_element(tree, from, *spatial);
        break;
      }
    }
    if (!to) return S_FALSE;  // nothing lies that way
    set_child(end, *to);
    return S_OK;
  });
}

HRESULT AccessibleWindow::accHitTest(long x, long y, VARIANT* child) {
  if (child) VariantInit(child);
  return guarded([&] {
    if (!source_) return RPC_E_DISCONNECTED;
    if (!child) return E_POINTER;
    POINT point{x, y};
    RECT client{};
    if (!ScreenToClient(hwnd_, &point) || !GetClientRect(hwnd_, &client)) return E_FAIL;
    if (!PtInRect(&client, point)) return S_FALSE;  // outside the window's client area
    const auto element = source_->accessible_at(window_, {point.x, point.y});
    if (!element) return S_FALSE;
    set_child(child, *element);
    return S_OK;
  });
}

HRESULT AccessibleWindow::accDoDefaultAction(VARIANT child) {
  return on_element(child, true, [&](const ui::AccessibleTree& tree, ui::ElementId e) {
    if (!tree.nodes[e].pressable) return DISP_E_MEMBERNOTFOUND;
    // Queued for the event loop, which raises the Click once this call has returned: the
    // caller is not kept waiting for whatever the Click does, a program it starts included.
    press_(e);
    return S_OK;
  });
}

}  // namespace tessivar::win32
