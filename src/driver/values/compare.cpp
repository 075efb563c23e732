/*
 * Orders two host values by reading both as the C++ type that belongs to their type code.
 * CompareHostValues settles null pointers first; its switch then leads to a direct comparison or,
 * for blobs, decimals and interfaces, to a helper. Texts are read in place, the others are loaded
 * from the memory that the pointers name.
 */
#include "driver/values/compare.h"

#include <algorithm>
#include <cstdint>

#include "driver/values/date_time.h"
#include "driver/values/global_block.h"
#include "driver/values/host_value.h"
#include "foundation/text/compare.h"
#include "platform/automation/variant.h"
#include "platform/com/com_ptr.h"

namespace tsdb {
namespace {

// What is neither equal nor smaller, such as NaN, is greater.
template <class T>
int Order(const T& a, const T& b) {
  return a == b ? 0 : a < b ? -1 : 1;
}

// For two pointers of which at least one is null.
int OrderNullLast(const void* a, const void* b) { return Order(a == nullptr, b == nullptr); }

template <class T>
int CompareAs(const void* a, const void* b) {
  return Order(LoadHostValue<T>(a), LoadHostValue<T>(b));
}

int CompareBlobs(HGLOBAL a, HGLOBAL b) {
  // With only `a` null this is Order(true, false), which is 1, so the null goes last; two nulls
  // give 0.
  if (!a || !b) return OrderNullLast(a, b);
  const LockedBlock lockedA(a);
  const LockedBlock lockedB(b);
  const auto bytesA = lockedA.bytes();
  const auto bytesB = lockedB.bytes();
  // The form with four iterators stops at the end of the shorter block and never reads past it.
  const auto [atA, atB] = std::mismatch(bytesA.begin(), bytesA.end(), bytesB.begin(), bytesB.end());
  // One block begins with the other, so length decides: "AB" against "ABC" gives -1. "AC" against
  // "ABC" differs at the second byte and gives 1, although it is shorter.
  if (atA == bytesA.end() || atB == bytesB.end()) return Order(bytesA.size(), bytesB.size());
  return Order(*atA, *atB);
}

int CompareDecimals(DECIMAL a, DECIMAL b) {
  const Variant left = Variant::Decimal(a);
  const Variant right = Variant::Decimal(b);
  // VarCmp answers an ordering code in its HRESULT, so it has to be compared with the VARCMP
  // values. Anything but equal or less, an error included, ends as 1.
  const HRESULT order = VarCmp(&left, &right, LOCALE_USER_DEFAULT, 0);
  return order == VARCMP_EQ ? 0 : order == VARCMP_LT ? -1 : 1;
}

int CompareObjects(IUnknown* a, IUnknown* b) {
  if (!a || !b) return OrderNullLast(a, b);
  // COM promises the same IUnknown pointer for one object whichever interface is asked, so two
  // interfaces of one object are equal. Different objects are ordered by address, which says
  // nothing about their content.
  const auto identity = [](IUnknown* object) {
    return reinterpret_cast<std::uintptr_t>(QueryAs<IUnknown>(object).get());
  };
  return Order(identity(a), identity(b));
}

}  // namespace

int CompareHostValues(const void* a, const void* b, DbValueType type, bool caseSensitive) {
  if (!a || !b) return OrderNullLast(a, b);
  switch (type) {
    case kDbInt8: return CompareAs<std::int8_t>(a, b);
    case kDbUInt8: return CompareAs<std::uint8_t>(a, b);
    case kDbInt16: return CompareAs<std::int16_t>(a, b);
    case kDbUInt16: return CompareAs<std::uint16_t>(a, b);
    case kDbInt32: return CompareAs<std::int32_t>(a, b);
    case kDbUInt32:
    case kDbOpaque32: return CompareAs<std::uint32_t>(a, b);
    case kDbInt64:
    case kDbCurrency: return CompareAs<std::int64_t>(a, b);
    case kDbUInt64: return CompareAs<std::uint64_t>(a, b);
    case kDbNumber: return CompareAs<double>(a, b);
    // Reduced to true or false first, so that two different nonzero flags are equal.
    case kDbBoolean: return Order(LoadHostValue<DbFlag>(a) != 0, LoadHostValue<DbFlag>(b) != 0);
    case kDbDate:
    case kDbTime:
    case kDbDateTime: return CompareAs<DbDateTime>(a, b);
    case kDbString:
    case kDbMemo:
      return CKCompare(static_cast<const char16_t*>(a), static_cast<const char16_t*>(b),
                       caseSensitive);
    // `a` and `b` point to the handles, not to the bytes, hence the second null check in
    // CompareBlobs.
    case kDbBlob: return CompareBlobs(LoadHostValue<HGLOBAL>(a), LoadHostValue<HGLOBAL>(b));
    case kDbDecimal: return CompareDecimals(LoadHostValue<DECIMAL>(a), LoadHostValue<DECIMAL>(b));
    case kDbInterface:
      return CompareObjects(LoadHostValue<IUnknown*>(a), LoadHostValue<IUnknown*>(b));
    default: return 0;
  }
}

}  // namespace tsdb
