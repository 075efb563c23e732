/*
 * Holds a pointer that does not own its object and becomes null when the object announces its
 * deletion. Test it before each use.
 */
#pragma once

#include <cstdint>

#include "foundation/objects/dependents.h"

namespace tsdb {

// Points at an object, as its dependent, until that announces its deletion.
template <typename Object>
class Watched final : private CKObject {
 public:
  explicit Watched(Object* object) : object_(object) {
    if (object_) object_->AddDependent(*this);
  }
  // A copy registers as a dependent of its own, because registration goes by the address of the
  // Watched.
  Watched(const Watched& other) : Watched(other.object_) {}
  Watched& operator=(const Watched&) = delete;
  ~Watched() override { LetGo(); }

  Object* operator->() const { return object_; }
  Object& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void Update(CKObjectWithDependencies& sender, UpdateHint hint, std::intptr_t /*data*/) override {
    if (hint == UpdateHint::kBeingDeleted && &sender == object_) LetGo();
  }

  void LetGo() {
    // Deregisters while the pointer is still valid. Clearing it afterwards makes a second call,
    // from the destructor, do nothing.
    if (object_) object_->RemoveDependent(*this);
    object_ = nullptr;
  }

  Object* object_;
};

}  // namespace tsdb
