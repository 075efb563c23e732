/*
 * Copies, allocates and frees values whose layout follows from a type tag. DuplicateHostValue
 * measures a value, takes a zeroed block from NewHostValue and has CopyHostValue fill it; the
 * deleter in the returned pointer later runs FreeHostValue with the same type. Copying and freeing
 * must agree on ownership: the global block or interface reference that a copy acquires is what
 * freeing gives back.
 */
#include "driver/values/host_value.h"

#include <cstdint>
#include <new>

#include "driver/values/global_block.h"
#include "foundation/text/kstring.h"
#include "foundation/text/terminated_text.h"
#include "platform/automation/types.h"
#include "platform/com/unknown.h"
#include "platform/system/memory.h"
#include "query/values/integer_types.h"

namespace tsdb {
namespace {

// A text counts with its terminator, so "abc" occupies 8 bytes.
std::size_t OccupiedSize(const void* value, DbValueType type) {
  if (!IsTextType(type)) return HostValueSize(type);
  return (CKWcsLen(static_cast<const char16_t*>(value)) + 1) * sizeof(char16_t);
}

}  // namespace

std::size_t HostValueSize(DbValueType type) {
  if (const IntegerType* integer = FindIntegerType(type)) return integer->width;
  switch (type) {
    case kDbNumber: return sizeof(double);
    case kDbCurrency:
    case kDbInt64:
    case kDbUInt64: return sizeof(std::int64_t);
    case kDbBoolean: return sizeof(DbFlag);
    case kDbDate:
    case kDbTime:
    case kDbDateTime: return sizeof(DbDateTime);
    case kDbDecimal: return sizeof(DECIMAL);
    case kDbOpaque32: return sizeof(std::int32_t);
    case kDbBlob:
    case kDbInterface: return sizeof(void*);
    default: return 0;
  }
}

void CopyHostValue(const void* source, void* destination, DbValueType type) {
  if (!source || !destination) return;
  if (type == kDbBlob) {
    // The handle that the destination held before is overwritten, not freed.
    StoreHostValue(CopyGlobalBlock(LoadHostValue<HGLOBAL>(source)), destination);
    return;
  }
  std::memmove(destination, source, OccupiedSize(source, type));
  if (type == kDbInterface) {
    if (IUnknown* object = LoadHostValue<IUnknown*>(source)) object->AddRef();
  }
}

void CopyTextBounded(char16_t* destination, const char16_t* source, std::size_t capacity) {
  if (!destination || capacity == 0) return;
  CKCopyText({destination, capacity}, CKTextView(source));
  // Set whatever the copy wrote, so a capacity of 4 leaves room for three characters.
  destination[capacity - 1] = u'\0';
}

void FreeHostValueBlock(void* value) noexcept { ::operator delete(value); }

void FreeHostValue(void* value, DbValueType type) noexcept {
  if (!value) return;
  if (type == kDbBlob) GlobalFree(LoadHostValue<HGLOBAL>(value));
  if (type == kDbInterface) {
    if (IUnknown* object = LoadHostValue<IUnknown*>(value)) object->Release();
  }
  FreeHostValueBlock(value);
}

HostValuePtr NewHostValue(DbValueType type, std::size_t size) {
  // The zeros matter when filling fails: if copying a blob throws, the deleter finds a null handle
  // instead of stray bytes.
  return {std::memset(::operator new(size), 0, size), HostValueDeleter{type}};
}

HostValuePtr DuplicateHostValue(const void* value, DbValueType type) {
  const std::size_t size = value ? OccupiedSize(value, type) : 0;
  if (size == 0) return {nullptr, HostValueDeleter{type}};
  HostValuePtr copy = NewHostValue(type, size);
  CopyHostValue(value, copy.get(), type);
  return copy;
}

}  // namespace tsdb
