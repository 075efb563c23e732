#include "foundation/bytes/counted_buffer.h"

#include <algorithm>
#include <new>

namespace tsdb {
namespace {

// Makes `out` `length` bytes that begin with `head`, which may lie in `out` itself.
bool Replace(CountedBuffer& out, ByteSpan head, std::size_t length) {
  CountedBuffer fresh;
  const bool made = fresh.Resize(length);
  if (made) std::copy(head.begin(), head.end(), fresh.bytes().begin());
  out = std::move(fresh);
  return made;
}

}  // namespace

bool CountedBuffer::Allocate(std::size_t length) { return Replace(*this, {}, length); }

bool CountedBuffer::AssignBytes(ByteSpan bytes) { return Replace(*this, bytes, bytes.size()); }

bool CountedBuffer::AssignText(std::u16string_view text) {
  const ByteSpan units(reinterpret_cast<const std::uint8_t*>(text.data()),
                       text.size() * sizeof(char16_t));
  return Replace(*this, units, units.size() + sizeof(char16_t));
}

bool CountedBuffer::Resize(std::size_t length) {
  if (length > kMaxLength) return false;
  std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[length]());
  if (!block) return false;

  std::copy_n(data_.get(), std::min<std::size_t>(length, length_), block.get());
  data_ = std::move(block);
  length_ = static_cast<std::uint16_t>(length);
  return true;
}

std::u16string_view CountedBuffer::text() const {
  const std::u16string_view units(reinterpret_cast<const char16_t*>(data_.get()),
                                  length_ / sizeof(char16_t));
  return units.substr(0, units.find(u'\0'));
}

}  // namespace tsdb
