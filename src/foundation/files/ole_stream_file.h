// A stream of a structured storage as a file.
#pragma once

#include "foundation/files/file_base.h"
#include "foundation/text/kstring.h"
#include "platform/classlib/ole_stream_file.h"

namespace tsdb {

class CKOleStreamFile final : public CKFileImpl {
 public:
  // `mode` holds STGM flags. A failure is described in `error` and not recorded.
  bool OpenStream(IStorage& storage, const char16_t* name, DWORD mode,
                  CFileException* error = nullptr) {
    return file_.OpenStream(storage, name, mode, error);
  }
  bool CreateStream(IStorage& storage, const char16_t* name, DWORD mode,
                    CFileException* error = nullptr) {
    return file_.CreateStream(storage, name, mode, error);
  }

  // The stream's name in its storage; empty when it does not tell.
  KStringW GetName() const;

  // Copies from this file's position to its end, to the position of `target`.
  Status CopyTo(CKOleStreamFile& target);

  // Clones the stream; the flags do not count.
  Status Duplicate(std::unique_ptr<CKFileBase>& copy, UINT openFlags) override;

 private:
  CAbstractFile& GetFileImpl() override { return file_; }
  const CAbstractFile& GetFileImpl() const override { return file_; }

  COleStreamFile file_;
};

}  // namespace tsdb
