/*
 * Replaces the global operator new and delete so that a test can count allocations and make chosen
 * ones fail. All forms lead to Allocate and Free, which work on thread-local state that the scope
 * objects adjust. Other threads are therefore undisturbed, and a scope object must end on the
 * thread where it began.
 */
#include "support/allocation/allocation_fault.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace tsdb {
namespace {

thread_local std::size_t attempts = 0;
thread_local std::size_t lastAllowed = SIZE_MAX;
thread_local std::size_t failuresLeft = 0;
thread_local int pauses = 0;
// Signed, because a thread may free blocks that another one allocated. Paused allocations count
// here too.
thread_local std::ptrdiff_t liveBlocks = 0;

void* Allocate(std::size_t size) noexcept {
  // The order matters: during a pause the attempt is not even counted. A failed attempt is.
  if (pauses == 0 && ++attempts > lastAllowed && failuresLeft > 0) {
    --failuresLeft;
    return nullptr;
  }
  // malloc(0) may return null, which would pass for a failure.
  void* memory = std::malloc(size != 0 ? size : 1);
  if (memory) ++liveBlocks;
  return memory;
}

void Free(void* memory) noexcept {
  if (memory) --liveBlocks;
  std::free(memory);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

AllocationCounter::AllocationCounter() : before_(attempts) {}
std::size_t AllocationCounter::count() const { return attempts - before_; }

std::ptrdiff_t LiveAllocations() { return liveBlocks; }

AllocationFault::AllocationFault(std::size_t allowed, std::size_t failures) : allowed_(allowed) {
  // With 10 attempts so far, allowed 2 and failures 1, the 13th attempt fails and the 14th
  // succeeds.
  lastAllowed = attempts + allowed;
  failuresLeft = failures;
}
// Ends whatever fault the thread has, so two must not overlap.
AllocationFault::~AllocationFault() { lastAllowed = SIZE_MAX; }

AllocationPause::AllocationPause() { ++pauses; }
AllocationPause::~AllocationPause() { --pauses; }

}  // namespace tsdb

// Every form is replaced, because a sanitizer's own would not forward to the plain one.
void* operator new(std::size_t size) { return tsdb::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return tsdb::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return tsdb::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return tsdb::Allocate(size);
}
void operator delete(void* memory) noexcept { tsdb::Free(memory); }
void operator delete[](void* memory) noexcept { tsdb::Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { tsdb::Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { tsdb::Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { tsdb::Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { tsdb::Free(memory); }
