// The MSAA object of one top-level window: what a screen reader gets for OBJID_CLIENT. It reads
// the engine's tree afresh on every call, so it never shows a stale name or place, and it runs no
// engine code but reading the tree and hit-testing: a press only queues an input for the event
// loop. Once its window goes it is disconnected, and every call then fails with
// RPC_E_DISCONNECTED, whoever still holds it.
#pragma once

#include <functional>

#include "platform/win32/windows_headers.h"
// After windows.h: the COM and accessibility declarations that WIN32_LEAN_AND_MEAN leaves out.
#include <ole2.h>
#include <oleacc.h>

#include "ui/accessibility/accessibility_source.h"

namespace tessivar::win32 {

class AccessibleWindow final : public IAccessible {
 public:
  using Press = std::function<void(ui::ElementId)>;

  // Made with one reference, the caller's. `source` and `press` are used until disconnect().
  AccessibleWindow(HWND hwnd, ui::WindowHandle window, ui::AccessibilitySource& source,
                   Press press);
  AccessibleWindow(const AccessibleWindow&) = delete;
  AccessibleWindow& operator=(const AccessibleWindow&) = delete;

  // Forgets the window, the source and the press: every later call fails with
  // RPC_E_DISCONNECTED. The caller still releases its reference.
  void disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: MSAA clients call IAccessible directly; there is no type library to offer.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override;

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* help_file, VARIANT child,
                                             long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleWindow() = default;  // only Release deletes it
  // The tree as it is now, or the error a call returns: disconnected, or a window the engine
  // no longer shows.
  HRESULT read_tree(ui::AccessibleTree& tree);
  // As read_tree, and the element `child` names in it (E_INVALIDARG when it names none).
  HRESULT read_element(const VARIANT& child, ui::AccessibleTree& tree, ui::ElementId& element);
  template <typename Answer>
  HRESULT on_element(const VARIANT& child, bool out_given, Answer answer);
  HRESULT text_property(const VARIANT& child, BSTR* out,
                        std::string (*text)(const ui::AccessibleNode&));
  // What a property or action the model lacks answers for `child`.
  HRESULT unsupported(const VARIANT& child);

  LONG references_ = 1;
  HWND hwnd_;
  ui::WindowHandle window_;
  ui::AccessibilitySource* source_;
  Press press_;
};

}  // namespace tessivar::win32
