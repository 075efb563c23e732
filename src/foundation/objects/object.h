// The root of the driver's classes.
#pragma once

#include <cstdint>

#include "foundation/messages/status.h"
#include "platform/classlib/object.h"

namespace tsdb {

class CKObjectWithDependencies;

// What a notification says about its sender.
enum class UpdateHint : std::uint16_t {
  kBeingDeleted = 2,  // the dependent must stop using the sender
};

class CKObject : public CObject {
 public:
  TSDB_RUNTIME_CLASS(CKObject, CObject);

  // Calls SerializeStatus and raises its failure as an exception.
  void Serialize(CArchive& archive) override;
  virtual Status SerializeStatus(CArchive& /*archive*/) { return kOk; }

  // Hears from an object of which this one is a dependent. `data` goes with the hint.
  virtual void Update(CKObjectWithDependencies& /*sender*/, UpdateHint /*hint*/,
                      std::intptr_t /*data*/) {}

  // Identity, unless a class compares by content.
  virtual bool IsEqual(const CKObject& other) const { return this == &other; }
};

// Known by its run-time class record alone: no object of it is ever made.
class CKSortableObject : public CKObject {
 public:
  TSDB_RUNTIME_CLASS(CKSortableObject, CKObject);

  CKSortableObject() = delete;
};

}  // namespace tsdb
