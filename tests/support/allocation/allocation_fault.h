// Watching the calling thread's use of operator new, and making it fail.
#pragma once

#include <cstddef>

namespace tsdb {

class AllocationCounter {
 public:
  AllocationCounter();

  // Since this object was made.
  std::size_t count() const;

 private:
  std::size_t before_;
};

// While it lives the thread gets `allowed` more allocations; every later one fails.
class AllocationFault {
 public:
  explicit AllocationFault(std::size_t allowed = 0);
  AllocationFault(const AllocationFault&) = delete;
  AllocationFault& operator=(const AllocationFault&) = delete;
  ~AllocationFault();

  bool fired() const { return attempts_.count() > allowed_; }

 private:
  AllocationCounter attempts_;
  std::size_t allowed_;
};

}  // namespace tsdb
