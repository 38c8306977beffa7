/*
 * Defines the probe application the engine tests run: two forms described as constant specs, with
 * free handlers bound to their events that append one line per call to a shared log. Three
 * switches in probe_behaviour() let a test make a handler change another control, fail partway, or
 * unload its own form. Tests then read nested events and failure handling back from the log. The
 * log and the switches are function-local statics that last for the whole test process, and
 * nothing in this file clears them. misbound_application() reuses frmA's spec with a binding list
 * whose only entry names no control.
 */
#include "ui/probe_forms.h"

#include <array>

#include "ui/application.h"
#include "ui/conversions.h"
#include "ui/form.h"

namespace tessivar::testing {

using namespace ui;

std::vector<std::string>& probe_log() {
  // It is built on first use, so handlers and tests in different files reach the same vector
  // without depending on static initialisation order.
  static std::vector<std::string> log;
  return log;
}

ProbeBehaviour& probe_behaviour() {
  static ProbeBehaviour behaviour;
  return behaviour;
}

namespace {

void note(const std::string& line) { probe_log().push_back(line); }

// clang-format off
constexpr std::array kFormA = {
    ControlSpec{.name = "lblOver",   .container = "frmA",    .left = 0,    .top = 0,    .width = 600,  .height = 300,  .tab_index = 5,
                .kind = LabelSpec{.caption = "over", .back_style = BackStyle::Transparent}},
    ControlSpec{.name = "imgUnder",  .container = "frmA",    .left = 0,    .top = 0,    .width = 1080, .height = 1080, .kind = ImageSpec{}, .accessible_name = "Under"},
    ControlSpec{.name = "picBox",    .container = "frmA",    .left = 1500, .top = 0,    .width = 1500, .height = 1500, .tab_index = 0, .kind = PictureBoxSpec{}},
    ControlSpec{.name = "hsOutside", .container = "picBox",  .left = 5000, .top = 0,    .width = 1000, .height = 255,  .tab_index = 1, .kind = HScrollBarSpec{}},
    ControlSpec{.name = "imgInBox",  .container = "picBox",  .left = 0,    .top = 0,    .width = 300,  .height = 300,  .kind = ImageSpec{}, .accessible_name = "In the box"},
    ControlSpec{.name = "fraZero",   .container = "frmA",    .left = 0,    .top = 1200, .width = 1500, .height = 0,    .tab_index = 4, .kind = FrameSpec{}},
    ControlSpec{.name = "tmrHidden", .container = "fraZero", .kind = TimerSpec{.interval = 100}},
    ControlSpec{.name = "imgHidden", .container = "fraZero", .left = 0,    .top = 0,    .width = 300,  .height = 300,  .kind = ImageSpec{}, .accessible_name = "Hidden"},
    ControlSpec{.name = "hsA",       .container = "frmA",    .left = 0,    .top = 2100, .width = 3000, .height = 255,  .tab_index = 2, .kind = HScrollBarSpec{}},
    ControlSpec{.name = "hsB",       .container = "frmA",    .left = 0,    .top = 2550, .width = 3000, .height = 255,  .tab_index = 3, .kind = HScrollBarSpec{}},
    ControlSpec{.name = "tmrZero",   .container = "frmA",    .kind = TimerSpec{.interval = 0}},
};
// clang-format on

const FormSpec kFormASpec{.name = "frmA", .caption = "A", .back_color = 0x00FFFFFF,
                          .client_width = 3000, .client_height = 3000, .controls = kFormA};
// Positions are in units of fifteen to a pixel, as the header's figures show: a client of 3000 is
// 200 pixels, and picBox at left 1500 starts at pixel 100. hsOutside's left of 5000 lies past
// picBox's 1500 width, and fraZero's height of 0 hides what it holds. frmB has no controls, so
// only its form events can fire.
const FormSpec kFormBSpec{.name = "frmB", .caption = "B", .back_color = 0x00FFFFFF,
                          .client_width = 1500, .client_height = 1500};

void frmA_Load(Form&) { note("frmA Load"); }
void frmA_Activate(Form&) { note("frmA Activate"); }
void frmB_Load(Form&) { note("frmB Load"); }
void frmB_Activate(Form&) { note("frmB Activate"); }
void frmA_KeyPress(Form&, std::int16_t& key_ascii) { note("frmA KeyPress " + std::to_string(key_ascii)); }
void picBox_KeyDown(Form& form, std::int16_t& key_code, std::int16_t& shift) {
  note("picBox KeyDown " + std::to_string(key_code) + " " + std::to_string(shift));
  // This unloads the form that owns the control whose handler is still running.
  if (probe_behaviour().pic_box_key_down_unloads) form.app().unload("frmA");
}
void imgUnder_Click(Form& form) {
  note("imgUnder Click");
  if (probe_behaviour().image_click_fails_midway) {
    form.label("lblOver").set_caption("changed");
    // 40000 lies beyond the 16-bit range. The caption set just before must read "changed", and
    // "never" shows whether anything ran after the failure.
    form.scroll_bar("hsA").set_max(to_int16(40000.0));  // overflows
    form.label("lblOver").set_caption("never");
  }
}
void imgInBox_Click(Form&) { note("imgInBox Click"); }
void imgHidden_Click(Form&) { note("imgHidden Click"); }
void hsOutside_Change(Form& form) {
  note("hsOutside Change " + std::to_string(form.scroll_bar("hsOutside").value()));
}
void hsA_Change(Form& form) {
  const std::int16_t value = form.scroll_bar("hsA").value();
  note("hsA Change " + std::to_string(value));
  if (probe_behaviour().hs_a_change_moves_hs_b) {
    // Setting hsB from inside hsA's Change nests hsB's Change. "hsA Change done" marks where
    // control comes back to this handler in the log.
    form.scroll_bar("hsB").set_value(value);
    note("hsA Change done");
  }
}
void hsB_Change(Form& form) { note("hsB Change " + std::to_string(form.scroll_bar("hsB").value())); }
// Logs the application's clock, so tests can check when the timer fired.
void tmrHidden_Timer(Form& form) { note("tmrHidden Timer " + std::to_string(form.app().now())); }
void tmrZero_Timer(Form&) { note("tmrZero Timer"); }

// Form-level events are bound under the name "Form", not under the form's own name.
const std::array kFormABindings = {
    Binding{"Form", Event::Load, PlainHandler{frmA_Load}},
    Binding{"Form", Event::Activate, PlainHandler{frmA_Activate}},
    Binding{"Form", Event::KeyPress, KeyPressHandler{frmA_KeyPress}},
    Binding{"picBox", Event::KeyDown, KeyDownHandler{picBox_KeyDown}},
    Binding{"imgUnder", Event::Click, PlainHandler{imgUnder_Click}},
    Binding{"imgInBox", Event::Click, PlainHandler{imgInBox_Click}},
    Binding{"imgHidden", Event::Click, PlainHandler{imgHidden_Click}},
    Binding{"hsOutside", Event::Change, PlainHandler{hsOutside_Change}},
    Binding{"hsA", Event::Change, PlainHandler{hsA_Change}},
    Binding{"hsB", Event::Change, PlainHandler{hsB_Change}},
    Binding{"tmrHidden", Event::Timer, PlainHandler{tmrHidden_Timer}},
    Binding{"tmrZero", Event::Timer, PlainHandler{tmrZero_Timer}},
};
const std::array kFormBBindings = {
    Binding{"Form", Event::Load, PlainHandler{frmB_Load}},
    Binding{"Form", Event::Activate, PlainHandler{frmB_Activate}},
};

// frmA comes first, and it is also the startup form named by probe_application().
const std::array kForms = {FormModule{&kFormASpec, kFormABindings},
                           FormModule{&kFormBSpec, kFormBBindings}};

// "imgUnderr" matches no control in kFormA, which is the case misbound_application() exists to
// exercise.
const std::array kMisbound = {Binding{"imgUnderr", Event::Click, PlainHandler{imgUnder_Click}}};
const std::array kMisboundForms = {FormModule{&kFormASpec, kMisbound}};

}  // namespace

const ApplicationSpec& probe_application() {
  // It is built on first call and kept for the process, so callers may hold on to the reference.
  static const ApplicationSpec spec{.title = "Probe", .version = {1, 0, 0}, .forms = kForms,
                                    .startup_form = "frmA"};
  return spec;
}

const ApplicationSpec& misbound_application() {
  static const ApplicationSpec spec{.title = "Probe", .forms = kMisboundForms, .startup_form = "frmA"};
  return spec;
}

}  // namespace tessivar::testing
