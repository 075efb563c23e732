/*
 * Builds, copies and frees singly linked chains of error records, in loops rather than by
 * recursion, and turns a failed allocation into a null record or a missing message.
 */
#include "driver/records/error_info.h"

#include <new>
#include <utility>

#include "driver/records/record.h"
#include "foundation/text/ansi.h"
#include "foundation/text/terminated_text.h"

namespace tsdb {
namespace {

// Typed, because a bare nullptr would fit both NewErrorInfo overloads equally well.
constexpr const char16_t* kNoText = nullptr;

}  // namespace

void FreeContents(DbErrorInfo& error) noexcept {
  FreeErrorInfo(std::exchange(error.next, nullptr));
  FreeText(std::exchange(error.message, nullptr));
}

void FreeErrorInfo(DbErrorInfo* error) noexcept {
  while (error) {
    FreeText(error->message);
    // The exchange moves `error` on before the old record is deleted.
    delete std::exchange(error, error->next);
  }
}

ErrorInfoPtr NewErrorInfo(DbResultCode code, const char16_t* text) noexcept {
  ErrorInfoPtr error(new (std::nothrow) DbErrorInfo{.code = code});
  if (error) error->message = CKWcsDup(text).release();
  return error;
}

ErrorInfoPtr NewErrorInfo(DbResultCode code, const char* text) noexcept try {
  return NewErrorInfo(code, text ? CKMbsToNewWcs(text).c_str() : kNoText);
} catch (const std::bad_alloc&) {
  return NewErrorInfo(code, kNoText);
}

ErrorInfoPtr CopyFrom(const DbErrorInfo* source) noexcept {
  if (!source) return NewErrorInfo(kDbOk, kNoText);
  ErrorInfoPtr copy = NewErrorInfo(source->code, source->message);
  // If a record cannot be allocated, `last` becomes null and the copy ends with the records made
  // so far.
  for (DbErrorInfo* last = copy.get(); last && (source = source->next); last = last->next) {
    last->next = NewErrorInfo(source->code, source->message).release();
  }
  return copy;
}

DbErrorInfo& Last(DbErrorInfo& error) noexcept {
  DbErrorInfo* last = &error;
  while (last->next) last = last->next;
  return *last;
}

}  // namespace tsdb
