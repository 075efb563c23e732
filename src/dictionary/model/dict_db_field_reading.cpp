// Reading a database field through its table's database library.
#include <algorithm>

#include "dictionary/model/dict_db_field.h"
#include "dictionary/physical/physical_table.h"

namespace tsdb {
namespace {

// Tables are compared by address, so three fields from two tables leave two entries, in the order
// of first selection. The table is returned even when it was listed already, since each field must
// still be selected in it.
PhysicalTable& AddTableOnce(const PhysicalField& field, std::vector<PhysicalTable*>& tables) {
  PhysicalTable* table = &field.GetTable();
  if (std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
  return *table;
}

}  // namespace

bool DictDBField::OpenForReading() {
  return physicalField_ && physicalField_->OpenForDriver() == kOk;
}

bool DictDBField::CloseAfterReading() {
  if (physicalField_) physicalField_->CloseForDriver();
  // True says only that a column is bound, not how the closing went.
  return physicalField_ != nullptr;
}

// The context is ignored, because a column's value comes from the driver and not from a record's
// data context.
bool DictDBField::ReadValue(MutableByteSpan buffer, ReadFlags& flags,
                            DSDataContextInterface* /*context*/) {
  return physicalField_ && physicalField_->DriverCall(buffer, flags.isNull, flags.isFirst) == kOk;
}

bool DictDBField::SelectForReading(std::vector<PhysicalTable*>& tables) {
  // An unbound field leaves the list untouched and answers false.
  if (physicalField_) AddTableOnce(*physicalField_, tables).SelectField(*physicalField_);
  return physicalField_ != nullptr;
}

bool DictDBField::SelectAsKey(std::vector<PhysicalTable*>& tables) {
  // A field may be selected both for reading and as a key with the same list, and its table still
  // appears once.
  if (physicalField_) AddTableOnce(*physicalField_, tables).SelectKeyField(*physicalField_);
  return physicalField_ != nullptr;
}

bool DictDBField::ReadRowValue(MutableByteSpan buffer, std::size_t& length) {
  return physicalField_ && physicalField_->ReadValue(buffer, length) == kOk;
}

bool DictDBField::ReadKeyValue(MutableByteSpan buffer, std::size_t& length) {
  return physicalField_ && physicalField_->ReadKeyValue(buffer, length) == kOk;
}

bool DictDBField::GetRowValuePointer(MutableByteSpan& value) {
  return physicalField_ && physicalField_->GetValuePointer(value) == kOk;
}

}  // namespace tsdb
