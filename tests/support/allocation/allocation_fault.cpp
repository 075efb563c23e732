#include "support/allocation/allocation_fault.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace tsdb {
namespace {

thread_local std::size_t attempts = 0;
thread_local std::size_t lastAllowed = SIZE_MAX;

void* Allocate(std::size_t size) noexcept {
  return ++attempts > lastAllowed ? nullptr : std::malloc(size != 0 ? size : 1);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

AllocationCounter::AllocationCounter() : before_(attempts) {}
std::size_t AllocationCounter::count() const { return attempts - before_; }

AllocationFault::AllocationFault(std::size_t allowed) : allowed_(allowed) {
  lastAllowed = attempts + allowed;
}
AllocationFault::~AllocationFault() { lastAllowed = SIZE_MAX; }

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
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
