#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/com/com_error.h"
#include "platform/com/unknown.h"

namespace tsdb {

// Holds one reference to a COM object, or nothing.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}

  // Takes a reference of its own.
  explicit ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  // Takes over the caller's reference.
  static ComPtr Adopt(T* object) {
    ComPtr adopted;
    adopted.object_ = object;
    return adopted;
  }

  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}

  template <typename Derived>
  requires std::is_convertible_v<Derived*, T*> ComPtr(ComPtr<Derived> other)
      : object_(other.Detach()) {}

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~ComPtr() { reset(); }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const ComPtr&) const = default;

  // Both throw ComError(E_POINTER) when there is no object: a peer may answer S_OK with null.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object_) throw ComError(E_POINTER);
    return object_;
  }

  void reset() {
    if (T* object = Detach()) object->Release();
  }

  // Gives the reference to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

  // Empties the pointer and lends it as an out-parameter.
  T** Receive() {
    reset();
    return &object_;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

  // Fills an out-parameter with a reference of the caller's own.
  template <typename Interface>
  HRESULT CopyTo(Interface** out) const {
    if (!out) return E_POINTER;
    *out = ComPtr(*this).Detach();
    return S_OK;
  }

 private:
  T* object_ = nullptr;
};

// Another interface of the object; null when there is no object or it lacks that interface.
template <typename Interface>
ComPtr<Interface> QueryAs(IUnknown* object) {
  void* found = nullptr;
  if (!object || FAILED(object->QueryInterface(Interface::kIid, &found))) return nullptr;
  return ComPtr<Interface>::Adopt(static_cast<Interface*>(found));
}

}  // namespace tsdb
