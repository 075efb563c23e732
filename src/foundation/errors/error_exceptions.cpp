// The mapping between error records and exceptions, in both directions.
#include "foundation/errors/error_exceptions.h"

#include "foundation/errors/current_error.h"
#include "platform/com/com_error.h"

namespace tsdb {
namespace {

// The codes of one kind of exception: the first plus the exception's cause.
struct CodeRange {
  // Both ends belong to the range.
  constexpr bool Contains(Status code) const { return code >= first && code <= last; }

  Status first;
  Status last;
};

constexpr CodeRange kFileCodes{CKError::kFileErrorBase, CKError::kDamagedElement};
constexpr CodeRange kArchiveCodes{CKError::kArchiveErrorBase, CKError::kArchiveErrorLast};

// Drops the thread's current error and makes a record without a cause. The record is only
// returned; making it current is left to the caller.
CKErrorRef StartChain(Status code) {
  CKClearError();
  return CKNewErrorInfo(code, {});
}

// Rethrows to let the catch clauses sort the exception by type. Archive and file causes are added
// to the first code of their range, which Throw subtracts again, so a file cause of 3 comes back
// as 3.
CKErrorRef RecordOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const CMemoryException&) {
    return CKStaticErrorInfo::For(CKError::kOutOfMemory);
  } catch (const CResourceException&) {
    return CKStaticErrorInfo::For(CKError::kResourceFailure);
  } catch (const CNotSupportedException&) {
    return CKStaticErrorInfo::For(CKError::kNotSupported);
  } catch (const CArchiveException& archive) {
    return StartChain(kArchiveCodes.first + archive.cause());
  } catch (const CFileException& file) {
    return StartChain(kFileCodes.first + file.cause());
  } catch (const COleException& ole) {
    return CKMakeError<CKOleErrorInfo>(ole.scode());
  } catch (const ComError& com) {
    return CKMakeError<CKOleErrorInfo>(com.result());
  } catch (const CKReturnException& carrier) {
    // A carrier may hold an empty reference; it becomes kFailure so that a caught exception never
    // reads as success.
    return carrier.error() ? carrier.error() : CKStaticErrorInfo::For(CKError::kFailure);
  } catch (...) {
    return CKStaticErrorInfo::For(CKError::kFailure);
  }
}

}  // namespace

void CKErrorRef::FromException(const std::exception_ptr& exception) noexcept {
  // A null exception leaves the reference as it was.
  if (exception) *this = RecordOf(exception);
}

// The first three tests search the whole chain, so running out of memory deep down decides the
// exception whatever code lies on top. The later tests look at the top code alone, which makes
// their order matter.
void CKErrorRef::Throw() const {
  if (!record_) return;
  if (record_->ContainsCode(CKError::kOutOfMemory)) throw CMemoryException();
  if (record_->ContainsCode(CKError::kResourceFailure)) throw CResourceException();
  if (record_->ContainsCode(CKError::kNotSupported)) throw CNotSupportedException();
  if (kArchiveCodes.Contains(code())) throw CArchiveException(code() - kArchiveCodes.first);
  if (kFileCodes.Contains(code())) throw CFileException(code() - kFileCodes.first);
  if (code() == CKError::kOleError) {
    // A plain record can carry kOleError without an scode, and then E_FAIL stands in.
    const auto* ole = dynamic_cast<const CKOleErrorInfo*>(record_);
    throw COleException(ole ? ole->scode() : E_FAIL);
  }
  // Carries the whole chain, which RecordOf unpacks unchanged.
  throw CKReturnException(*this);
}

void CKThrowInvalidArgument() { throw CInvalidArgException(); }

}  // namespace tsdb
