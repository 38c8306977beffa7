/*
 * Checks ErrorMessageView against a block font with letters ten pixels wide and lines ten pixels
 * high. It covers how a message is broken into lines and how the window and its one button are
 * sized at 96 and 192 dpi, which key codes close the window, how presses, moves and releases drive
 * the button, and what paint() draws. Every view is built the same way, from a font, a message, a
 * density and kTheme. The pointer test builds a fresh view for each case, because a press leaves
 * state that changes later calls.
 */
#include "ui/error_message_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fake_font.h"

namespace tessivar::ui {
namespace {

using Outcome = ErrorMessageView::Outcome;

// The six colours all differ, so a pixel read back after paint() shows which theme role drew it.
const ThemeColours kTheme{.face = 0xFFF0F0F0,
                          .highlight = 0xFFFFFFFF,
                          .light = 0xFFE3E3E3,
                          .shadow = 0xFFA0A0A0,
                          .dark_shadow = 0xFF696969,
                          .button_text = 0xFF000000};

// Ten words of nine letters: with the block font's ten pixels a letter, four words and their
// spaces (390 pixels) fit the message's 420, five do not.
constexpr std::string_view kTenWords =
    "abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi abcdefghi "
    "abcdefghi";

TEST(ErrorMessageView, TheMessageIsBrokenAsACaptionAndTheWindowAndButtonAreLaidOutAtTheDensity) {
  const testing::BlockFont font;
  // For "Oops" the single line is far narrower than the window, so the width is the floor of 224.
  // The height is 12 + 10 + 12 + 23 + 12 = 69, the button's x is (224 − 75) / 2 = 74.5, kept as
  // 74, and its y is 12 + 10 + 12 = 34.
  const struct {
    const char* what;
    std::string_view message;
    int dpi;
    std::size_t lines;
    Size size;
    Rect button;
  } cases[] = {
      // 12 + 3 lines of 10 + 12 + 23 + 12 high; the widest line and two margins wide.
      {"a long message", kTenWords, 96, 3, {414, 89}, {169, 54, 75, 23}},
      {"a short one is as wide as the narrowest box", "Oops", 96, 1, {224, 69}, {74, 34, 75, 23}},
      // Twice the margins, width and button; the font is the same size, as the backend opened it.
      {"at 192 dpi", kTenWords, 192, 2, {838, 138}, {344, 68, 150, 46}},
  };
  // Worked for the long message at 96 dpi: four words give the widest line, 4·90 + 3·10 = 390, and
  // adding 12-pixel margins on both sides gives 414. The centred button sits at (414 − 75) / 2 →
  // 169 and y = 12 + 30 + 12 = 54. At 192 dpi the margins become 24 and the text area 840, so
  // eight words (790) fit a line. That gives 790 + 48 = 838 wide and 24 + 20 + 24 + 46 + 24 = 138
  // high, with the button at (838 − 150) / 2 = 344 and y 68.
  for (const auto& c : cases) {
    const ErrorMessageView view(font, c.message, c.dpi, kTheme);
    EXPECT_EQ(view.lines().size(), c.lines) << c.what;
    EXPECT_EQ(view.size(), c.size) << c.what;
    EXPECT_EQ(view.button(), c.button) << c.what;
  }
  // Ten words break as four, four and two, so the third line holds only the ninth and tenth.
  const ErrorMessageView view(font, kTenWords, 96, kTheme);
  EXPECT_EQ(view.lines()[0], "abcdefghi abcdefghi abcdefghi abcdefghi");
  EXPECT_EQ(view.lines()[2], "abcdefghi abcdefghi");
}

TEST(ErrorMessageView, EnterEscapeAndSpaceCloseItAndNoOtherKeyDoes) {
  const testing::BlockFont font;
  const ErrorMessageView view(font, "Oops", 96, kTheme);
  const struct {
    std::int16_t key_code;
    Outcome outcome;
  } cases[] = {{0x0D, Outcome::Dismissed}, {0x1B, Outcome::Dismissed}, {0x20, Outcome::Dismissed},
               {0x09, Outcome::Nothing},   {0x41, Outcome::Nothing},   {0x28, Outcome::Nothing}};
  // Only the first three codes in the table dismiss; the last three must come back as Nothing.
  for (const auto& c : cases) EXPECT_EQ(view.key_down(c.key_code), c.outcome) << c.key_code;
}

TEST(ErrorMessageView, TheButtonClosesItOnlyWhenReleasedOverItAfterBeingPressedOnIt) {
  const testing::BlockFont font;
  enum Action { Down, Move, Up };
  struct Step {
    Action action;
    Point at;
    Outcome outcome;
  };
  // At 96 dpi the button is {74, 34, 75, 23}, so on lies inside it and off lies in the top-left
  // margin. The assertion below checks this before any step, so a layout change fails there rather
  // than as puzzling outcomes.
  const Point on{80, 40};
  const Point off{5, 5};
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"a click", {{Down, on, Outcome::ButtonChanged}, {Up, on, Outcome::Dismissed}}},
      {"released elsewhere: it comes up and stays",
       {{Down, on, Outcome::ButtonChanged}, {Up, off, Outcome::ButtonChanged}}},
      {"dragged off and back, as a push button follows the pointer",
       {{Down, on, Outcome::ButtonChanged},
        {Move, off, Outcome::ButtonChanged},
        {Move, off, Outcome::Nothing},
        {Move, on, Outcome::ButtonChanged},
        {Up, on, Outcome::Dismissed}}},
      {"dragged off and released there",
       {{Down, on, Outcome::ButtonChanged},
        {Move, off, Outcome::ButtonChanged},
        {Up, off, Outcome::Nothing}}},
      {"pressed elsewhere and released on it",
       {{Down, off, Outcome::Nothing}, {Move, on, Outcome::Nothing}, {Up, on, Outcome::Nothing}}},
  };
  for (const auto& c : cases) {
    // Each case gets its own view, because a press held at the end of one case would change the
    // next case's outcomes.
    ErrorMessageView view(font, "Oops", 96, kTheme);
    ASSERT_TRUE(view.button().contains(on) && !view.button().contains(off));
    for (const Step& step : c.steps) {
      // ButtonChanged means the drawn state flipped. A second move off the button changes nothing
      // and reports Nothing, and a press that began off the button makes every later step report
      // Nothing.
      const Outcome got = step.action == Down   ? view.button_down(step.at)
                          : step.action == Move ? view.pointer_moved(step.at)
                                                : view.button_up(step.at);
      // The step's index is its distance from the start of the case's vector.
      EXPECT_EQ(got, step.outcome) << c.what << ", step " << (&step - c.steps.data());
    }
  }
}

TEST(ErrorMessageView, ItPaintsTheMessageAndAButtonThatLooksPressedWhileHeld) {
  const testing::BlockFont font;
  ErrorMessageView view(font, "Oops", 96, kTheme);
  // paint() writes into this buffer through a PixelView whose stride equals the view's width.
  std::vector<Pixel> memory(static_cast<std::size_t>(view.size().width * view.size().height));
  const PixelView pixels{memory.data(), view.size().width, view.size().width, view.size().height};
  const Rect b = view.button();
  view.paint(pixels);
  EXPECT_EQ(pixels.at(0, 0), kTheme.face);
  EXPECT_EQ(pixels.at(12 + 3, 15), kTheme.button_text);  // the first letter's block
  EXPECT_EQ(pixels.at(b.x, b.y), make_pixel(0, 0, 0));   // the default button's black line
  EXPECT_EQ(pixels.at(b.right() - 1, b.bottom() - 1), make_pixel(0, 0, 0));
  EXPECT_EQ(pixels.at(b.x + 1, b.y + 1), kTheme.light);  // raised
  EXPECT_EQ(pixels.at(b.right() - 2, b.bottom() - 2), kTheme.dark_shadow);

  // A press at an inner point holds the button down; painting the same view again must now draw it
  // pressed.
  view.button_down({b.x + 5, b.y + 5});
  view.paint(pixels);
  EXPECT_EQ(pixels.at(b.x + 1, b.y + 1), kTheme.shadow);  // pressed: a flat shadow line
  EXPECT_EQ(pixels.at(b.right() - 2, b.bottom() - 2), kTheme.shadow);
  // The pressed look is a single shadow line, so the second ring in already shows the face colour.
  EXPECT_EQ(pixels.at(b.x + 2, b.y + 2), kTheme.face);
}

}  // namespace
}  // namespace tessivar::ui
