// Holding on to the host's counted objects.
#pragma once

#include <utility>

namespace tsdb {

// Calls `take` on the object when it gets one and `give` when it lets go. May hold none.
template <class Object, void (Object::*take)(), void (Object::*give)()>
class FLHostReference {
 public:
  FLHostReference() = default;
  explicit FLHostReference(Object* object) : object_(object) {
    if (object_) (object_->*take)();
  }
  FLHostReference(const FLHostReference& other) : FLHostReference(other.object_) {}
  FLHostReference(FLHostReference&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)) {}
  FLHostReference& operator=(FLHostReference other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~FLHostReference() {
    if (object_) (object_->*give)();
  }

  Object* get() const { return object_; }
  Object* operator->() const { return object_; }
  Object& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Object* object_ = nullptr;
};

}  // namespace tsdb
