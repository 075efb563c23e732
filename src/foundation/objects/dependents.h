// Objects that others can watch, and objects with an id.
#pragma once

#include <cstdint>

#include "foundation/objects/object.h"
#include "foundation/objects/object_array.h"

namespace tsdb {

// Its destructor tells nobody: a class that must warn its dependents sends kBeingDeleted from its
// own destructor.
class CKObjectWithDependencies : public CKObject {
 public:
  TSDB_RUNTIME_CLASS(CKObjectWithDependencies, CKObject);

  // A dependent added twice is notified twice. It is not owned.
  void AddDependent(CKObject& dependent) { dependents_.Add(&dependent); }
  // Removes the first occurrence, if there is one.
  void RemoveDependent(const CKObject& dependent) noexcept { dependents_.Remove(&dependent); }

  // Calls Update on each dependent, the last first. A dependent may remove itself or others
  // meanwhile; one that removes an earlier entry moves down and is called again.
  void NotifyDependents(UpdateHint hint, std::intptr_t data = 0);

 private:
  CKObjectList<> dependents_;
};

// What the id means is up to each subclass.
class CKObjectWithID : public CKObjectWithDependencies {
 public:
  TSDB_RUNTIME_CLASS(CKObjectWithID, CKObjectWithDependencies);

  explicit CKObjectWithID(std::int32_t id) : id_(id) {}

  virtual std::int32_t GetID() const { return id_; }
  virtual void SetID(std::int32_t id) { id_ = id; }

 private:
  std::int32_t id_;
};

}  // namespace tsdb
