// The inputs a backend has read and the engine has not yet taken, in the order they came. A drag
// sends the pointer's place far more often than a frame is painted: a move is folded into a move
// of the same window still waiting at the back, so that the engine follows the pointer's latest
// place instead of falling behind it. Nothing else is ever folded or reordered.
#pragma once

#include <deque>
#include <optional>

#include "ui/platform.h"

namespace tessivar::ui {

class InputQueue {
 public:
  void push(const Input& input);
  // The oldest input, taken out; none when the queue is empty.
  std::optional<Input> pop();
  bool empty() const { return inputs_.empty(); }

 private:
  std::deque<Input> inputs_;
};

}  // namespace tessivar::ui
