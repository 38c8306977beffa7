// What the application's objects answer on the accessibility bus, to well-formed calls and to
// everything else a client may send: calls are made here as a client would make them and handed
// to the server, with a small window of five elements in place of the engine.
#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/atspi/atspi_interfaces.h"
#include "platform/atspi/dbus_library.h"
#include "platform/atspi/object_server.h"

namespace tessivar::atspi {
namespace {

// The only window the source and the host know. Paths name it as the first number after
// "accessible/".
constexpr ui::WindowHandle kWindow = 4;
// The window's client origin on the screen. Screen coordinates are window coordinates plus this
// offset.
constexpr ui::Point kOrigin{100, 50};

// A frame holding a pane that holds a button and a label, and a scroll bar.
ui::AccessibleTree small_window() {
  // Nodes are indexed by their id, so `nodes[id]` finds an element. Element bounds are in window
  // coordinates.
  ui::AccessibleTree t;
  t.nodes.resize(5);
  t.nodes[0] = {.id = 0, .children = {1, 4}, .role = ui::AccessibleRole::Frame, .name = "Start",
                .control_name = "frmStart", .bounds = {0, 0, 300, 200}};
  t.nodes[0].states = {.focusable = true, .visible = true, .showing = true, .active = true};
  t.nodes[1] = {.id = 1, .parent = 0, .children = {2, 3}, .role = ui::AccessibleRole::Pane,
                .bounds = {10, 10, 200, 100}};
  t.nodes[2] = {.id = 2, .parent = 1, .role = ui::AccessibleRole::PushButton, .name = "Calc",
                .description = "calc.exe", .control_name = "Image17", .bounds = {20, 20, 72, 72},
                .pressable = true};
  t.nodes[2].states = {.focusable = true, .focused = true, .visible = true, .showing = true};
  t.nodes[3] = {.id = 3, .parent = 1, .role = ui::AccessibleRole::StaticText, .name = "12:00",
                .bounds = {100, 20, 50, 20}};
  t.nodes[4] = {.id = 4, .parent = 0, .role = ui::AccessibleRole::ScrollBar,
                .bounds = {10, 110, 200, 10}, .range = ui::AccessibleRange{40, 0, 100},
                .horizontal = true};
  // The tree's focus agrees with the focused state set on node 2.
  t.focus = 2;
  return t;
}

class SmallSource final : public ui::AccessibilitySource {
 public:
  // Each call builds a new tree, and any other window gets no tree at all.
  std::optional<ui::AccessibleTree> accessible_tree(ui::WindowHandle window) override {
    if (window != kWindow) return std::nullopt;
    return small_window();
  }
  // Children are tried before their parent (the button and the label before the pane), so the
  // first hit is the deepest element. A point that hits none of them falls back to kWindowElement.
  std::optional<ui::ElementId> accessible_at(ui::WindowHandle window, ui::Point at) override {
    if (window != kWindow) return std::nullopt;
    const ui::AccessibleTree t = small_window();
    for (ui::ElementId id : {2u, 3u, 1u, 4u}) {
      if (t.nodes[id].bounds.contains(at)) return id;
    }
    return ui::kWindowElement;
  }
  std::string application_name() const override { return "Tessivar 1.0"; }
};

class OneWindowHost final : public AtspiHost {
 public:
  // Only windows in `shown` are offered. Tests clear it to close the window.
  std::vector<ui::WindowHandle> shown_windows() const override { return shown; }
  // Every window reports the same origin, because there is only one.
  std::optional<ui::Point> client_origin(ui::WindowHandle) const override { return kOrigin; }
  // Presses are only recorded, in the order they arrive, for tests to compare.
  void press(ui::WindowHandle window, ui::ElementId element) override {
    presses.emplace_back(window, element);
  }
  std::vector<ui::WindowHandle> shown{kWindow};
  std::vector<std::pair<ui::WindowHandle, ui::ElementId>> presses;
};

using Arguments = std::function<void(DBusMessageIter&)>;

// Each test gets a new source, host and server, and the serial count restarts at 0.
class ObjectServerTest : public ::testing::Test {
 protected:
  // The server takes ":1.42" as its own bus name, which is the name that comes back in object
  // references. The desktop is the registry's root, given as the parent above this application.
  void SetUp() override {
    ASSERT_NE(load_dbus_library(), nullptr);
    server.set_bus_name(":1.42");
    server.set_desktop({":1.0", "/org/a11y/atspi/accessible/root"});
  }

  // A call as a client sends it; `arguments` writes its arguments with libdbus directly.
  Message ask(const std::string& path, const char* interface, const char* member,
              const Arguments& arguments = {}, bool no_reply = false) {
    // The destination is the server's own name. Each call takes a new nonzero serial, as the bus
    // would assign.
    Message call(dbus_message_new_method_call(":1.42", path.c_str(), interface, member));
    dbus_message_set_serial(call.get(), ++serial);
    if (arguments) {
      DBusMessageIter it;
      dbus_message_iter_init_append(call.get(), &it);
      arguments(it);
    }
    // With no reply wanted, `answer` returns an empty Message, even for a call that fails.
    if (no_reply) dbus_message_set_no_reply(call.get(), TRUE);
    // Cached trees are dropped before every call, so each call reads the source and the host
    // afresh. Changing `host.shown` therefore takes effect on the very next call.
    server.forget_trees();
    return server.answer(call.get());
  }
  // Returns "(no reply)" for an empty Message, "" for any reply that is not an error, and the
  // error's name otherwise.
  static std::string error_of(const Message& reply) {
    if (!reply) return "(no reply)";
    if (dbus_message_get_type(reply.get()) != DBUS_MESSAGE_TYPE_ERROR) return "";
    return dbus_message_get_error_name(reply.get());
  }
  static std::string signature_of(const Message& reply) {
    return reply ? dbus_message_get_signature(reply.get()) : "(no reply)";
  }

  SmallSource source;
  OneWindowHost host;
  ObjectServer server{source, host};
  dbus_uint32_t serial = 0;
};

// The int32 values are written in order, then the optional uint32. GetAccessibleAtPoint needs that
// trailing coordinate type; (x, y) alone is the malformed case.
Arguments int32s(std::vector<dbus_int32_t> values, std::optional<dbus_uint32_t> last = {}) {
  return [values, last](DBusMessageIter& it) {
    for (dbus_int32_t v : values) dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &v);
    if (last) dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &*last);
  };
}
// The single coordinate-type argument that GetExtents takes.
Arguments uint32(dbus_uint32_t value) {
  return [value](DBusMessageIter& it) { dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &value); };
}
Arguments strings(std::vector<std::string> values) {
  return [values](DBusMessageIter& it) {
    for (const std::string& v : values) {
      const char* chars = v.c_str();
      dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &chars);
    }
  };
}
// The strings are written first, then one variant whose signature is the single character of
// `type`, so only basic types can be sent. `value` is captured as a pointer: it must point at a
// `type` value that outlives the call, such as `&answer` or, for a string, `&kAccessible`.
Arguments strings_and_variant(std::vector<std::string> values, int type, const void* value) {
  return [values, type, value](DBusMessageIter& it) {
    strings(values)(it);
    const char signature[2] = {static_cast<char>(type), '\0'};
    DBusMessageIter variant;
    dbus_message_iter_open_container(&it, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&it, &variant);
  };
}

// Element paths are ".../accessible/<window>/<element>". With kWindow 4, node 2 (Calc) is
// ".../4/2".
const std::string kRoot = "/org/a11y/atspi/accessible/root";
const std::string kFrame = "/org/a11y/atspi/accessible/4/0";
const std::string kPane = "/org/a11y/atspi/accessible/4/1";
const std::string kCalc = "/org/a11y/atspi/accessible/4/2";
const std::string kLabel = "/org/a11y/atspi/accessible/4/3";
const std::string kBar = "/org/a11y/atspi/accessible/4/4";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

// Each error name comes from atspi_interfaces.h. On failure, a case's `what` is printed next to
// it.
TEST_F(ObjectServerTest, EveryCallThatIsNotWellFormedOrNamesNothingGetsTheErrorThatSaysSo) {
  const dbus_int32_t answer = 42;
  // Among the other cases: a zero-padded "04" names no window; the label has no Action; the root
  // has no Component; Calc has one action, at index 0; and Set is refused both for a read-only
  // property and for a value of the wrong type.
  const struct {
    const char* what;
    std::string path;
    const char* interface;
    const char* member;
    Arguments arguments;
    const char* error;
  } cases[] = {
      {"a window that is not shown", "/org/a11y/atspi/accessible/9/0", kAccessible, "GetRole", {}, kUnknownObject},
      {"an element the window lacks", "/org/a11y/atspi/accessible/4/99", kAccessible, "GetRole", {}, kUnknownObject},
      {"a path of no form", "/org/a11y/atspi/accessible/garbage", kAccessible, "GetRole", {}, kUnknownObject},
      {"a number written with a zero first", "/org/a11y/atspi/accessible/04/0", kAccessible, "GetRole", {}, kUnknownObject},
      {"a child index of the wrong type", kFrame, kAccessible, "GetChildAtIndex", strings({"0"}), kInvalidArgs},
      {"a child index below the first", kFrame, kAccessible, "GetChildAtIndex", int32s({-1}), kInvalidArgs},
      {"a child index beyond the last", kFrame, kAccessible, "GetChildAtIndex", int32s({1000000}), kInvalidArgs},
      {"a point without its coordinate type", kFrame, kComponent, "GetAccessibleAtPoint", int32s({1, 2}), kInvalidArgs},
      {"a coordinate type AT-SPI does not have", kFrame, kComponent, "GetExtents", uint32(7), kInvalidArgs},
      {"an interface no object offers", kFrame, "org.example.Nothing", "GetRole", {}, kUnknownInterface},
      {"an interface this object does not offer", kLabel, kAction, "DoAction", int32s({0}), kUnknownInterface},
      {"the root's place, which it has none of", kRoot, kComponent, "GetExtents", uint32(0), kUnknownInterface},
      {"a method the interface lacks", kFrame, kAccessible, "Explode", {}, kUnknownMethod},
      {"an action beyond the one", kCalc, kAction, "DoAction", int32s({1}), kInvalidArgs},
      {"an action before the first", kCalc, kAction, "GetName", int32s({-1}), kInvalidArgs},
      {"a property the interface lacks", kCalc, kProperties, "Get", strings({kAccessible, "Colour"}), kUnknownProperty},
      {"the properties of an interface not offered", kLabel, kProperties, "GetAll", strings({kAction}), kUnknownInterface},
      {"Get with one argument", kCalc, kProperties, "Get", strings({kAccessible}), kInvalidArgs},
      {"setting a name", kCalc, kProperties, "Set",
       strings_and_variant({kAccessible, "Name"}, DBUS_TYPE_INT32, &answer), kPropertyReadOnly},
      {"setting the application's number to text", kRoot, kProperties, "Set",
       strings_and_variant({"org.a11y.atspi.Application", "Id"}, DBUS_TYPE_STRING, &kAccessible), kInvalidArgs},
      {"the cache's items with an argument", "/org/a11y/atspi/cache", "org.a11y.atspi.Cache", "GetItems",
       int32s({1}), kUnknownMethod},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of(ask(c.path, c.interface, c.member, c.arguments)), c.error) << c.what;
  }
  // Not one of these calls, not even the failed DoAction calls, may reach the host as a press.
  EXPECT_TRUE(host.presses.empty());
}

// The root's children are (bus name, object path) pairs, and each shown window appears as its
// frame, element 0.
TEST_F(ObjectServerTest, TheRootHoldsTheShownWindowsUnderTheRegistrysDesktop) {
  Message role = ask(kRoot, kAccessible, "GetRole");
  dbus_uint32_t value = 0;
  ASSERT_TRUE(dbus_message_get_args(role.get(), nullptr, DBUS_TYPE_UINT32, &value, DBUS_TYPE_INVALID));
  EXPECT_EQ(value, 75u);  // application
  Message children = ask(kRoot, kAccessible, "GetChildren");
  EXPECT_EQ(signature_of(children), "a(so)");
  DBusMessageIter it, array, ref;
  dbus_message_iter_init(children.get(), &it);
  dbus_message_iter_recurse(&it, &array);
  dbus_message_iter_recurse(&array, &ref);
  const char* bus = nullptr;
  const char* path = nullptr;
  dbus_message_iter_get_basic(&ref, &bus);
  dbus_message_iter_next(&ref);
  dbus_message_iter_get_basic(&ref, &path);
  EXPECT_STREQ(bus, ":1.42");
  EXPECT_EQ(path, kFrame);
  EXPECT_FALSE(dbus_message_iter_next(&array));  // one window

  // A window that is closed is gone from the root, and its objects with it.
  host.shown.clear();
  // With no shown windows left, the next call's fresh read finds no tree, so even Calc's path
  // names nothing.
  EXPECT_EQ(error_of(ask(kCalc, kAccessible, "GetRole")), kUnknownObject);
}

// Strings are kept as they are. A struct such as Parent is a (bus, path) reference, of which only
// the path, its second field, is kept.
TEST_F(ObjectServerTest, PropertiesReadAsTheModelHasThem) {
  Message all = ask(kCalc, kProperties, "GetAll", strings({kAccessible}));
  ASSERT_EQ(signature_of(all), "a{sv}");
  std::map<std::string, std::string> texts;
  DBusMessageIter it, array;
  dbus_message_iter_init(all.get(), &it);
  dbus_message_iter_recurse(&it, &array);
  for (; dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&array)) {
    DBusMessageIter entry, variant;
    dbus_message_iter_recurse(&array, &entry);
    const char* name = nullptr;
    dbus_message_iter_get_basic(&entry, &name);
    dbus_message_iter_next(&entry);
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
      const char* text = nullptr;
      dbus_message_iter_get_basic(&variant, &text);
      texts[name] = text;
    } else if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRUCT) {
      DBusMessageIter ref;
      dbus_message_iter_recurse(&variant, &ref);
      dbus_message_iter_next(&ref);
      const char* path = nullptr;
      dbus_message_iter_get_basic(&ref, &path);
      texts[name] = path;
    }
  }
  EXPECT_EQ(texts["Name"], "Calc");
  EXPECT_EQ(texts["Description"], "calc.exe");
  EXPECT_EQ(texts["Parent"], kPane);
  EXPECT_EQ(texts["AccessibleId"], "Image17");

  // The registry numbers the application, and the number reads back.
  const dbus_int32_t id = 7;
  // An int32 Id is accepted, with an empty error meaning a plain reply; a string Id is refused in
  // the first test.
  EXPECT_EQ(error_of(ask(kRoot, kProperties, "Set",
                         strings_and_variant({"org.a11y.atspi.Application", "Id"}, DBUS_TYPE_INT32, &id))),
            "");
  EXPECT_EQ(server.application_id(), 7);
}

// Coordinate type 0 is the screen, 1 the window and 2 the parent. Calc's window bounds (20, 20)
// become (120, 70) on the screen by adding the origin, and (10, 10) inside the pane by taking off
// the pane's own (10, 10).
TEST_F(ObjectServerTest, PlacesAreInTheCoordinatesAskedForAndAPointFindsTheDeepestElementWithin) {
  const auto extents = [&](const std::string& path, dbus_uint32_t type) {
    Message reply = ask(path, kComponent, "GetExtents", uint32(type));
    std::vector<int> box;
    DBusMessageIter it, s;
    dbus_message_iter_init(reply.get(), &it);
    dbus_message_iter_recurse(&it, &s);
    for (; dbus_message_iter_get_arg_type(&s) == DBUS_TYPE_INT32; dbus_message_iter_next(&s)) {
      dbus_int32_t v = 0;
      dbus_message_iter_get_basic(&s, &v);
      box.push_back(v);
    }
    return box;
  };
  EXPECT_THAT(extents(kCalc, 0), ::testing::ElementsAre(120, 70, 72, 72));  // the screen
  EXPECT_THAT(extents(kCalc, 1), ::testing::ElementsAre(20, 20, 72, 72));   // the window
  EXPECT_THAT(extents(kCalc, 2), ::testing::ElementsAre(10, 10, 72, 72));   // the pane
  EXPECT_THAT(extents(kFrame, 2), ::testing::ElementsAre(100, 50, 300, 200));

  const auto at = [&](const std::string& path, int x, int y, dbus_uint32_t type) {
    Message reply = ask(path, kComponent, "GetAccessibleAtPoint", int32s({x, y}, type));
    DBusMessageIter it, ref;
    dbus_message_iter_init(reply.get(), &it);
    dbus_message_iter_recurse(&it, &ref);
    dbus_message_iter_next(&ref);
    const char* found = nullptr;
    dbus_message_iter_get_basic(&ref, &found);
    return std::string(found);
  };
  // The point is turned into window coordinates and handed to the source, and the answer must lie
  // within the object asked. The bar at window (20, 115) is a child of the frame but not of the
  // pane, so the pane answers the null path, as does the button, which has no children.
  EXPECT_EQ(at(kFrame, 150, 100, 0), kCalc);   // screen (150, 100) is client (50, 50)
  EXPECT_EQ(at(kPane, 40, 40, 2), kCalc);      // the pane's (40, 40) is client (50, 50)
  EXPECT_EQ(at(kFrame, 20, 115, 1), kBar);
  EXPECT_EQ(at(kPane, 20, 115, 1), "/org/a11y/atspi/null");  // the bar is not within the pane
  EXPECT_EQ(at(kCalc, 50, 50, 1), "/org/a11y/atspi/null");   // nothing below the button
  EXPECT_EQ(at(kFrame, 500, 500, 1), "/org/a11y/atspi/null");
}

// DoAction answers true and records a press of (window 4, element 2). A no-reply DoAction still
// presses, which gives two presses, while a no-reply call to an unknown object returns nothing.
TEST_F(ObjectServerTest, DoingTheActionQueuesAPressAndNothingIsAnsweredToACallerThatWantsNoReply) {
  Message done = ask(kCalc, kAction, "DoAction", int32s({0}));
  dbus_bool_t pressed = FALSE;
  ASSERT_TRUE(dbus_message_get_args(done.get(), nullptr, DBUS_TYPE_BOOLEAN, &pressed, DBUS_TYPE_INVALID));
  EXPECT_TRUE(pressed);
  EXPECT_FALSE(ask(kCalc, kAction, "DoAction", int32s({0}), /*no_reply=*/true));
  EXPECT_FALSE(ask("/org/a11y/atspi/accessible/9/9", kAccessible, "GetRole", {}, /*no_reply=*/true));
  EXPECT_THAT(host.presses, ::testing::ElementsAre(std::pair{kWindow, ui::ElementId{2}},
                                                   std::pair{kWindow, ui::ElementId{2}}));
}

// The cache answers an empty array of the AT-SPI item type. The interface lists follow from the
// model: Action only for the pressable button, Value only for the element with a range, and
// Application only for the root.
TEST_F(ObjectServerTest, TheCacheIsEmptyAndEachObjectListsItsInterfaces) {
  Message items = ask("/org/a11y/atspi/cache", "org.a11y.atspi.Cache", "GetItems");
  EXPECT_EQ(signature_of(items), "a((so)(so)(so)iiassusau)");
  const auto interfaces = [&](const std::string& path) {
    Message reply = ask(path, kAccessible, "GetInterfaces");
    std::vector<std::string> names;
    DBusMessageIter it, array;
    dbus_message_iter_init(reply.get(), &it);
    dbus_message_iter_recurse(&it, &array);
    for (; dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_STRING; dbus_message_iter_next(&array)) {
      const char* name = nullptr;
      dbus_message_iter_get_basic(&array, &name);
      names.emplace_back(name);
    }
    return names;
  };
  using ::testing::ElementsAre;
  EXPECT_THAT(interfaces(kRoot), ElementsAre(kAccessible, "org.a11y.atspi.Application"));
  EXPECT_THAT(interfaces(kCalc), ElementsAre(kAccessible, kComponent, kAction));
  EXPECT_THAT(interfaces(kBar), ElementsAre(kAccessible, kComponent, "org.a11y.atspi.Value"));
  EXPECT_THAT(interfaces(kLabel), ElementsAre(kAccessible, kComponent));
}

}  // namespace
}  // namespace tessivar::atspi
