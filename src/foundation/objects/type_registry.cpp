#include "foundation/objects/type_registry.h"

#include <typeinfo>
#include <utility>

#include "foundation/errors/current_error.h"

namespace tsdb {

// Objects are deleted after the lock is released, since a destructor may use the registry.

std::uint32_t CKTypeRegistry::Register(CKObject*& object) {
  if (!object) CKThrowInvalidArgument();
  std::unique_ptr<CKObject> redundant;
  const std::lock_guard lock(mutex_);
  for (const auto& [id, owner] : objects_) {
    const CKObject& registered = *owner;
    if (typeid(registered) != typeid(*object)) continue;
    if (&registered != object) redundant.reset(std::exchange(object, nullptr));
    return id;
  }
  while (objects_.contains(nextId_)) ++nextId_;
  objects_[nextId_].reset(object);
  return nextId_++;
}

CKObject* CKTypeRegistry::Lookup(std::uint32_t id) const {
  const std::lock_guard lock(mutex_);
  const auto entry = objects_.find(id);
  return entry != objects_.end() ? entry->second.get() : nullptr;
}

bool CKTypeRegistry::Unregister(std::uint32_t id) {
  decltype(objects_)::node_type removed;
  const std::lock_guard lock(mutex_);
  removed = objects_.extract(id);
  return !removed.empty();
}

}  // namespace tsdb
