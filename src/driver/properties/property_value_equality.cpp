#include <algorithm>

#include "driver/properties/property_value.h"
#include "driver/values/compare.h"

namespace tsdb {
namespace {

bool SameName(const char16_t* a, const char16_t* b) {
  return CompareHostValues(a, b, kDbString, /*caseSensitive=*/true) == 0;
}

bool RangesEqual(const DbValueRange& a, const DbValueRange& b, bool caseSensitive) {
  return static_cast<DbFlag>(a.lowerIncluded) == static_cast<DbFlag>(b.lowerIncluded) &&
         a.upperIncluded == b.upperIncluded &&
         PropertyValuesEqual(a.lower, b.lower, caseSensitive) &&
         PropertyValuesEqual(a.upper, b.upper, caseSensitive);
}

bool ListsEqual(const DbValueList& a, const DbValueList& b, bool caseSensitive) {
  const auto valuesA = Entries(a.count, a.values);
  const auto valuesB = Entries(b.count, b.values);
  return std::equal(valuesA.begin(), valuesA.end(), valuesB.begin(), valuesB.end(),
                    [&](auto* x, auto* y) { return PropertyValuesEqual(x, y, caseSensitive); });
}

bool FieldsEqual(const DbFieldInfo& a, const DbFieldInfo& b) {
  if (!SameName(a.name, b.name)) return false;
  return !a.table || !b.table || SameName(a.table->qualifiedName, b.table->qualifiedName);
}

}  // namespace

bool PropertyValuesEqual(const DbPropertyValue* a, const DbPropertyValue* b, bool caseSensitive) {
  if (!a || !b) return a == b;
  if (a->kind != b->kind || a->valueType != b->valueType) return false;
  if (!a->data || !b->data) return a->data == b->data;
  switch (a->kind) {
    case kDbValueEmpty: return true;
    case kDbValueScalar:
      return CompareHostValues(a->data, b->data, a->valueType, caseSensitive) == 0;
    case kDbValueRange: return RangesEqual(*AsRange(*a), *AsRange(*b), caseSensitive);
    case kDbValueList: return ListsEqual(*AsList(*a), *AsList(*b), caseSensitive);
    case kDbValueField: return FieldsEqual(*AsField(*a), *AsField(*b));
    case kDbValueParameter: return SameName(AsParameter(*a)->name, AsParameter(*b)->name);
    default: return false;
  }
}

}  // namespace tsdb
