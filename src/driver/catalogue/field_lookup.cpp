#include "driver/catalogue/field_lookup.h"

#include <optional>
#include <string_view>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_view.h"

namespace tsdb {
namespace {

// A name without the "(1)" to "(9)" at its end.
std::optional<std::u16string_view> WithoutRepeatNumber(std::u16string_view name) {
  constexpr std::size_t kLength = 3;
  if (name.size() <= kLength) return std::nullopt;
  const std::u16string_view end = name.substr(name.size() - kLength);
  if (end[0] != u'(' || end[1] < u'1' || end[1] > u'9' || end[2] != u')') return std::nullopt;
  return name.substr(0, name.size() - kLength);
}

}  // namespace

DictTable* FindReferencedTable(const DictView& view, const DbFieldInfo& reference) {
  if (!reference.table || !reference.table->qualifiedName) return nullptr;
  return view.FindTableByName(reference.table->qualifiedName);
}

DictField* FindReferencedField(DictTable& table, const DbFieldInfo& reference) {
  const ScopedOpen open(table);
  if (!open || !reference.name) return nullptr;
  if (DictField* field = table.FindFieldByName(reference.name)) return field;
  const auto plainName = WithoutRepeatNumber(reference.name);
  return plainName ? table.FindFieldByName(*plainName) : nullptr;
}

DictField* FindReferencedField(const DictView& view, const DbFieldInfo& reference) {
  DictTable* table = FindReferencedTable(view, reference);
  return table ? FindReferencedField(*table, reference) : nullptr;
}

PhysicalField* FindReferencedPhysicalField(const DictView& view, const DbFieldInfo& reference) {
  DictField* field = FindReferencedField(view, reference);
  return field ? PhysicalFieldOf(*field) : nullptr;
}

}  // namespace tsdb
