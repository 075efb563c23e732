#pragma once

namespace tsdb {

// Holds a table or a link open. It tests false when the object did not open.
template <typename T>
class ScopedOpen {
 public:
  explicit ScopedOpen(T& object) : opened_(object.Open() ? &object : nullptr) {}
  ~ScopedOpen() {
    if (opened_) opened_->Close();
  }

  ScopedOpen(const ScopedOpen&) = delete;
  ScopedOpen& operator=(const ScopedOpen&) = delete;

  explicit operator bool() const { return opened_ != nullptr; }

 private:
  T* opened_;
};

}  // namespace tsdb
