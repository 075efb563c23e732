// What a HANDLE points to.
#pragma once

#include "platform/system/handles.h"

namespace tsdb::posix {

class KernelObject {
 public:
  KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;
  virtual ~KernelObject() = default;
};

// Hands the object over; CloseHandle deletes it.
inline HANDLE ToHandle(KernelObject* object) { return object; }

// Null unless the handle stands for an object of that class.
template <typename Object>
Object* FromHandle(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return dynamic_cast<Object*>(static_cast<KernelObject*>(handle));
}

}  // namespace tsdb::posix
