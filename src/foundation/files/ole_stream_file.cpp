/*
 * Passes naming, copying and duplicating straight to the underlying IStream, once the file is
 * known to be open. Copying and duplicating report a failed HRESULT as a file error through
 * CKSetError, while GetName just returns an empty name.
 */
#include "foundation/files/ole_stream_file.h"

#include "foundation/errors/current_error.h"
#include "foundation/files/file_errors.h"
#include "platform/com/com_ptr.h"
#include "platform/com/storage.h"

namespace tsdb {

KStringW CKOleStreamFile::GetName() const {
  STATSTG description{};
  if (!IsOpen() || FAILED(file_.GetStream()->Stat(&description, STATFLAG_DEFAULT))) return {};
  // With STATFLAG_DEFAULT, Stat allocates the name and leaves it to the caller to free.
  const std::unique_ptr<char16_t, decltype(&CoTaskMemFree)> name(description.pwcsName,
                                                                 &CoTaskMemFree);
  return name.get();
}

Status CKOleStreamFile::CopyTo(CKOleStreamFile& target) {
  const FileOffset length = GetLength();
  if (length == kNoFileOffset || !target.IsOpen()) return CKSetError(CKError::kInvalidFile);

  // The length is an upper limit: at position 30 of 100 bytes, the stream stops after 70.
  const HRESULT result = file_.GetStream()->CopyTo(
      target.file_.GetStream(), {static_cast<ULONGLONG>(length)}, nullptr, nullptr);
  return FAILED(result) ? CKSetError(CKFileErrorFromStorageError(result)) : kOk;
}

Status CKOleStreamFile::Duplicate(std::unique_ptr<CKFileBase>& copy, UINT /*openFlags*/) {
  // Cleared first and set last, so a failure leaves the caller with null.
  copy.reset();
  if (!IsOpen()) return CKSetError(CKError::kInvalidFile);

  ComPtr<IStream> clone;
  const HRESULT result = file_.GetStream()->Clone(clone.Receive());
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));

  return CKGuard([&] {
    auto second = std::make_unique<CKOleStreamFile>();
    second->file_.Attach(*clone);
    copy = std::move(second);
    return kOk;
  });
}

}  // namespace tsdb
