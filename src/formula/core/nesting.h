// The bound on recursion that keeps any formula within a thread's stack.
#pragma once

namespace tsdb {

// How deep brackets, operators and statements may nest. Sequences and lists do not count.
inline constexpr int kMaxNesting = 1000;

// One level of recursion, for as long as it lives. The levels are counted for the whole thread: a
// compile that starts in the middle of another gets only those that the other has left.
class FLNestingLevel {
 public:
  FLNestingLevel() { ++depth_; }
  FLNestingLevel(const FLNestingLevel&) = delete;
  FLNestingLevel& operator=(const FLNestingLevel&) = delete;
  ~FLNestingLevel() { --depth_; }

  bool IsTooDeep() const { return depth_ > kMaxNesting + kOutermostLevels; }

 private:
  // Taken by even the flattest formula: its compile, its statements and their operands.
  static constexpr int kOutermostLevels = 2;

  static constinit inline thread_local int depth_ = 0;
};

}  // namespace tsdb
