/*
 * Builds the start screen's form description from the tile table plus a fixed set of timer, scroll
 * bars, picture boxes and labels, and binds its handlers by control name. build fills one
 * BuiltForm in a set order: spoken descriptions, then the controls that are given them, then the
 * bindings, then the FormSpec, and last a FormModule pointing at that spec. Each BuiltForm lives
 * in a std::list kept for the whole run, and list nodes never move, so the pointer inside each
 * module stays valid. start_form builds the default description once; start_form_variant builds a
 * new one on every call.
 */
#include "forms/start/start_form.h"

#include <array>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "forms/start/start_handlers.h"
#include "forms/start/tile_handlers.h"
#include "forms/start/tile_slot.h"

namespace tessivar::forms::start {
namespace {

using namespace ui;

// Font of Label2, Label4 and Label5; only the point size differs between them.
constexpr FontSpec segoe_ui(double points) { return {.face = "Segoe UI", .points = points}; }

// What a screen reader says of a launching tile beside its name: the command line it starts.
std::string spoken_description(const TileSlot& tile) {
  // get_if yields null for NoAction and ShowAbout rows, so Image1, Image10 and Image33 get an
  // empty description. A launching row gets the full line a click would run, for an applet row the
  // control panel program joined with its applet part.
  const auto* action = std::get_if<LaunchAction>(&tile.action);
  return action == nullptr ? std::string() : build_launch_request(*action).command_line;
}

// The container follows the row's parent, and the row's twip rectangle is used as it stands,
// relative to that container. The description arrives as a string_view; build passes one held in
// the same BuiltForm as the controls.
ControlSpec tile_control(const TileSlot& tile, std::string_view description) {
  return {.name = tile.name,
          .container = tile.parent == TileParent::Canvas ? "picPicture" : "Pellomark",
          .left = tile.left, .top = tile.top, .width = tile.width, .height = tile.height,
          .kind = ImageSpec{.picture = tile.picture},
          .accessible_name = tile.caption,
          .accessible_description = description};
}

// The clock labels stand in the canvas's list after this tile and before the next, so they lie
// in front of Image10 beneath them.
constexpr std::string_view kClockLabelsFollow = "Image34";

// The tiles' spoken descriptions, made once per description and kept with it.
using TileDescriptions = std::array<std::string, kTileCount>;

std::vector<ControlSpec> build_controls(const StartFormVariant& v,
                                        const TileDescriptions& descriptions) {
  // An empty PictureRef when the variant turns the canvas picture off.
  const PictureRef canvas_picture =
      v.canvas_has_picture ? PictureRef{assets::start_canvas, "start-canvas.jpg"} : PictureRef{};
  // clang-format off
  const ControlSpec timer1     {.name = "Timer1",     .container = "Pellomark", .kind = TimerSpec{.interval = 100}};
  const ControlSpec hscroll1   {.name = "HScroll1",   .container = "Pellomark", .left = 1320,  .top = 7920, .width = 5295,  .height = 135,  .tab_index = 4, .kind = HScrollBarSpec{}};
  const ControlSpec vscroll1   {.name = "VScroll1",   .container = "Pellomark", .left = 16800, .top = 5280, .width = 375,   .height = 3015, .tab_index = 2, .kind = VScrollBarSpec{}};
  const ControlSpec pic_window {.name = "picWindow",  .container = "Pellomark", .left = 1320,  .top = 1920, .width = 12615, .height = v.viewport_height, .tab_index = 0, .kind = PictureBoxSpec{}};
  // The canvas sits 600 twips above its viewport's top, and its first tile row has Top 600, so
  // that row lands at 0 inside picWindow.
  const ControlSpec pic_canvas {.name = "picPicture", .container = "picWindow", .left = 0,     .top = -600, .width = v.canvas_width, .height = v.canvas_height, .tab_index = 1, .kind = PictureBoxSpec{.picture = canvas_picture}};
  const ControlSpec label5     {.name = "Label5",     .container = "picPicture", .left = 720,  .top = 6000, .width = 1815,  .height = 375,  .tab_index = 8,
                                .kind = LabelSpec{.back_style = BackStyle::Transparent, .font = segoe_ui(9.75)}};
  const ControlSpec label4     {.name = "Label4",     .container = "picPicture", .left = 480,  .top = 5520, .width = 1575,  .height = 615,  .tab_index = 7,
                                .kind = LabelSpec{.back_style = BackStyle::Transparent, .fore_color = system_colour::kHighlightText, .font = segoe_ui(18)}};
  const ControlSpec label2     {.name = "Label2",     .container = "Pellomark", .left = 10200, .top = 840,  .width = 2895,  .height = 1095, .tab_index = 6,
                                .kind = LabelSpec{.caption = "Tessivar", .back_style = BackStyle::Transparent, .fore_color = system_colour::kHighlightText, .font = segoe_ui(27.75)}};
  const ControlSpec label1     {.name = "Label1",     .container = "Pellomark", .left = 1320,  .top = 600,  .width = 4815,  .height = 1335, .tab_index = 5,
                                .kind = LabelSpec{.caption = "Start", .back_style = BackStyle::Transparent, .fore_color = system_colour::kHighlightText,
                                                  .font = {.face = "Segoe UI Semilight", .points = 36.75, .weight = 700}}};
  const ControlSpec no_picture {.name = "lblNoPicture", .container = "Pellomark", .left = 2760, .top = 4440, .width = 2775, .height = 615, .tab_index = 3, .visible = false,
                                .kind = LabelSpec{.caption = "#", .fore_color = 0x000000FF,
                                                  .font = {.face = "MS Sans Serif", .points = 8.25, .weight = 700}}};
  // clang-format on

  const auto tiles = tile_table();
  // Linear search by name over the rows. A layout name missing from the table throws logic_error
  // while the description is being built.
  const auto tile_named = [&](std::string_view name) -> ControlSpec {
    for (std::size_t row = 0; row < tiles.size(); ++row) {
      if (tiles[row].name == name) return tile_control(tiles[row], descriptions[row]);
    }
    throw std::logic_error("the start screen's layout names no tile " + std::string(name));
  };

  // Each container before its children; windowed and lightweight controls keep their own order.
  std::vector<ControlSpec> controls = {timer1, hscroll1, vscroll1, pic_window, pic_canvas};
  // The canvas's tiles from the last row to the first: they do not overlap each other.
  for (std::size_t row = tiles.size(); row-- > 0;) {
    // The window rows, Image1 and Image33, are placed by the list further down instead.
    if (tiles[row].parent != TileParent::Canvas) continue;
    controls.push_back(tile_control(tiles[row], descriptions[row]));
    // Image10 covers 0..2415 by 5400..6465 twips on the canvas. Label4 (5520..6135) and Label5
    // (6000..6375) fall inside it, so they are pushed here, at Image34, which this loop reaches
    // before Image10's row.
    if (tiles[row].name == kClockLabelsFollow) {
      controls.push_back(label5);
      controls.push_back(label4);
    }
  }
  // The window's own lightweight controls, front to back: its two tiles among the labels.
  for (const ControlSpec& c : {tile_named("Image33"), label2, tile_named("Image1"), label1, no_picture}) {
    controls.push_back(c);
  }
  return controls;
}

// Handlers bound by control name, with "Form" naming the window itself. picPicture's key handler
// takes the key and shift codes by reference.
constexpr std::array kFormBindings = {
    Binding{"Form", Event::Load, PlainHandler{Form_Load}},
    Binding{"Form", Event::Activate, PlainHandler{Form_Activate}},
    Binding{"picPicture", Event::KeyDown, KeyDownHandler{picPicture_KeyDown}},
    Binding{"HScroll1", Event::Change, PlainHandler{HScroll1_Change}},
    Binding{"VScroll1", Event::Change, PlainHandler{VScroll1_Change}},
    Binding{"Timer1", Event::Timer, PlainHandler{Timer1_Timer}},
};

// The window's own bindings, then a Click binding for every tile whose row has an action.
std::vector<Binding> build_bindings() {
  std::vector<Binding> bindings(kFormBindings.begin(), kFormBindings.end());
  const auto tiles = tile_table();
  for (std::size_t row = 0; row < tiles.size(); ++row) {
    // Image1 and Image10 hold NoAction and get no Click binding. The other 48 rows get one, so the
    // result has 6 + 48 = 54 bindings.
    if (std::holds_alternative<NoAction>(tiles[row].action)) continue;
    bindings.push_back({tiles[row].name, Event::Click, tile_click_handler(row)});
  }
  return bindings;
}


// A description and the controls it spans, kept together for the program's whole run.
struct BuiltForm {
  // Backing strings for the tiles' spoken descriptions. They are filled first because
  // build_controls reads them.
  TileDescriptions descriptions;
  std::vector<ControlSpec> controls;
  std::vector<Binding> bindings;
  FormSpec spec;
  FormModule module;
};

const FormModule& build(const StartFormVariant& variant, std::list<BuiltForm>& store) {
  // list::emplace_back never moves earlier elements, so modules returned by earlier calls keep
  // pointing at live data.
  BuiltForm& built = store.emplace_back();
  const auto tiles = tile_table();
  for (std::size_t row = 0; row < tiles.size(); ++row) {
    built.descriptions[row] = spoken_description(tiles[row]);
  }
  built.controls = build_controls(variant, built.descriptions);
  built.bindings = build_bindings();
  built.spec = {.name = "Pellomark",
                .caption = "Tessivar 1.0 (BETA)",
                .back_color = system_colour::kWindowBackground,
                .picture = {assets::start_wallpaper, "start-wallpaper.jpg"},
                .border_style = BorderStyle::FixedDialog,
                .icon = {assets::app_icon, "app-icon.ico"},
                .max_button = false,
                .min_button = false,
                .client_width = 15240,
                .client_height = 9705,
                .start_up_position = StartUpPosition::CenterScreen,
                .controls = built.controls};
  // The module points at built.spec, which is why the BuiltForm must stay where it was created.
  built.module = {&built.spec, built.bindings};
  return built.module;
}

}  // namespace

const FormModule& start_form() {
  static std::list<BuiltForm> store;
  // Initialised on the first call only; later calls skip build and return the same reference.
  static const FormModule& module = build(StartFormVariant{}, store);
  return module;
}

const FormModule& start_form_variant(const StartFormVariant& variant) {
  static std::list<BuiltForm> variants;
  // Each call appends and returns a new BuiltForm, even for a variant equal to an earlier one;
  // references from earlier calls stay valid.
  return build(variant, variants);
}

}  // namespace tessivar::forms::start
