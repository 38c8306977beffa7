// Object paths, bus text and the state sets, as the adapter reads and writes them.
#include <gtest/gtest.h>

#include "platform/atspi/atspi_vocabulary.h"
#include "platform/atspi/dbus_message.h"
#include "platform/atspi/object_path.h"

namespace tessivar::atspi {
namespace {

TEST(ObjectPath, NamesTheRootAndElementsAndNothingElse) {
  // Only the exact root path yields RootObject; element paths parse into two numbers.
  EXPECT_TRUE(std::holds_alternative<RootObject>(*object_at("/org/a11y/atspi/accessible/root")));
  // path_of formats the same two numbers back into the path they were parsed from.
  EXPECT_EQ(std::get<ElementObject>(*object_at("/org/a11y/atspi/accessible/3/17")),
            (ElementObject{3, 17}));
  EXPECT_EQ(path_of({3, 17}), "/org/a11y/atspi/accessible/3/17");
  // Each of these must be refused: a zero first number, a leading zero in either number, a
  // missing, empty or extra segment, a sign, a non-digit, 4294967296 (one past the largest 32-bit
  // unsigned value), an unknown name after the prefix, the bare slash and the empty path.
  for (const char* nothing : {"/org/a11y/atspi/accessible/0/1", "/org/a11y/atspi/accessible/03/1",
                              "/org/a11y/atspi/accessible/3/01", "/org/a11y/atspi/accessible/3",
                              "/org/a11y/atspi/accessible/3/", "/org/a11y/atspi/accessible/3/1/2",
                              "/org/a11y/atspi/accessible/-3/1", "/org/a11y/atspi/accessible/x/1",
                              "/org/a11y/atspi/accessible/4294967296/1", "/org/a11y/atspi/null",
                              "/", ""}) {
    EXPECT_FALSE(object_at(nothing).has_value()) << nothing;
  }
}

// Valid text, multi-byte characters included, passes unchanged. Each byte of a rejected sequence
// becomes its own replacement character: two for the two-byte overlong, and three each for the
// surrogate and the cut-short character. A NUL byte is replaced too, though it is valid UTF-8.
TEST(BusText, KeepsValidUtf8AndReplacesWhatIsNot) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"Calc", "Calc"},
      {"15時07分", "15時07分"},
      {"\xE9t\xE9", "\xEF\xBF\xBDt\xEF\xBF\xBD"},   // Latin-1, as a locale may give it
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},     // an overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
      {"\xF0\x9F\x98", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
  };
  for (const auto& c : cases) EXPECT_EQ(bus_text(c.in), c.out) << c.in;
}

TEST(StateSet, CarriesEachStateInItsOwnBit) {
  ui::AccessibleNode bar;
  bar.states = {.focusable = true, .focused = false, .visible = true, .showing = false};
  bar.range = ui::AccessibleRange{0, 0, 100};
  bar.horizontal = true;
  const StateSet states = atspi_states(bar);
  // Enabled is set although the node's states have no field for it.
  EXPECT_TRUE(has_state(states, AtspiState::Enabled));
  EXPECT_TRUE(has_state(states, AtspiState::Focusable));
  EXPECT_TRUE(has_state(states, AtspiState::Visible));
  EXPECT_TRUE(has_state(states, AtspiState::Horizontal));
  // Visible and Showing come from separate fields, so a visible node that is not showing gets
  // Visible alone.
  EXPECT_FALSE(has_state(states, AtspiState::Showing));
  EXPECT_FALSE(has_state(states, AtspiState::Focused));
  EXPECT_FALSE(has_state(states, AtspiState::Vertical));
  EXPECT_EQ(states[1], 0u);  // every state the program uses is below 32
}

}  // namespace
}  // namespace tessivar::atspi
