#include "query/reading/dict_read_table_info.h"

#include <algorithm>

#include "dictionary/model/dict_field.h"
#include "dictionary/model/dict_table_link.h"
#include "dictionary/physical/physical_table.h"
#include "foundation/messages/query_messages.h"

namespace tsdb {

Status DictReadTableInfo::SetKeyFields(DictTableLink& link) {
  const ScopedOpen open(link);
  if (!open) return QueryError::kDatabaseError;
  if (link.GetToIndexCount() != 1) return CKError::kFailure;
  if (const Status status = AllocateRecordBuffer(link.GetFromFieldList())) return status;

  key_.index = link.GetToIndex(0);
  key_.partMatch = link.GetPartMatch() != 0;
  link_ = &link;
  return kOk;
}

Status DictReadTableInfo::AllocateRecordBuffer(std::span<DictField* const> keyFields) {
  keyBuffer_.assign(kKeyBufferSize, 0);
  keyFields_.clear();
  key_.parts.clear();
  std::size_t offset = 0;
  for (DictField* field : keyFields) {
    const std::optional<ValueCarrier> carrier = FindValueCarrier(*field);
    if (!carrier || carrier->length > kMaxKeySize - offset) return CKError::kFailure;
    keyFields_.push_back(carrier->field);
    key_.parts.push_back({.value = ByteSpan(keyBuffer_).subspan(offset, carrier->length),
                          .type = carrier->field->GetValueType()});
    offset += carrier->length;
  }
  return kOk;
}

QELookupKind DictReadTableInfo::GetLookupKind() const {
  const auto kind = static_cast<QELookupKind>(link_ ? link_->GetLookupType() : 0);
  return kind <= QELookupKind::kSeries ? kind : QELookupKind::kParallel;
}

void DictReadTableInfo::Reset() {
  Close();
  FreeIndexRanges();
  rangeIndex_.reset();
  level_ = kOutsideLevels;
  link_ = nullptr;
}

void DictReadTableInfo::ChooseKeyFields(std::span<const KeySpec> specs, PatternRanges patterns) {
  if (IsKeyed() || level_ == kRootLevel) rangeIndex_ = FindBestCover(table_, specs, patterns);
}

void DictReadTableInfo::ChooseIndex(std::span<const PhysicalField* const> linkFields) {
  const std::optional<std::size_t> number = SelectLinkIndex(linkFields);
  if (level_ == kRootLevel && number && &linkFields.front()->GetTable() == &table_) {
    rangeIndex_ = IndexCover{*number, linkFields.size()};
  }
}

void DictReadTableInfo::SetIndexRanges(std::span<const KeySpec> specs) {
  FreeIndexRanges();
  for (const KeySpec& spec : specs) {
    if (spec.field && &spec.field->GetTable() == &table_) rangeSets_.push_back(MakeRangeSet(spec));
  }
}

void DictReadTableInfo::AppendRangeSets(std::vector<RangeSet>& sets) const {
  for (const RangeSet& set : rangeSets_) {
    sets.emplace_back(set).indexNumber = rangeIndex_.value_or(IndexCover()).indexNumber;
  }
}

Status DictReadTableInfo::Open(TableOpener& opener) {
  Close();
  return opener.Open(table_, reader_);
}

void DictReadTableInfo::Close() {
  reader_.reset();
  position_ = Position::kAtStart;
}

void DictReadTableInfo::Restart() {
  if (reader_) reader_->Restart();
  position_ = Position::kAtStart;
}

Status DictReadTableInfo::FillKey(FieldValueSource& source) {
  MutableByteSpan rest = keyBuffer_;
  for (std::size_t i = 0; i < keyFields_.size(); ++i) {
    LookupKey::Part& part = key_.parts[i];
    const MutableByteSpan value = rest.first(part.value.size());
    std::fill(value.begin(), value.end(), std::uint8_t{0});
    if (const Status status = source.ReadFieldValue(*keyFields_[i], value, part.isNull)) {
      return status;
    }
    rest = rest.subspan(value.size());
  }
  return kOk;
}

bool DictReadTableInfo::IsKeyAllNull() const {
  return std::all_of(key_.parts.begin(), key_.parts.end(),
                     [](const LookupKey::Part& part) { return part.isNull; });
}

Status DictReadTableInfo::ReadTableRecord(FieldValueSource& source) {
  if (IsExhausted()) return kOk;
  if (IsKeyed() && position_ == Position::kAtStart) {
    if (const Status status = FillKey(source)) return status;
  }

  Status status = kOk;
  bool got = false;
  if (reader_ && !IsKeyed()) {
    status = reader_->ReadNext(got);
  } else if (reader_ && !IsKeyAllNull()) {
    status = reader_->ReadNextMatch(key_, got);
  }
  position_ = got && status == kOk ? Position::kOnRecord : Position::kAtEnd;
  return status;
}

Status DictReadTableInfo::ReadValue(const PhysicalField& field, MutableByteSpan value,
                                    bool& isNull) {
  isNull = !HasRecord();
  return isNull ? kOk : reader_->ReadValue(field, value, isNull);
}

}  // namespace tsdb
