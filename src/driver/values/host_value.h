// Values in the host's layouts (tsdb/value_types.h): their size, copying and freeing.
// A value is passed as its address and its type. What allocates throws std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

#include "tsdb/value_types.h"

namespace tsdb {

// 0 for a text and for a type without a layout.
std::size_t HostValueSize(DbValueType type);

constexpr bool IsTextType(DbValueType type) { return type == kDbString || type == kDbMemo; }
constexpr bool IsFixedSizeType(DbValueType type) { return !IsTextType(type) && type != kDbBlob; }

// The host need not align a fixed-size value.
template <class T>
T LoadHostValue(const void* value) {
  T loaded;
  std::memcpy(&loaded, value, sizeof loaded);
  return loaded;
}

template <class T>
void StoreHostValue(const T& value, void* destination) {
  std::memcpy(destination, &value, sizeof value);
}

// A text is copied whole, a blob into a new global block, and an interface with a new reference.
// Does nothing when either address is null.
void CopyHostValue(const void* source, void* destination, DbValueType type);

// Writes at most `capacity` characters, the terminator included. A null source is the empty text.
void CopyTextBounded(char16_t* destination, const char16_t* source, std::size_t capacity);

// Frees a value's own block, and not a global block or an interface that it refers to.
void FreeHostValueBlock(void* value) noexcept;
// Frees all that a value from this folder owns. Null is accepted.
void FreeHostValue(void* value, DbValueType type) noexcept;

struct HostValueDeleter {
  void operator()(void* value) const noexcept { FreeHostValue(value, type); }

  DbValueType type = kDbUnset;
};

using HostValuePtr = std::unique_ptr<void, HostValueDeleter>;

inline DbValueType TypeOf(const HostValuePtr& value) { return value.get_deleter().type; }

// `size` bytes of zeros, to be filled with a value of the type.
HostValuePtr NewHostValue(DbValueType type, std::size_t size);

// Null for a null value and for a type without a layout.
HostValuePtr DuplicateHostValue(const void* value, DbValueType type);

}  // namespace tsdb
