// The value of one field in the current record, and how the formula engine sees it.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "formula/core/data_value.h"

namespace tsdb {

class DictField;
class DSFieldDataValue;

class FLFieldDataValueImpl final : public FLFieldDataValueInterface {
 public:
  explicit FLFieldDataValueImpl(DSFieldDataValue& value) : value_(value) {}

  // Fails for a value without a buffer.
  Status GetValue(const void*& bytes) override;
  FLFieldDefinitionInterface* GetValueFieldDefinition() const override { return nullptr; }
  void AddRef() override;
  void Release() override;

 private:
  DSFieldDataValue& value_;
};

// Lives until its last reference goes. Its bytes are laid out as FLDataValueInterface describes.
class DSFieldDataValue {
 public:
  void AddRef() { ++references_; }
  void Release();
  int GetRefCount() const { return references_; }
  using Ref =
      FLHostReference<DSFieldDataValue, &DSFieldDataValue::AddRef, &DSFieldDataValue::Release>;

  // Without a buffer.
  static Ref Make(DictField& field);
  DSFieldDataValue(const DSFieldDataValue&) = delete;
  DSFieldDataValue& operator=(const DSFieldDataValue&) = delete;

  DictField& GetField() const { return field_; }
  std::span<const std::byte> GetValueBuffer() const { return buffer_; }
  // For the caller to fill. Allocates only for a size that the buffer has not had yet.
  std::span<std::byte> ResizeValueBuffer(std::size_t size);

  // Null for null.
  static FLFieldDataValueImpl* GetFieldValueImpl(DSFieldDataValue* value) {
    return value ? &value->adapter_ : nullptr;
  }

 private:
  explicit DSFieldDataValue(DictField& field) : field_(field) {}
  ~DSFieldDataValue() = default;

  DictField& field_;
  std::vector<std::byte> buffer_;
  int references_ = 0;
  FLFieldDataValueImpl adapter_{*this};
};

}  // namespace tsdb
