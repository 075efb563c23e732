/*
 * Turns the saved description of a view's field into a field record, with the qualified name split
 * into table and field.
 */
#include "query/database/dict_field_holder.h"

#include <utility>

namespace tsdb {

DictFieldHolder::DictFieldHolder(SavedField field) : field_(std::move(field)) {
  const KStringW& name = field_.qualifiedName;
  // The first point divides, so "A.B.C" gives table "A" and field "B.C".
  const std::size_t point = name.view().find(u'.');
  const bool isQualified = point != std::u16string_view::npos;
  record_.tableName = isQualified ? name.Left(point) : KStringW();
  record_.name = isQualified ? name.Mid(point + 1) : KStringW();
  record_.valueType = field_.valueType;
  record_.length = field_.length;
  record_.fileType = field_.fileType;
}

}  // namespace tsdb
