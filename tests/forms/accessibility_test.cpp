// What a screen reader finds in the real windows, through the headless backend as an assistive
// technology would ask: the tree, the element at a point, the press, and the events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/application_description.h"
#include "forms/start/tile_slot.h"
#include "support/headless_harness.h"
#include "ui/accessibility/accessible_tree.h"
#include "ui/accessibility/accessible_tree_text.h"
#include "ui/hit_test.h"
#include "ui/virtual_keys.h"

namespace tessivar::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using ui::AccessibleEventKind;
using ui::AccessibleRole;

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.wait(1100);  // the hand-over and the clock's first tick
    ASSERT_NE(h.app.loaded_form("Pellomark"), nullptr);
  }
  ui::Form& start() { return h.form("Pellomark"); }
  ui::AccessibleTree tree(std::string_view form = "Pellomark") {
    auto t = h.platform.accessible_tree(h.window(form));
    if (!t) throw std::runtime_error("no tree for " + std::string(form));
    return *t;
  }
  const ui::AccessibleNode& named(const ui::AccessibleTree& t, std::string_view name) {
    for (const ui::AccessibleNode& node : t.nodes) {
      if (node.name == name) return node;
    }
    throw std::runtime_error("no element named " + std::string(name));
  }
  ui::Point centre(const ui::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // The events told for the start screen since the last call, as "kind name".
  std::vector<std::string> told() {
    std::vector<std::string> lines;
    const ui::AccessibleTree t = tree();
    for (const auto& [window, event] : h.platform.accessibility_events()) {
      if (window != h.window("Pellomark")) continue;
      lines.push_back(std::string(ui::event_kind_name(event.kind)) + " " +
                      (t.nodes[event.element].name.empty() ? std::to_string(event.element)
                                                           : t.nodes[event.element].name));
    }
    h.platform.forget_accessibility_events();
    return lines;
  }

  HeadlessHarness h{app::tessivar_application()};
};

TEST_F(Accessibility, TheStartScreenIsAFrameOfPushButtonsNamedAsTheTilesReadWithTheirCommandLines) {
  const ui::AccessibleTree t = tree();
  EXPECT_EQ(t.nodes[0].role, AccessibleRole::Frame);
  EXPECT_EQ(t.nodes[0].name, "Tessivar 1.0 (BETA)");

  std::map<std::string, std::string> buttons;  // name: description
  std::vector<std::string> texts;
  int panes = 0, bars = 0;
  for (const ui::AccessibleNode& node : t.nodes) {
    if (node.role == AccessibleRole::PushButton) {
      EXPECT_TRUE(node.pressable && node.states.focusable) << node.name;
      buttons[node.name] = node.description;
    }
    if (node.role == AccessibleRole::StaticText) texts.push_back(node.name);
    panes += node.role == AccessibleRole::Pane;
    bars += node.role == AccessibleRole::ScrollBar;
  }
  // Every tile that can be clicked, named letter for letter by its row; nothing else.
  std::map<std::string, std::string> expected;
  for (const forms::start::TileSlot& tile : forms::start::tile_table()) {
    if (const auto* launch = std::get_if<forms::start::LaunchAction>(&tile.action)) {
      expected[std::string(tile.caption)] = forms::start::build_launch_request(*launch).command_line;
    } else if (std::holds_alternative<forms::start::ShowAbout>(tile.action)) {
      expected[std::string(tile.caption)] = "";
    }
  }
  EXPECT_EQ(buttons.size(), 48u);
  EXPECT_EQ(buttons, expected);
  EXPECT_EQ(buttons["Calc"], "C:\\WINDOWS\\system32\\calc.exe ");
  EXPECT_EQ(buttons["Perform"], "C:\\WINDOWS\\system32\\perfmon.exe  ");
  EXPECT_EQ(buttons["Acess wiz"], "C:\\Windows\\System32\\control.exe access.cpl");
  EXPECT_TRUE(buttons.contains("About Tessivar"));
  // The labels by their captions, the clock's by what it shows; the viewport and the canvas;
  // both bars, with their ranges.
  const std::vector<std::string> captions = {"Start", "Tessivar", "#",
                                             start().label("Label4").caption(),
                                             start().label("Label5").caption()};
  EXPECT_THAT(texts, UnorderedElementsAreArray(captions));
  EXPECT_EQ(panes, 2);
  EXPECT_EQ(bars, 2);
  const ui::AccessibleNode& across = *std::find_if(t.nodes.begin(), t.nodes.end(), [](auto& n) {
    return n.role == AccessibleRole::ScrollBar && n.horizontal;
  });
  ASSERT_TRUE(across.range.has_value());
  EXPECT_EQ(across.range->maximum, 3000);
  // The tiles are the canvas's children, the canvas the viewport's.
  const ui::AccessibleNode& calc = named(t, "Calc");
  const ui::AccessibleNode& canvas = t.nodes[calc.parent];
  EXPECT_EQ(canvas.role, AccessibleRole::Pane);
  EXPECT_EQ(t.nodes[canvas.parent].role, AccessibleRole::Pane);
  EXPECT_EQ(calc.bounds, start().control("Image17").outer_rect());
}

TEST_F(Accessibility, ShowingFollowsTheViewportAndScrollingIsToldAsAMove) {
  EXPECT_TRUE(named(tree(), "Calc").states.showing);
  EXPECT_FALSE(named(tree(), "Update").states.showing);  // beyond the viewport's right edge
  EXPECT_TRUE(named(tree(), "Update").states.visible);
  EXPECT_FALSE(named(tree(), "#").states.visible);  // lblNoPicture, hidden
  told();

  const ui::ScrollBarGeometry g = start().scroll_bar("HScroll1").geometry();
  h.click("Pellomark", {g.line_forward.x - 20, g.line_forward.y + 4});  // the trough: to the end
  ASSERT_EQ(start().picture_box("picPicture").left(), -3000);
  EXPECT_TRUE(named(tree(), "Update").states.showing);
  EXPECT_FALSE(named(tree(), "User").states.showing);
  // The canvas moved in the viewport, carrying the tiles: one move, the canvas's.
  const std::vector<std::string> events = told();
  EXPECT_THAT(events, ::testing::Contains("location " + std::to_string(named(tree(), "Calc").parent)));
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("location Calc")));
}

TEST_F(Accessibility, TheElementAtAPointIsTheOneAClickThereWouldHit) {
  const ui::AccessibleTree t = tree();
  for (const ui::AccessibleNode& node : t.nodes) {
    if (node.role != AccessibleRole::PushButton || !node.states.showing) continue;
    const ui::Point at = centre(ui::control_of(start(), node.id)->visible_rect());
    EXPECT_EQ(h.platform.accessible_at(h.window("Pellomark"), at), node.id) << node.name;
  }
  // A gap between tiles is the canvas; Image10 beneath the clock is no element, so its place is
  // the canvas's too, but for the clock's labels in front of it; outside the window, nothing.
  const ui::Rect calc = named(t, "Calc").bounds;
  EXPECT_EQ(h.platform.accessible_at(h.window("Pellomark"), {calc.x - 4, calc.y + 4}),
            named(t, "Calc").parent);
  const ui::Rect field = start().control("Image10").visible_rect();
  EXPECT_EQ(h.platform.accessible_at(h.window("Pellomark"), {field.right() - 3, field.y + 3}),
            named(t, "Calc").parent);
  EXPECT_EQ(h.platform.accessible_at(h.window("Pellomark"), {-1, 10}), std::nullopt);
}

TEST_F(Accessibility, APressIsQueuedAndClicksWhereverTheTileLies) {
  const ui::AccessibleTree t = tree();
  h.platform.press_element(h.window("Pellomark"), named(t, "Update").id);
  EXPECT_TRUE(h.platform.launches().empty());  // nothing runs inside the assistive call
  h.settle();
  ASSERT_EQ(h.platform.launches().size(), 1u);
  EXPECT_EQ(h.platform.launches()[0].command_line, "C:\\Windows\\System32\\control.exe wuaucpl.cpl");
  EXPECT_EQ(start().picture_box("picPicture").left(), 0);  // the canvas stays where it was
  // A label, a pane and an element that does not exist press nothing.
  for (const ui::ElementId id : {named(t, "Start").id, named(t, "Calc").parent,
                                 static_cast<ui::ElementId>(t.nodes.size()), ui::ElementId{999}}) {
    h.platform.press_element(h.window("Pellomark"), id);
  }
  h.settle();
  EXPECT_EQ(h.platform.launches().size(), 1u);
  h.platform.press_element(h.window("Pellomark"), named(t, "About Tessivar").id);
  h.settle();
  EXPECT_NE(h.app.loaded_form("frmAbout"), nullptr);
}

TEST_F(Accessibility, EventsAreToldOnlyOnceTheWindowIsFollowed) {
  h.key(ui::vk::kRight);
  h.wait(2000);
  EXPECT_TRUE(h.platform.accessibility_events().empty());
  tree();
  h.key(ui::vk::kRight);
  EXPECT_THAT(told(), ElementsAre("focus Wmplay"));
  h.key(ui::vk::kPageDown);
  EXPECT_THAT(told(), ::testing::IsSupersetOf({"focus Acess wiz"}));
}

TEST_F(Accessibility, TheClockIsToldAtMostOnceASecondWhateverItsTicks) {
  tree();
  told();
  // Ten ticks a second for five seconds: the time's label changes once a second, the date's
  // never.
  for (int i = 0; i < 50; ++i) h.wait(100);
  int time_changes = 0;
  for (const std::string& line : told()) {
    EXPECT_EQ(line, "name " + start().label("Label4").caption());
    ++time_changes;
  }
  EXPECT_GE(time_changes, 4);
  EXPECT_LE(time_changes, 5);
}

TEST_F(Accessibility, ActivationTellsTheFocusOfTheWindowMovedTo) {
  tree();
  h.key(ui::vk::kRight);
  told();
  h.platform.press_element(h.window("Pellomark"), named(tree(), "About Tessivar").id);
  h.settle();
  // The start screen is no longer active: that is news, the focus it keeps is not.
  EXPECT_THAT(told(), ElementsAre("deactivate Tessivar 1.0 (BETA)"));
  EXPECT_FALSE(tree().nodes[0].states.active);
  h.platform.request_close(h.window("frmAbout"));
  h.settle();
  EXPECT_THAT(told(), ElementsAre("activate Tessivar 1.0 (BETA)", "focus Dispalay properties"));
}

TEST_F(Accessibility, TheSplashAndAboutWindowsAreReadAsTheirTexts) {
  h.platform.press_element(h.window("Pellomark"), named(tree(), "About Tessivar").id);
  h.settle();
  const ui::AccessibleTree about = tree("frmAbout");
  EXPECT_EQ(about.nodes[0].role, AccessibleRole::Dialog);
  EXPECT_EQ(about.nodes[0].name, "About Tessivar  Version 1.0 (BETA)");
  std::vector<std::string> texts;
  for (const ui::AccessibleNode& node : about.nodes) {
    if (node.role == AccessibleRole::StaticText) texts.push_back(node.name);
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "Tessivar");  // the top label first: reading order

  HeadlessHarness fresh{app::tessivar_application()};
  fresh.start();
  const auto splash = fresh.platform.accessible_tree(fresh.window("frmSplash"));
  ASSERT_TRUE(splash.has_value());
  EXPECT_EQ(splash->nodes[0].role, AccessibleRole::Window);
  EXPECT_EQ(splash->nodes[0].name, "Tessivar 1.0");
  // It has no caption; what it shows describes it, the hidden frame's texts left out.
  EXPECT_EQ(splash->nodes[0].description, "Tessivar Version : 1.0 Please wait Loading......");
  bool loading = false;
  for (const ui::AccessibleNode& node : splash->nodes) {
    loading |= node.name == "Please wait Loading......" && node.states.showing;
  }
  EXPECT_TRUE(loading);
}

}  // namespace
}  // namespace tessivar::testing
