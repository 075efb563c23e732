/*
 * Lays out a formula value as one block of bytes, and builds the buffer's construction, copying,
 * comparison and destruction on that layout. Small helpers turn a type and an element count into
 * numbers of slots and range flags; the sizes, the flag address and the spans all derive from
 * them, so they must change together. The constructor fixes type, count, slot count and storage as
 * one, and everything later relies on those agreeing.
 */
#include "formula/core/variable_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/text/kstring.h"

namespace tsdb {
namespace {

static_assert(sizeof(KStringW) == sizeof(void*));

std::size_t SlotSize(FLValueType type) {
  using enum FLValueType;
  switch (FLScalarValueType(type)) {
    case kNumber:
    case kCurrency: return sizeof(double);
    case kBoolean: return sizeof(std::int16_t);
    case kDate:
    case kTime: return sizeof(std::int32_t);
    case kDateTime: return sizeof(CKDateTime);
    case kString: return sizeof(KStringW);
    // A type without a layout has slots of no bytes, which makes its whole size 0 and leaves the
    // buffer empty.
    default: return 0;
  }
}

std::size_t ItemCount(FLValueType type, std::size_t count) {
  return FLIsArrayValueType(type) ? count : 1;
}

std::size_t RangeCount(FLValueType type, std::size_t count) {
  return FLIsRangeValueType(type) ? ItemCount(type, count) : 0;
}

std::size_t SlotCount(FLValueType type, std::size_t count) {
  return ItemCount(type, count) + RangeCount(type, count);
}

template <class Value>
bool Equal(std::span<const Value> a, std::span<const Value> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Reads the slots of both buffers by the type of `a`, so operator== must have found types and
// counts equal first. That also gives both spans one length.
bool SlotsEqual(const FLVariableBuffer& a, const FLVariableBuffer& b) {
  using enum FLValueType;
  switch (FLScalarValueType(a.type())) {
    case kNumber:
    case kCurrency: return Equal(a.Slots<double>(), b.Slots<double>());
    case kBoolean: {
      const auto truths = a.Slots<std::int16_t>();
      return std::equal(truths.begin(), truths.end(), b.Slots<std::int16_t>().begin(),
                        [](std::int16_t x, std::int16_t y) { return (x != 0) == (y != 0); });
    }
    case kDate:
    case kTime: return Equal(a.Slots<std::int32_t>(), b.Slots<std::int32_t>());
    case kDateTime: return Equal(a.Slots<CKDateTime>(), b.Slots<CKDateTime>());
    case kString: return Equal(a.Slots<KStringW>(), b.Slots<KStringW>());
    default: return true;  // neither has a value
  }
}

}  // namespace

// An array of three number ranges has 6 slots of 8 bytes and 3 flag bytes, 51 in all; a single
// date range has 2 * 4 + 1 = 9.
std::size_t FormulaValueSize(FLValueType type, std::size_t count) {
  return SlotCount(type, count) * SlotSize(type) + RangeCount(type, count) * sizeof(FLRangeBits);
}

FLRangeBits* FLRangeFlags(void* value, FLValueType type, std::size_t count) {
  if (!FLIsRangeValueType(type)) return nullptr;
  return static_cast<FLRangeBits*>(value) + SlotCount(type, count) * SlotSize(type);
}

FLVariableBuffer::FLVariableBuffer(FLValueType type, std::uint16_t count) {
  const std::size_t size = FormulaValueSize(type, count);
  // Returning before the type is set keeps an empty array or a type without a layout equal to a
  // default buffer.
  if (size == 0) return;

  type_ = type;
  count_ = FLIsArrayValueType(type) ? count : 0;
  slotCount_ = SlotCount(type, count);
  // Strings always go to the heap, so that the inline bytes can be moved as plain bytes.
  if (size > sizeof inline_ || HoldsStrings()) heap_ = std::make_unique<std::byte[]>(size);
  // Zeroed bytes are not yet KStringW objects; they must be constructed before anything assigns to
  // them or destroys them.
  if (HoldsStrings()) std::uninitialized_default_construct_n(Slots<KStringW>().data(), slotCount_);
}

FLVariableBuffer::FLVariableBuffer(const FLVariableBuffer& other)
    : FLVariableBuffer(other.type_, other.count_) {
  // Strings own what they point to, so they are assigned one by one and their flags copied
  // separately. Other values go over as bytes, flags included.
  if (!HoldsStrings()) {
    std::memcpy(bytes(), other.bytes(), FormulaValueSize(type_, count_));
    return;
  }
  std::copy_n(other.Slots<KStringW>().begin(), slotCount_, Slots<KStringW>().begin());
  std::copy_n(other.RangeFlags().begin(), RangeFlags().size(), RangeFlags().begin());
}

FLVariableBuffer::~FLVariableBuffer() {
  // The heap block is plain bytes and would be freed without running the strings' destructors.
  if (heap_ && HoldsStrings()) std::destroy_n(Slots<KStringW>().data(), slotCount_);
}

std::span<FLRangeBits> FLVariableBuffer::RangeFlags() {
  return {FLRangeFlags(bytes(), type_, count_), RangeCount(type_, count_)};
}

std::span<const FLRangeBits> FLVariableBuffer::RangeFlags() const {
  return const_cast<FLVariableBuffer&>(*this).RangeFlags();
}

bool FLVariableBuffer::operator==(const FLVariableBuffer& other) const {
  return type_ == other.type_ && count_ == other.count_ && SlotsEqual(*this, other) &&
         Equal(RangeFlags(), other.RangeFlags());
}

bool FLVariableBuffer::HoldsStrings() const {
  return FLScalarValueType(type_) == FLValueType::kString;
}

void FLVariableBuffer::Swap(FLVariableBuffer& other) noexcept {
  std::swap(type_, other.type_);
  std::swap(count_, other.count_);
  std::swap(slotCount_, other.slotCount_);
  std::swap(heap_, other.heap_);
  std::swap(inline_, other.inline_);
}

}  // namespace tsdb
