// The stack on which byte code runs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "formula/runtime/stack_value.h"

namespace tsdb {

// The cells are made once and set again and again, so a reference to one is never invalidated.
// Each run and each custom function has a frame, and cannot pop what lies below it.
class FLValueStack {
 public:
  static constexpr std::size_t kCapacity = 1010;
  // Cells below the bottom, so that ValueAt is safe even for code that lacks its operands.
  static constexpr std::size_t kMaxOperands = 3;

  // A new frame for as long as this lives, which takes over the top `arguments` values. What the
  // frame holds at its end stays for the enclosing one.
  class Frame {
   public:
    Frame(FLValueStack& stack, std::size_t arguments)
        : stack_(stack), outerBase_(std::exchange(stack.base_, stack.end_ - arguments)) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { stack_.base_ = outerBase_; }

   private:
    FLValueStack& stack_;
    FLStackValue* outerBase_;
  };

  // The values of the current frame.
  std::size_t size() const { return end_ - base_; }
  // The top `count` of them, the deepest first.
  std::span<FLStackValue> Top(std::size_t count) { return {end_ - count, count}; }
  // Depth 0 is the top; the depth is below kMaxOperands.
  FLStackValue& ValueAt(std::size_t depth) { return *(end_ - 1 - depth); }

  // The new top, for the caller to set; null when the stack is full.
  FLStackValue* Push() { return end_ != limit_ ? end_++ : nullptr; }
  void PopValues(std::size_t count) { end_ -= std::min(count, size()); }
  void PopFrame() { end_ = base_; }

 private:
  std::unique_ptr<FLStackValue[]> cells_ =
      std::make_unique<FLStackValue[]>(kMaxOperands + kCapacity);
  FLStackValue* base_ = cells_.get() + kMaxOperands;
  FLStackValue* end_ = base_;
  FLStackValue* limit_ = base_ + kCapacity;
};

}  // namespace tsdb
