#include "query/adapters/db_field_in_table.h"

#include "dictionary/physical/driver_field_record.h"

namespace tsdb {

KStringW DBFieldInTableImpl::GetTableName() const {
  const KStringW name = GetFullName();
  const std::size_t point = name.view().find(u'.');
  return point == std::u16string_view::npos ? KStringW() : name.Left(point);
}

KStringW DBFieldInTableImpl::GetFullName() const {
  return field_ ? field_->GetFullNameString() : KStringW();
}

KStringW DBFieldInTableImpl::GetName() const {
  return field_ ? field_->GetNameString() : KStringW();
}

KStringW DBFieldInTableImpl::GetDescriptionString() const {
  return field_ ? field_->GetDescriptionString() : KStringW();
}

DbValueType DBFieldInTableImpl::GetValueType() const {
  return field_ ? field_->GetValueType() : DbValueType{};
}

std::optional<DBFieldDescription> DBFieldInTableImpl::Describe() const {
  DriverFieldRecord record;
  if (!field_ || !field_->GetDescription(record)) return std::nullopt;
  field_->FreeDescription(record);

  const KStringW table = GetTableName();
  const KStringW name = GetFullName().Mid(table.empty() ? 0 : table.size() + 1);
  return DBFieldDescription{name, table, GetValueType(), static_cast<std::uint16_t>(GetLength())};
}

}  // namespace tsdb
