#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "foundation/objects/object.h"

namespace tsdb {

// Owns at most one object of each dynamic class, under an id. Safe to use from any thread.
class CKTypeRegistry {
 public:
  // Takes the object over and answers its id. When another of its class is registered, the object
  // is deleted, the pointer cleared and the other's id answered. After an exception the object is
  // still the caller's.
  std::uint32_t Register(CKObject*& object);
  // Null for an unknown id.
  CKObject* Lookup(std::uint32_t id) const;
  // Deletes the object; false for an unknown id.
  bool Unregister(std::uint32_t id);

 private:
  mutable std::mutex mutex_;
  std::map<std::uint32_t, std::unique_ptr<CKObject>> objects_;
  std::uint32_t nextId_ = 0;
};

}  // namespace tsdb
