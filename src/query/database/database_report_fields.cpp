// The report's fields, and keeping them in step with a view that has changed.
#include <algorithm>

#include "dictionary/model/dict_view.h"
#include "dictionary/physical/driver_field_record.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "platform/system/message_box.h"
#include "query/database/database.h"

namespace tsdb {
namespace {

using ReportFields = std::vector<std::unique_ptr<DBTableField>>;

template <typename Field>
Field* Append(ReportFields& fields, std::unique_ptr<Field> field) {
  // The pointer is taken before the move, which leaves the unique_ptr empty. It stays valid as the
  // list grows, because growth moves the owners and not the fields.
  Field* added = field.get();
  fields.push_back(std::move(field));
  return added;
}

DBFieldDescription Describe(const DictField& field) {
  DriverFieldRecord record;
  field.GetDescription(record);
  const DictTable* table = field.GetTable();
  return {field.GetName(), table ? table->GetName() : KStringW(), record.valueType,
          record.byteLength};
}

}  // namespace

DictionaryField* Database::FindDictionaryField(DictField& field, IfMissing ifMissing) {
  for (const auto& reportField : reportFields_) {
    // Fields are matched by address. Another DictField with the same name does not count, and with
    // kCreate it gets a report field of its own.
    if (reportField->GetDictionaryField() == &field) {
      return static_cast<DictionaryField*>(reportField.get());
    }
  }
  if (ifMissing == IfMissing::kNothing) return nullptr;
  return Append(reportFields_, std::make_unique<DictionaryField>(field));
}

DatabaseField* Database::FindDatabaseField(QEHandle<const QEFieldRecord> field,
                                           IfMissing ifMissing) {
  for (const auto& reportField : reportFields_) {
    // The kind is tested first, so only a database field is asked for its handle and cast.
    if (reportField->IsDatabaseField() && reportField->GetFieldHandle() == field) {
      return static_cast<DatabaseField*>(reportField.get());
    }
  }
  if (ifMissing == IfMissing::kNothing) return nullptr;
  return Append(reportFields_, std::make_unique<DatabaseField>(field));
}

void Database::RemoveReportField(DBTableField*& field) {
  // The caller's pointer is cleared before the field is destroyed. A pointer that is not in the
  // list is cleared as well, but nothing is deleted.
  const DBTableField* removed = std::exchange(field, nullptr);
  std::erase_if(reportFields_, [removed](const auto& each) { return each.get() == removed; });
}

// Compares addresses and dereferences nothing of the argument, so it can be asked about a field
// that may already have been deleted.
bool Database::HasReportField(const DBTableField* field) const {
  return std::any_of(reportFields_.begin(), reportFields_.end(),
                     [field](const auto& each) { return each.get() == field; });
}

// Returns a separate list, so that callers can walk it while the callback adds or removes report
// fields. Its pointers can go stale meanwhile, hence the checks with HasReportField.
std::vector<DictionaryField*> Database::GetDictionaryFields() const {
  std::vector<DictionaryField*> fields;
  for (const auto& field : reportFields_) {
    if (field->IsDictionaryField()) fields.push_back(static_cast<DictionaryField*>(field.get()));
  }
  return fields;
}

void Database::SetFieldChangeCallback(FieldChangeCallback callback, void* context) {
  fieldChangeCallback_ = callback;
  callbackContext_ = context;
}

void Database::NotifyFieldChange(DBTableField* field, const DBFieldDescription* before,
                                 const DBFieldDescription* after) const {
  if (fieldChangeCallback_) fieldChangeCallback_(field, before, after, callbackContext_);
}

void Database::NotifyFieldsMissing(const std::vector<DictionaryField*>& fields) const {
  for (DictionaryField* field : fields) {
    // Checked anew for each field, as the callback for an earlier one may have removed it. Two
    // null descriptions tell the callback that the field is missing.
    if (HasReportField(field)) NotifyFieldChange(field, nullptr, nullptr);
  }
}

Status Database::VerifyDictionaryFields() {
  if (!view_) return kOk;

  std::vector<DictionaryField*> detached = GetDictionaryFields();
  std::erase_if(detached, [](const DictionaryField* field) {
    return !DictView::IsDetachedField(*field->GetDictionaryField());
  });
  if (detached.empty()) return kOk;

  const int answer =
      CKMessageBox(QueryError::kFieldsMissingCaption, QueryError::kFieldsMissingQuestion,
                   MB_YESNO | MB_ICONEXCLAMATION, {dictionaryPath_});
  // Returns before any callback has run, so a refusal leaves the report's fields as they were.
  if (answer != IDYES) return CKError::kCancelled;
  NotifyFieldsMissing(detached);
  return kOk;
}

void Database::RemapDictionaryFields() {
  if (!view_) return;

  std::vector<DictionaryField*> unmatched;
  for (DictionaryField* field : GetDictionaryFields()) {
    if (!HasReportField(field)) continue;  // the callback has removed it
    if (DictField* counterpart = view_->FindMatchingField(*field->GetDictionaryField())) {
      RemapField(*field, *counterpart);
    } else {
      unmatched.push_back(field);
    }
  }
  // Held back until the loop is done, so the callback hears of missing fields after the others
  // have been remapped.
  NotifyFieldsMissing(unmatched);
}

void Database::RemapField(DictionaryField& field, DictField& counterpart) {
  const DictField& former = *field.GetDictionaryField();
  const auto index = IndexOfFieldInUse(&former);
  if (!index) return;

  // Removing first keeps the place: with A, B, C in use and B at 1, the list becomes A, C and then
  // A, the counterpart, C. It also matters if both are the same field, since inserting would then
  // do nothing and the removal after it would drop the field.
  RemoveFieldInUse(&former);
  InsertFieldInUse(&counterpart, *index);
  field.SetDictField(counterpart);

  // The reference still names the former dictionary field although the report field has moved on,
  // so both can be described here. The descriptions are locals, and the callback must copy what it
  // wants to keep. It is called last because it may delete the report field.
  const DBFieldDescription before = Describe(former);
  const DBFieldDescription after = Describe(counterpart);
  NotifyFieldChange(&field, &before, &after);
}

}  // namespace tsdb
