#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/classlib/file.h"

namespace tsdb {

// Stores values in a file, or loads them from it, little-endian. Going the wrong way and loading
// past the end throw CArchiveException; the file's own failures pass through.
class CArchive {
 public:
  enum class Mode { kStore, kLoad };

  CArchive(CAbstractFile& file, Mode mode) : file_(file), mode_(mode) {}

  bool IsStoring() const { return mode_ == Mode::kStore; }
  bool IsLoading() const { return mode_ == Mode::kLoad; }
  CAbstractFile& GetFile() const { return file_; }

  // Both move exactly `count` bytes.
  void Write(const void* bytes, size_t count);
  void Read(void* bytes, size_t count);

  CArchive& operator<<(int32_t value);
  CArchive& operator>>(int32_t& value);

 private:
  CAbstractFile& file_;
  Mode mode_;
};

}  // namespace tsdb
