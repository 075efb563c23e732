#include "support/host/rowset.h"

#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

std::string CellText(DbResultCode result, const Variant& value) {
  if (result != kDbOk) return "<error " + std::to_string(result) + '>';
  if (value.vt == VT_NULL) return "<null>";
  return value.vt == VT_EMPTY ? "<empty>" : ValueText(value);
}

}  // namespace

Rowset::Rowset(const Connection& connection, Command command)
    : host_(connection.host()), command_(std::move(command)) {
  DbRowset* rowset = nullptr;
  connection.Execute(command_, rowset).ThrowUnlessOk();
  const DbCommandInfo* info = command_.get();
  rowset_ = {rowset, [close = host_.DbCloseRowset](DbRowset* open) { close(open, _); }};

  bindings_.reserve(info->fieldCount);
  for (std::uint32_t position = 1; position <= info->fieldCount; ++position) {
    const DbFieldReference reference = {sizeof reference, kDbReferenceByPosition, position};
    DbFieldBinding* binding = nullptr;
    host_.Call(host_.DbBindToField, rowset, &reference, &binding).ThrowUnlessOk();
    bindings_.emplace_back(binding, host_.DbFreeFieldBinding);
  }
}

std::string Rowset::Record() const {
  std::string record;
  for (std::size_t field = 0; field < bindings_.size(); ++field) {
    Variant value;
    const DbResultCode result = Read(field, value);
    record += (field > 0 ? "|" : "") + CellText(result, value);
  }
  return record;
}

std::vector<std::string> Rowset::ReadAll() const {
  std::vector<std::string> records;
  DbResultCode moved = Move(kDbMoveFirst);
  for (; moved == kDbOk; moved = Move(kDbMoveNext)) records.push_back(Record());
  if (moved != kDbNoMoreRecords) Answer{moved}.ThrowUnlessOk();
  return records;
}

}  // namespace tsdb::host
