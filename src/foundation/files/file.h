// Files on disk.
#pragma once

#include <string_view>

#include "foundation/files/file_base.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Unbuffered; closed by its destructor. Open flags are CFile's:
// `CFile::kModeRead | CFile::kShareDenyWrite`.
class CKFile final : public CKFileImpl {
 public:
  static constexpr UINT kReadWriteExclusive = CFile::kModeReadWrite | CFile::kShareExclusive;
  static constexpr UINT kReadWriteShared = CFile::kModeReadWrite | CFile::kShareDenyNone;

  Status Open(std::u16string_view path, UINT openFlags);

  // Creates and opens a file that did not exist, for its owner only; the caller deletes it (see
  // ScopedTempFile). Beside a path it is "~<prefix><4 hexadecimal digits>.tmp", the first free of
  // 100 names (else kNoTemporaryFile); with an empty path "<prefix>{GUID}.tmp" in the temporary
  // folder. A null prefix is CKDefaultTempPrefix().
  Status CreateTemp(std::u16string_view besidePath, UINT openFlags,
                    const char16_t* prefix = nullptr);

  // Opens the same path again; flags of 0 stand for kReadWriteShared.
  Status Duplicate(std::unique_ptr<CKFileBase>& copy, UINT openFlags) override;

  // Of the last successful open; it outlasts Close.
  const KStringW& path() const { return path_; }

 private:
  CAbstractFile& GetFileImpl() override { return file_; }
  const CAbstractFile& GetFileImpl() const override { return file_; }

  CFile file_;
  KStringW path_;
};

// At most three characters, from the message table; empty while that has none.
KStringW CKDefaultTempPrefix();

}  // namespace tsdb
