/*
 * Runs the application's windows. show loads a window on first use, creates its platform window,
 * sets its focus and activates it; unload removes it, forgets its input, marks it unloaded and
 * destroys the platform window. Every handler goes through run_handler, which holds a shared_ptr
 * so a handler can unload its own window safely. run waits for input or the earliest deadline and
 * delivers input inside at_event_boundary, so errors are reported and the loop goes on. It then
 * fires due timers, paints, and announces accessibility changes.
 */
#include "ui/application.h"

#include <algorithm>

#include "ui/focus_order.h"

namespace tessivar::ui {
namespace {

// A fixed tool-window border wins first, then no caption with no control box gives a splash, and
// anything else a fixed dialog. For example, an empty caption with a control box is a FixedDialog.
WindowDescription window_description(const FormSpec& spec, Size client_size) {
  WindowDescription d;
  if (spec.border_style == BorderStyle::FixedToolWindow) {
    d.kind = WindowKind::ToolWindow;
  } else if (spec.caption.empty() && !spec.control_box) {
    d.kind = WindowKind::Splash;  // no caption and no control box: no title bar at all
  } else {
    d.kind = WindowKind::FixedDialog;
  }
  d.title = spec.caption;
  d.close_button = spec.control_box;
  d.taskbar_button = spec.show_in_taskbar;
  d.icon_ico = spec.icon.bytes;
  d.client_size = client_size;
  d.centred = spec.start_up_position == StartUpPosition::CenterScreen;
  return d;
}

}  // namespace

Application::Application(Platform& platform, const ApplicationSpec& spec)
    : platform_(platform), spec_(spec), router_(*this), painter_(platform) {
  // Registers this object as the platform's accessibility source; forms_ is still empty here.
  platform_.serve_accessibility(*this);
}

Application::~Application() {
  // Destroys each form's platform window that exists and marks every form unloaded; no Unload
  // handler or observer call runs here.
  for (const auto& form : forms_) {
    if (form->window() != 0) platform_.destroy_window(form->window());
    form->mark_unloaded();
  }
}

const FormModule& Application::module_named(std::string_view form_name) const {
  for (const FormModule& m : spec_.forms) {
    if (m.spec->name == form_name) return m;
  }
  // When show runs inside at_event_boundary, this error is reported rather than ending the
  // program.
  throw PlatformError("The application has no window named " + std::string(form_name));
}

Form* Application::loaded_form(std::string_view form_name) const {
  for (const auto& f : forms_) {
    if (f->name() == form_name) return f.get();
  }
  return nullptr;
}

Form* Application::form_for_window(WindowHandle window) const {
  for (const auto& f : forms_) {
    // A zero handle matches nothing, because a loaded form not yet given a platform window has
    // handle 0.
    if (f->window() == window && window != 0) return f.get();
  }
  return nullptr;
}

std::shared_ptr<Form> Application::load(const FormModule& module) {
  auto form = std::make_shared<Form>(*this, module);
  // The form is pushed before Load runs, so loaded_form and keep_alive find it during its own Load
  // handler.
  forms_.push_back(form);
  if (observer_) observer_->form_loaded(*form);
  raise(*form, nullptr, Event::Load);
  return form;
}

void Application::show(std::string_view form_name) {
  // Holds a window loaded here alive even if its Load unloads it again.
  std::shared_ptr<Form> loaded_here;
  Form* form = loaded_form(form_name);
  if (form == nullptr) {
    loaded_here = load(module_named(form_name));
    form = loaded_here.get();
    // Load may have unloaded the window again. Then nothing is shown, and loaded_here keeps the
    // object valid until return.
    if (!form->loaded()) return;
  }
  if (!form->shown()) {
    form->attach_window(platform_.create_window(window_description(form->spec(), form->client_size())));
    // Only on the first show does focus go to the first control in tab order.
    form->set_focus(first_in_tab_order(*form));
  }
  platform_.show_window(form->window());
  activate(*form);
}

void Application::activate(Form& form) {
  // Activating the active window again, or an unloaded one, raises no Activate.
  if (active_ == &form || !form.loaded()) return;
  active_ = &form;
  if (observer_) observer_->form_activated(form);
  raise(form, nullptr, Event::Activate);
}

void Application::unload(std::string_view form_name) {
  const auto it = std::find_if(forms_.begin(), forms_.end(),
                               [&](const auto& f) { return f->name() == form_name; });
  if (it == forms_.end()) return;
  // The object lives on while a handler of it still runs; raise() holds it.
  std::shared_ptr<Form> form = *it;
  forms_.erase(it);
  // Clearing active_ keeps active_form from naming an unloaded window.
  if (active_ == form.get()) active_ = nullptr;
  router_.forget(*form);
  const WindowHandle window = form->window();
  // The form is marked unloaded before its platform window is destroyed and before the observer
  // hears of it.
  form->mark_unloaded();
  if (window != 0) platform_.destroy_window(window);
  if (observer_) observer_->form_unloaded(*form);
}

std::shared_ptr<Form> Application::keep_alive(const Form& form) const {
  for (const auto& f : forms_) {
    if (f.get() == &form) return f;
  }
  return {};
}

// Every handler runs through here: the window stays alive until the handler returns, whatever
// it unloads; the caller holds it through what it does after (InputRouter::deliver).
template <typename Invoke>
void Application::run_handler(Form& form, Control* control, Event event, Invoke invoke) {
  const Handler* handler = form.handler(control, event);
  // With no bound handler, nothing runs and the observer is not told.
  if (handler == nullptr) return;
  // keep is empty when the form is no longer in forms_.
  const std::shared_ptr<Form> keep = keep_alive(form);
  if (observer_) observer_->handler_running(form, control, event);
  invoke(*handler);
}

void Application::raise(Form& form, Control* control, Event event) {
  // The handler bound to a plain event must hold a PlainHandler; any other alternative makes
  // std::get throw std::bad_variant_access.
  run_handler(form, control, event, [&](const Handler& h) { std::get<PlainHandler>(h)(form); });
}

void Application::raise_key_down(Form& form, Control* control, std::int16_t& key_code,
                                 std::int16_t& shift) {
  run_handler(form, control, Event::KeyDown, [&](const Handler& h) {
    // key_code and shift are passed by reference, so the handler's changes reach the caller.
    std::get<KeyDownHandler>(h)(form, key_code, shift);
  });
}

void Application::raise_key_press(Form& form, Control* control, std::int16_t& key_ascii) {
  run_handler(form, control, Event::KeyPress,
              [&](const Handler& h) { std::get<KeyPressHandler>(h)(form, key_ascii); });
}

std::optional<AccessibleTree> Application::accessible_tree(WindowHandle window) {
  Form* form = form_for_window(window);
  if (form == nullptr) return std::nullopt;
  AccessibleTree tree = ui::accessible_tree(*form);
  // Only the first request starts following the window, and it is seeded with the tree just
  // returned. Later announcements therefore compare against what the backend was given.
  if (form->accessibility_watch() == nullptr) {
    form->follow_for_accessibility(std::make_unique<AccessibilityWatch>(tree));
  }
  return tree;
}

std::optional<ElementId> Application::accessible_at(WindowHandle window, Point client) {
  const Form* form = form_for_window(window);
  if (form == nullptr) return std::nullopt;
  return ui::accessible_at(*form, client);
}

void Application::announce_accessibility() {
  // Copied first: a backend may answer a screen reader's questions while it is told.
  std::vector<std::pair<WindowHandle, AccessibleEvent>> told;
  for (const auto& form : forms_) {
    AccessibilityWatch* watch = form->accessibility_watch();
    // Windows that were never asked for, or are not shown, announce nothing.
    if (watch == nullptr || !form->shown()) continue;
    for (const AccessibleEvent& e :
         watch->changes(ui::accessible_tree(*form), active_ == form.get(), now())) {
      told.emplace_back(form->window(), e);
    }
  }
  for (const auto& [window, event] : told) platform_.accessibility_event(window, event);
}

void Application::report(const Error& error) {
  platform_.report_error(error);
}

void Application::start() {
  // The start-up show runs inside at_event_boundary, so a failure is reported and painting still
  // follows.
  at_event_boundary([&] { show(spec_.startup_form); });
  paint_pending();
}

std::optional<Millis> Application::next_deadline() const {
  std::optional<Millis> deadline = router_.next_deadline();
  const auto sooner = [&](std::optional<Millis> due) {
    // Keeps the earliest deadline. For example, a router deadline of 500 and a timer due at 300
    // gives 300.
    if (due && (!deadline || *due < *deadline)) deadline = due;
  };
  for (const auto& form : forms_) {
    if (const AccessibilityWatch* watch = form->accessibility_watch()) sooner(watch->next_deadline());
    for (const auto& control : form->controls()) {
      if (const auto* timer = dynamic_cast<const Timer*>(control.get())) sooner(timer->next_due());
    }
  }
  return deadline;
}

void Application::fire_due_timers() {
  router_.fire_due_repeat(now());
  // Collect first: a tick may load or unload windows.
  struct Due {
    std::shared_ptr<Form> form;
    Timer* timer;
  };
  std::vector<Due> due;
  const Millis t = now();
  for (const auto& form : forms_) {
    for (const auto& control : form->controls()) {
      if (auto* timer = dynamic_cast<Timer*>(control.get())) {
        // A timer is due when next_due is set and no later than t. For example, next_due 1000 at t
        // 1000 fires.
        if (timer->next_due() && *timer->next_due() <= t) due.push_back({form, timer});
      }
    }
  }
  for (const Due& d : due) {
    // Checked again because an earlier tick in this pass may have unloaded the window or changed
    // this timer.
    if (!d.form->loaded() || !d.timer->next_due() || *d.timer->next_due() > t) continue;
    // The timer is told of the tick before its handler runs, so the tick counts even when the
    // handler's error is reported.
    d.timer->ticked(t);
    at_event_boundary([&] { raise(*d.form, d.timer, Event::Timer); });
  }
}

void Application::paint_pending() {
  for (const auto& form : forms_) {
    if (!form->shown()) continue;
    // The focus mark is updated on every shown window, even one with nothing pending to paint.
    form->update_focus_mark();
    if (!form->has_pending_paint()) continue;
    const std::vector<Rect> areas = form->take_pending_paint();
    const PixelView pixels = platform_.window_pixels(form->window());
    for (const Rect& area : areas) painter_.paint(*form, pixels, area);
    platform_.present(form->window(), areas);
  }
  // Changes are announced only after every window has painted.
  announce_accessibility();
}

void Application::run() {
  while (running()) {
    Input input;
    const WaitStatus status = platform_.wait_input(next_deadline(), input);
    // When the platform has no more input, pending paint is flushed and run returns without
    // calling application_ended.
    if (status == WaitStatus::Drained) {
      paint_pending();
      return;
    }
    if (status == WaitStatus::Input) {
      at_event_boundary([&] { router_.deliver(input); });
    }
    // Timers and painting run after every wake, whether or not input came.
    fire_due_timers();
    paint_pending();
  }
  // Reached when no window is loaded; the observer hears application_ended once.
  if (!ended_reported_) {
    ended_reported_ = true;
    if (observer_) observer_->application_ended();
  }
}

}  // namespace tessivar::ui
