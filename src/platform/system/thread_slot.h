#pragma once

#include <atomic>

namespace tsdb {

// One pointer for each thread, handed to `release` when the thread ends.
//
// A thread_local with a destructor cannot do this for a loadable library: on Linux it keeps the
// library mapped for as long as the thread lives, and under MinGW the thread's variables are gone
// before the destructor runs.
class ThreadSlot {
 public:
  explicit ThreadSlot(void (*release)(void* value)) noexcept;

  // Null until the calling thread has set a value.
  void* Get() const noexcept;
  // False when the system has no room for it.
  bool Set(void* value) noexcept;

  // Must come before `release` is unloaded. Afterwards the slot holds and releases nothing.
  void Close() noexcept;

 private:
  unsigned key_ = 0;
  std::atomic<bool> open_;
};

}  // namespace tsdb
