// Watching the calling thread's use of operator new, and making it fail.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tsdb {

class AllocationCounter {
 public:
  AllocationCounter();

  // Since this object was made.
  std::size_t count() const;

 private:
  std::size_t before_;
};

// How many more blocks the thread has allocated than it has freed.
std::ptrdiff_t LiveAllocations();

// While it lives the thread gets `allowed` more allocations; then `failures` of them fail.
class AllocationFault {
 public:
  explicit AllocationFault(std::size_t allowed = 0, std::size_t failures = SIZE_MAX);
  AllocationFault(const AllocationFault&) = delete;
  AllocationFault& operator=(const AllocationFault&) = delete;
  ~AllocationFault();

  bool fired() const { return attempts_.count() > allowed_; }

 private:
  AllocationCounter attempts_;
  std::size_t allowed_;
};

// While it lives the thread's allocations are the test's own: they are not counted and never fail.
class AllocationPause {
 public:
  AllocationPause();
  AllocationPause(const AllocationPause&) = delete;
  AllocationPause& operator=(const AllocationPause&) = delete;
  ~AllocationPause();
};

}  // namespace tsdb
