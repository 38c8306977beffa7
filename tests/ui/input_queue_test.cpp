/*
 * Tests InputQueue's folding of pointer moves. A pushed move replaces the move at the back only
 * when both belong to the same window; every other input stays, in order. A move behind a button
 * input or another window's move is never folded past it. word() renders each input as a short
 * string, so a whole drained sequence can be compared at once. drained() pushes everything before
 * popping any, so each push sees the earlier inputs still waiting.
 */
#include "ui/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessivar::ui {
namespace {

Input moved(WindowHandle window, int x) {
  return {.kind = InputKind::PointerMoved, .window = window, .at = {x, 0}};
}
Input button(InputKind kind, WindowHandle window, int x) {
  return {.kind = kind, .window = window, .at = {x, 0}};
}

// An input as "kind@window:x".
std::string word(const Input& input) {
  // Kind prints as its enum number, so two words match only when kind, window and x all agree. y
  // is 0 in every input these helpers build.
  return std::to_string(static_cast<int>(input.kind)) + "@" + std::to_string(input.window) + ":" +
         std::to_string(input.at.x);
}

// What comes out of pushing `inputs` before taking any.
std::vector<std::string> drained(const std::vector<Input>& inputs) {
  InputQueue queue;
  for (const Input& input : inputs) queue.push(input);
  std::vector<std::string> out;
  while (const auto next = queue.pop()) out.push_back(word(*next));
  return out;
}

TEST(InputQueue, AMoveIsFoldedOnlyIntoAMoveOfTheSameWindowAtTheBack) {
  const Input down = button(InputKind::ButtonDown, 1, 5);
  const Input up = button(InputKind::ButtonUp, 1, 9);
  const struct {
    const char* what;
    std::vector<Input> pushed;
    std::vector<Input> taken;
  } cases[] = {
      {"moves of one window: the latest place",
       {moved(1, 1), moved(1, 2), moved(1, 3)},
       {moved(1, 3)}},
      {"moves of two windows stay apart", {moved(1, 1), moved(2, 2)}, {moved(1, 1), moved(2, 2)}},
      {"a press between two moves keeps both, in order",
       {down, moved(1, 6), up, moved(1, 7)},
       {down, moved(1, 6), up, moved(1, 7)}},
      {"a move after another window's move is not folded past it",
       {moved(1, 1), moved(2, 2), moved(1, 3)},
       {moved(1, 1), moved(2, 2), moved(1, 3)}},
      {"nothing else is folded", {down, down}, {down, down}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    for (const Input& input : c.taken) expected.push_back(word(input));
    EXPECT_EQ(drained(c.pushed), expected) << c.what;
  }
}

TEST(InputQueue, AMoveTakenOutIsNotChangedByTheNextOne) {
  InputQueue queue;
  queue.push(moved(1, 1));
  EXPECT_EQ(queue.pop()->at.x, 1);
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(queue.pop());
  // The first move has already been popped, so this one becomes a new entry rather than
  // overwriting the one handed out.
  queue.push(moved(1, 2));
  EXPECT_EQ(queue.pop()->at.x, 2);
}

}  // namespace
}  // namespace tessivar::ui
