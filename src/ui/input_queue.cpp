/*
 * Holds inputs in arrival order: push() overwrites a pointer move waiting at the back with a newer
 * move of the same window, and pop() takes the front.
 */
#include "ui/input_queue.h"

namespace tessivar::ui {

void InputQueue::push(const Input& input) {
  if (input.kind == InputKind::PointerMoved && !inputs_.empty() &&
      inputs_.back().kind == InputKind::PointerMoved && inputs_.back().window == input.window) {
    inputs_.back() = input;
    return;
  }
  inputs_.push_back(input);
}

std::optional<Input> InputQueue::pop() {
  if (inputs_.empty()) return std::nullopt;
  const Input next = inputs_.front();
  inputs_.pop_front();
  return next;
}

}  // namespace tessivar::ui
