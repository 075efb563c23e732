#include "platform/classlib/archive.h"

#include <bit>

namespace tsdb {

static_assert(std::endian::native == std::endian::little);

void CArchive::Write(const void* bytes, size_t count) {
  if (!IsStoring()) throw CArchiveException(CArchiveException::kReadOnly);
  file_.Write(bytes, count);
}

void CArchive::Read(void* bytes, size_t count) {
  if (!IsLoading()) throw CArchiveException(CArchiveException::kWriteOnly);
  if (file_.Read(bytes, count) < count) throw CArchiveException(CArchiveException::kEndOfFile);
}

CArchive& CArchive::operator<<(int32_t value) {
  Write(&value, sizeof value);
  return *this;
}

CArchive& CArchive::operator>>(int32_t& value) {
  Read(&value, sizeof value);
  return *this;
}

}  // namespace tsdb
