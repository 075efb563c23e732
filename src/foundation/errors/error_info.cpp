/*
 * Builds and reads chains of reference-counted error records, each pointing to the record of its
 * cause. CKErrorRef holds one count on the top record, and every record holds one on its cause, so
 * dropping the last reference frees the chain downward until a record still in use. Shared static
 * records stand outside the counting and serve when no memory can be had.
 */
#include "foundation/errors/error_info.h"

#include <array>
#include <new>
#include <utility>

#include "foundation/messages/message_format.h"
#include "foundation/text/string_edit.h"

namespace tsdb {
namespace {

KStringW DescribeOleError(std::int32_t scode) {
  KStringW text = u"OLE Error 0x";
  // Takes four bits at a time from the top, always eight digits; the mask removes the sign bits
  // that the shift of a negative code brings in.
  for (int shift = 28; shift >= 0; shift -= 4) text += u"0123456789ABCDEF"[(scode >> shift) & 0xF];
  return text;
}

// Never destroyed, since a thread may still refer to a record while the process ends.
union SharedRecords {
  SharedRecords()
      : all{CKStaticErrorInfo(CKError::kFailure),
            CKStaticErrorInfo(CKError::kNotSupported),
            CKStaticErrorInfo(CKError::kOutOfMemory),
            CKStaticErrorInfo(CKError::kCancelled),
            CKStaticErrorInfo(CKError::kResourceFailure),
            CKStaticErrorInfo(CKError::kArchiveBadSchema)} {}
  // The empty body is what keeps the array alive, since a union does not destroy its members by
  // itself.
  ~SharedRecords() {}

  std::array<CKStaticErrorInfo, 6> all;
};

}  // namespace

void CKErrorRef::Assign(CKErrorInfo* record) noexcept {
  // The new record is counted before the old one is released, for it may be the same record or one
  // that only the old chain keeps alive.
  if (record) record->AddRef();
  if (CKErrorInfo* previous = std::exchange(record_, record)) previous->Release();
}

Status CKErrorRef::code() const noexcept { return record_ ? record_->code() : kOk; }

bool CKErrorRef::Contains(const CKErrorInfo& record) const noexcept {
  return record_ && record_->ContainsError(record);
}

ErrorText CKErrorRef::GetText() const {
  ErrorText deepest{code(), {}};
  for (const CKErrorInfo* record = record_; record; record = record->cause().get()) {
    // Each text found replaces the one from above, so the record nearest the root wins. If none
    // has text, the top code stays with an empty text.
    if (const KStringW text = record->GetText(); !text.empty()) deepest = {record->code(), text};
  }
  return deepest;
}

CKErrorInfo::CKErrorInfo(Status code, const CKErrorRef& cause, std::u16string_view argument)
    : code_(code), cause_(cause), argument_(argument) {}

void CKErrorInfo::AddRef() noexcept {
  if (counted_) ++references_;
}

void CKErrorInfo::Release() noexcept {
  // A loop, so that no length of chain can exhaust the stack.
  for (CKErrorInfo* record = this; record && record->counted_ && --record->references_ == 0;) {
    // Detaching the cause keeps the destructor from releasing it recursively; the loop takes over
    // that reference and drops it in the next round.
    CKErrorInfo* cause = std::exchange(record->cause_.record_, nullptr);
    delete record;
    record = cause;
  }
}

bool CKErrorInfo::ContainsCode(Status code) const noexcept {
  for (const CKErrorInfo* record = this; record; record = record->cause_.get()) {
    if (record->code_ == code) return true;
  }
  return false;
}

Status CKErrorInfo::GetRootCode() const noexcept {
  const CKErrorInfo* root = this;
  while (root->cause_) root = root->cause_.get();
  return root->code_;
}

KStringW CKErrorInfo::GetText() const {
  KStringW text = CKFormatMessage(code_, {argument_}).value_or(KStringW());
  // The argument is appended as a detail line only when the message does not already show it.
  if (text.empty() || CKStrFind(text, argument_) != kNotFound) return text;
  if (const auto detail = CKFormatMessage(CKError::kDetail, {argument_}))
    (text += u'\n') += *detail;
  return text;
}

CKErrorRef CKStaticErrorInfo::For(Status code) noexcept {
  // Built on first use and then shared by all threads.
  static SharedRecords records;
  for (CKStaticErrorInfo& record : records.all) {
    if (record.code() == code) return CKErrorRef(&record);
  }
  // A code without a shared record gets the first one, kFailure.
  return CKErrorRef(&records.all.front());
}

CKOleErrorInfo::CKOleErrorInfo(std::int32_t scode)
    : CKErrorInfo(CKError::kOleError, {}, DescribeOleError(scode)), scode_(scode) {}

CKErrorRef CKNewErrorInfo(Status code, const CKErrorRef& cause,
                          std::u16string_view argument) noexcept {
  if (code == kOk) return {};
  try {
    return CKErrorRef(new CKErrorInfo(code, cause, argument));
  } catch (const std::bad_alloc&) {
    // Keeps the older explanation if there is one, at the price of losing the new code from the
    // chain.
    return cause ? cause : CKStaticErrorInfo::For(CKError::kOutOfMemory);
  }
}

const CKOleErrorInfo* CKFindOleError(const CKErrorRef& chain) noexcept {
  const CKOleErrorInfo* deepest = nullptr;
  for (const CKErrorInfo* record = chain.get(); record; record = record->cause().get()) {
    // Goes on after a match, so the OLE error closest to the root is answered; null if the chain
    // has none.
    if (const auto* ole = dynamic_cast<const CKOleErrorInfo*>(record)) deepest = ole;
  }
  return deepest;
}

}  // namespace tsdb
