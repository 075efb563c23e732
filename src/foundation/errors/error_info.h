// Error records. Each names a message and the record that caused it, so that a chain runs from
// the latest effect down to the first cause. A record belongs to the thread that made it.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class CKErrorInfo;

// The message that best explains a chain.
struct ErrorText {
  Status code = kOk;
  KStringW text;
};

// A counted reference to a record, or to none.
class CKErrorRef {
 public:
  constexpr CKErrorRef() noexcept = default;
  explicit CKErrorRef(CKErrorInfo* record) noexcept { Assign(record); }
  CKErrorRef(const CKErrorRef& other) noexcept { Assign(other.record_); }
  CKErrorRef& operator=(const CKErrorRef& other) noexcept {
    Assign(other.record_);
    return *this;
  }
  ~CKErrorRef() { Assign(nullptr); }

  void Assign(CKErrorInfo* record) noexcept;

  CKErrorInfo* get() const noexcept { return record_; }
  CKErrorInfo* operator->() const noexcept { return record_; }
  explicit operator bool() const noexcept { return record_ != nullptr; }
  // kOk for none.
  Status code() const noexcept;

  // Whether the chain holds a record with the code of `record`.
  bool Contains(const CKErrorInfo& record) const noexcept;

  // The deepest record that has a text; where none has, the latest code and no text.
  ErrorText GetText() const;

  // Refers to the record that stands for the exception; unchanged when there is no exception.
  void FromException(const std::exception_ptr& exception) noexcept;
  // Raises the exception that stands for the chain; returns only when there is no record.
  void Throw() const;

 private:
  friend class CKErrorInfo;

  CKErrorInfo* record_ = nullptr;
};

class CKErrorInfo {
 public:
  CKErrorInfo(Status code, const CKErrorRef& cause, std::u16string_view argument = {});
  CKErrorInfo(const CKErrorInfo&) = delete;
  CKErrorInfo& operator=(const CKErrorInfo&) = delete;
  virtual ~CKErrorInfo() = default;

  Status code() const noexcept { return code_; }
  const CKErrorRef& cause() const noexcept { return cause_; }
  // The text to be inserted into the message.
  const KStringW& argument() const noexcept { return argument_; }

  // Whether this record or one of its causes has the code.
  bool ContainsCode(Status code) const noexcept;
  bool ContainsError(const CKErrorInfo& other) const noexcept { return ContainsCode(other.code_); }
  Status GetRootCode() const noexcept;

  // The message with the argument in it, or on a line after it. Empty when there is no message.
  KStringW GetText() const;

 protected:
  // Makes a record that is neither counted nor deleted.
  explicit CKErrorInfo(Status code) noexcept : code_(code), counted_(false) {}

 private:
  friend class CKErrorRef;

  void AddRef() noexcept;
  void Release() noexcept;

  Status code_;
  CKErrorRef cause_;
  KStringW argument_;
  std::uint32_t references_ = 0;
  bool counted_ = true;
};

// The records that all threads share and that take no memory to report.
class CKStaticErrorInfo final : public CKErrorInfo {
 public:
  explicit CKStaticErrorInfo(Status code) noexcept : CKErrorInfo(code) {}

  // The shared record of the code; that of CKError::kFailure for a code without one.
  static CKErrorRef For(Status code) noexcept;
};

// CKError::kOleError, with the failing call's result.
class CKOleErrorInfo final : public CKErrorInfo {
 public:
  explicit CKOleErrorInfo(std::int32_t scode);

  std::int32_t scode() const noexcept { return scode_; }

 private:
  std::int32_t scode_;
};

// A new record of any kind; the shared out-of-memory record when it cannot be made.
template <class Record, class... Arguments>
CKErrorRef CKMakeError(Arguments&&... arguments) noexcept {
  try {
    return CKErrorRef(new Record(static_cast<Arguments&&>(arguments)...));
  } catch (...) {
    return CKStaticErrorInfo::For(CKError::kOutOfMemory);
  }
}

// A new plain record; none for kOk. Without memory the cause, if there is one, stands in for it.
CKErrorRef CKNewErrorInfo(Status code, const CKErrorRef& cause,
                          std::u16string_view argument = {}) noexcept;

// The deepest OLE record of the chain, or null.
const CKOleErrorInfo* CKFindOleError(const CKErrorRef& chain) noexcept;

}  // namespace tsdb
