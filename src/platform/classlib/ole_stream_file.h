#pragma once

#include "platform/classlib/file.h"

struct IStorage;
struct IStream;

namespace tsdb {

// A COM stream as a file. It holds one reference to the stream while it is open.
class COleStreamFile : public CAbstractFile {
 public:
  TSDB_RUNTIME_CLASS(COleStreamFile, CAbstractFile);

  COleStreamFile() = default;
  ~COleStreamFile() override;

  // `mode` holds STGM flags, which have the values of CFile's open flags. Neither throws: on
  // failure they answer false and fill `error`.
  bool OpenStream(IStorage& storage, const char16_t* name, DWORD mode,
                  CFileException* error = nullptr);
  bool CreateStream(IStorage& storage, const char16_t* name, DWORD mode,
                    CFileException* error = nullptr);

  // Closes what was open before and adds a reference of its own to `stream`.
  void Attach(IStream& stream);
  IStream* GetStream() const { return stream_; }

  bool IsOpen() const override { return stream_ != nullptr; }
  size_t Read(void* buffer, size_t count) override;
  void Write(const void* buffer, size_t count) override;
  uint64_t Seek(int64_t offset, SeekOrigin origin) override;
  uint64_t GetPosition() const override;
  uint64_t GetLength() const override;
  void SetLength(uint64_t length) override;
  void Close() override;
  void Abort() noexcept override;

 private:
  bool Adopt(HRESULT result, IStream* stream, CFileException* error);
  IStream& OpenedStream() const;

  IStream* stream_ = nullptr;
};

}  // namespace tsdb
