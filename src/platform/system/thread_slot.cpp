#include "platform/system/thread_slot.h"

// The standard library's own threads rest on this interface on Windows too.
#include <pthread.h>

namespace tsdb {

ThreadSlot::ThreadSlot(void (*release)(void*)) noexcept
    : open_(pthread_key_create(&key_, release) == 0) {}

void* ThreadSlot::Get() const noexcept { return open_ ? pthread_getspecific(key_) : nullptr; }

bool ThreadSlot::Set(void* value) noexcept {
  return open_ && pthread_setspecific(key_, value) == 0;
}

void ThreadSlot::Close() noexcept {
  if (open_.exchange(false)) pthread_key_delete(key_);
}

}  // namespace tsdb
