#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "failure.h"
#include "foundation/bytes/byte_span.h"
#include "platform/system/handles.h"

namespace tsdb::xbase {

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A file read and written at any offset. A page that was read once is kept, so that the probes of
// a binary search and a walk over neighbouring rows seldom reach the system.
class PagedFile {
 public:
  enum class Mode { kOpen, kCreate };

  // `damaged` is the failure of a read that passes the end.
  PagedFile(std::string_view path, Mode mode, Failure damaged);

  std::uint64_t size() const { return size_; }

  std::string Read(std::uint64_t offset, std::size_t count);
  void Write(std::uint64_t offset, ByteSpan bytes);

 private:
  struct Closer {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
  };

  std::string_view Page(std::uint64_t number);
  bool Seek(std::uint64_t offset);

  std::unique_ptr<void, Closer> handle_;
  Failure damaged_;
  std::uint64_t size_ = 0;
  std::unordered_map<std::uint64_t, std::string> pages_;
};

}  // namespace tsdb::xbase
