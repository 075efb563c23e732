#pragma once

#include <memory>
#include <utility>

#include "dictionary/model/kestrel_dictionary.h"

namespace tsdb {

// One reference to a dictionary, or none. It becomes empty when CloseAllDictionaries deletes the
// dictionary under it, so a holder that outlives the driver's termination does no harm.
class DictionaryRef {
 public:
  DictionaryRef() = default;
  explicit DictionaryRef(KestrelDictionary& dictionary) : target_(dictionary.self_) {
    dictionary.Retain();
  }
  DictionaryRef(const DictionaryRef& other) : target_(other.target_) {
    if (get()) get()->Retain();
  }
  DictionaryRef(DictionaryRef&&) noexcept = default;
  DictionaryRef& operator=(DictionaryRef other) noexcept {
    std::swap(target_, other.target_);
    return *this;
  }
  ~DictionaryRef() {
    if (get()) get()->Release();
  }

  // Takes over the reference that a new dictionary starts with.
  static DictionaryRef Adopt(std::unique_ptr<KestrelDictionary> dictionary) {
    DictionaryRef adopted;
    adopted.target_ = dictionary.release()->self_;
    return adopted;
  }

  KestrelDictionary* get() const { return target_ ? *target_ : nullptr; }
  KestrelDictionary* operator->() const { return get(); }
  KestrelDictionary& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<KestrelDictionary*> target_;
};

}  // namespace tsdb
