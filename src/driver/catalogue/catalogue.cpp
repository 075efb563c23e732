// The part of DictionaryConnection that shows its view to the host.
#include <utility>

#include "dictionary/model/dict_view.h"
#include "driver/catalogue/descriptions.h"
#include "driver/logon/dictionary_connection.h"

namespace tsdb {

std::vector<RecordPtr<DbTableInfo>> DictionaryConnection::FetchTableList() const {
  std::vector<RecordPtr<DbTableInfo>> records;
  if (const DictView* view = GetView()) {
    for (const auto& table : view->GetTableList()) records.push_back(DescribeTable(*table));
  }
  return records;
}

RecordPtr<DbTableInfo> DictionaryConnection::FetchTableInfo(const char16_t* name) const {
  DictTable* table = FindTable(name);
  return table ? DescribeTable(*table) : nullptr;
}

std::vector<RecordPtr<DbFieldInfo>> DictionaryConnection::FetchTableFields(
    const DbTableInfo& table) const {
  DictTable* dictTable = FindTable(table.name);
  if (!dictTable) return {};

  const ScopedOpen open(*dictTable);
  std::vector<RecordPtr<DbFieldInfo>> records;
  for (const auto& field : dictTable->GetFields()) {
    RecordPtr<DbFieldInfo> record = DescribeField(*field, table);
    if (!record) return {};
    records.push_back(std::move(record));
  }
  return records;
}

DictTable* DictionaryConnection::FindTable(const char16_t* name) const {
  return GetView() && name ? view_->FindTableByName(name) : nullptr;
}

}  // namespace tsdb
