/*
 * Opens tagged streams over files, memory blocks and storage streams, and moves whole records
 * through them. The openers fill a TLVDescriptorPtr, and the record functions use the
 * TLVDescriptor interface, so they don't depend on what holds the bytes. The reading ones look at
 * the header before they consume the element. TLVClose hands back the closing status that mere
 * destruction would lose.
 */
#include "foundation/tlv/tlv.h"

#include <algorithm>
#include <new>
#include <vector>

#include "foundation/errors/current_error.h"
#include "foundation/files/file_errors.h"
#include "foundation/text/ansi.h"
#include "foundation/tlv/tlv_file.h"
#include "foundation/tlv/tlv_memory.h"
#include "foundation/tlv/tlv_stream.h"

namespace tsdb {
namespace {

template <typename Descriptor, typename Source>
Status Make(Source source, TLVDescriptorPtr& descriptor) {
  descriptor.reset(new (std::nothrow) Descriptor(source));
  return descriptor ? kOk : CKError::kOutOfMemory;
}

Status WriteNarrow(TLVDescriptor& stream, TLVTag tag, std::size_t length,
                   std::u16string_view text) {
  if (length > kTLVMaxLength) return CKError::kOutOfMemory;
  try {
    std::vector<std::uint8_t> value = CKWideToNewAnsi(text);
    // Zero-fills a short conversion and cuts a long one, so the value has exactly `length` bytes.
    value.resize(length);
    return stream.WriteElement(tag, value) == kOk ? kOk : CKError::kOutOfMemory;
  } catch (const std::bad_alloc&) {
    return CKError::kOutOfMemory;
  }
}

Status OpenFile(std::u16string_view path, std::uint32_t openFlags, TLVFile::Writes writes,
                TLVDescriptorPtr& descriptor) {
  // Destroys the caller's earlier descriptor first, so its file is closed before this one is
  // opened, even when both have the same path.
  descriptor.reset();
  std::unique_ptr<TLVFile> file;
  if (const Status status = TLVCreateFile(file)) return status;
  if (const Status status = file->Open(path, openFlags, writes)) return status;
  // Handed over only once open; a failure above leaves `descriptor` null.
  descriptor = std::move(file);
  return kOk;
}

}  // namespace

Status TLVOpenFile(std::u16string_view path, std::uint32_t openFlags,
                   TLVDescriptorPtr& descriptor) {
  return OpenFile(path, openFlags, TLVFile::Writes::kAtOnce, descriptor);
}

Status TLVOpenBufferedFile(std::u16string_view path, std::uint32_t openFlags,
                           TLVDescriptorPtr& descriptor) {
  return OpenFile(path, openFlags, TLVFile::Writes::kBuffered, descriptor);
}

Status TLVOpenMemory(ByteSpan block, TLVDescriptorPtr& descriptor) {
  descriptor.reset();
  return block.empty() ? CKError::kOutOfMemory : TLVNewMemory(block, descriptor);
}

Status TLVNewMemory(ByteSpan block, TLVDescriptorPtr& descriptor) {
  return Make<TLVMemory>(block, descriptor);
}

Status TLVCreateStorageStream(IStorage& storage, const char16_t* name,
                              TLVDescriptorPtr& descriptor) {
  descriptor.reset();
  ComPtr<IStream> stream;
  const HRESULT result = storage.CreateStream(
      name, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, stream.Receive());
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));

  const Status status = Make<TLVStream>(stream.get(), descriptor);
  // The local reference goes before DestroyElement, so that it doesn't hold the stream open. The
  // deletion keeps a failed call from leaving an empty stream in the storage.
  stream.reset();
  if (status != kOk) storage.DestroyElement(name);
  return status;
}

Status TLVOpenStorageStream(IStorage& storage, const char16_t* name, TLVDescriptorPtr& descriptor) {
  descriptor.reset();
  ComPtr<IStream> stream;
  const HRESULT result =
      storage.OpenStream(name, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
  if (FAILED(result)) return CKSetError(CKFileErrorFromStorageError(result));
  return Make<TLVStream>(stream.get(), descriptor);
}

Status TLVClose(TLVDescriptorPtr descriptor) { return descriptor ? descriptor->Close() : kOk; }

bool TLVReadTagged(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer, std::size_t& length) {
  length = 0;
  TLVHeader header;
  // The tests stop at the first failure, so a 12-byte value for an 8-byte buffer is turned down on
  // its header and stays unread.
  return stream.PeekElement(header) == kOk && header.tag == tag && header.length <= buffer.size() &&
         TLVReadUpTo(stream, tag, buffer, length) == kOk;
}

Status TLVReadExact(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer) {
  TLVHeader header;
  if (const Status status = stream.PeekElement(header)) return status;
  // Peeking first keeps a short value unread: 6 bytes for a buffer of 8 fail here. A longer value
  // passes, and its first 8 bytes are copied.
  if (header.length < buffer.size()) return CKSetError(CKError::kDamagedElement);
  std::size_t length = 0;
  return TLVReadUpTo(stream, tag, buffer, length);
}

Status TLVReadUpTo(TLVDescriptor& stream, TLVTag tag, MutableByteSpan buffer, std::size_t& length) {
  TLVElement element;
  if (const Status status = stream.Expect(tag, element)) return status;
  // This is the full size, so the caller can tell a cut: 12 bytes into a buffer of 8 copy 8 and
  // report 12.
  length = element.size();
  std::copy_n(element.value().begin(), std::min(length, buffer.size()), buffer.begin());
  return element.empty() ? CKError::kOutOfMemory : kOk;
}

Status WriteNarrowStringRecord(TLVDescriptor& stream, TLVTag tag, std::size_t length,
                               const char16_t* text) {
  return text ? WriteNarrow(stream, tag, length, text) : kOk;
}

// A text of 32759 units takes 65519 bytes and is within kTLVMaxLength (65520); one of 32760 units
// takes 65521 and is refused.
Status WriteNarrowStringRecord(TLVDescriptor& stream, TLVTag tag, std::u16string_view text) {
  return WriteNarrow(stream, tag, 2 * text.size() + 1, text);
}

}  // namespace tsdb
