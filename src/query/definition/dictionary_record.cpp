/*
 * Converts a DictionaryRecord to its stored bytes and back. Writing produces the narrow form with
 * paths, while reading recognises the form by the size of the element and lets the short names
 * stand in for missing paths. The setters cut the texts to the stored widths, so a record filled
 * through them loses nothing more to its width in characters.
 */
#include "query/definition/dictionary_record.h"

#include "dictionary/model/location_info.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/errors/current_error.h"
#include "query/definition/record_reader.h"

namespace tsdb {
namespace {

constexpr std::size_t kNameWidth = DictionaryRecord::kNameWidth;
constexpr std::size_t kPathWidth = DictionaryRecord::kPathWidth;

// The three stored forms: names only, names and paths, and the same in UTF-16.
constexpr std::size_t kShortSize = 2 * kNameWidth + sizeof(ObjectId);
constexpr std::size_t kNarrowSize = kShortSize + 2 * kPathWidth;
// With an id of 4 bytes the three sizes are 164, 684 and 1364.
constexpr std::size_t kWideSize =
    2 * (kNameWidth + kPathWidth) * sizeof(char16_t) + sizeof(ObjectId);

Status ParseDictionaryRecord(ByteSpan bytes, DictionaryRecord& record) {
  // A form from the future: what it says cannot be told, but the records behind it can be read.
  if (bytes.size() > kWideSize) return kOk;

  const bool isWide = bytes.size() == kWideSize;
  // Sizes from the short form up to the narrow one pass, so 300 bytes are read as the short form
  // and the rest is ignored. 700 bytes fit no form and fail.
  if (bytes.size() < kShortSize || (bytes.size() > kNarrowSize && !isWide)) {
    return CKError::kFailure;
  }

  ByteReader in(bytes);
  const auto text = [&](std::size_t width) {
    // One character less than the width, so a field that was filled without a terminator still
    // gives at most 79 or 259 characters.
    return (isWide ? in.WideText(width) : in.NarrowText(width)).Left(width - 1);
  };
  record.pathName = text(kNameWidth);
  record.relativeName = text(kNameWidth);
  record.viewId = in.I32();

  const bool hasPaths = bytes.size() >= kNarrowSize;
  record.dictionaryPath = hasPaths ? text(kPathWidth) : record.pathName;
  record.relativePath = hasPaths ? text(kPathWidth) : record.relativeName;
  return kOk;
}

}  // namespace

void DictionaryRecord::SetDictionaryPath(std::u16string_view path) {
  // A path of 300 characters keeps 259, and its short name is the first 79 of those.
  dictionaryPath = path.substr(0, kPathWidth - 1);
  pathName = dictionaryPath.Left(kNameWidth - 1);
}

void DictionaryRecord::SetRelativePath(std::u16string_view path) {
  relativePath = path.substr(0, kPathWidth - 1);
  relativeName = relativePath.Left(kNameWidth - 1);
}

std::vector<std::uint8_t> NarrowDictionaryRecord(const DictionaryRecord& record) {
  ByteWriter out;
  out.NarrowText(record.pathName, kNameWidth).NarrowText(record.relativeName, kNameWidth);
  out.I32(record.viewId);
  out.NarrowText(record.dictionaryPath, kPathWidth).NarrowText(record.relativePath, kPathWidth);
  return out.Take();
}

Status ReadDictionaryRecord(TLVDescriptor& stream, DictionaryRecord& record) {
  // The view's id outlives the clearing, so the caller's value stands when the read fails or the
  // form is too new to parse.
  const ObjectId viewId = record.viewId;
  record = {};
  record.viewId = viewId;

  TLVElement element;
  if (ReadAnyRecord(stream, element) != kOk) return CKError::kFailure;
  return CKGuard([&] { return ParseDictionaryRecord(element.value(), record); });
}

std::optional<KStringW> ResolveStoredRelativePath(std::u16string_view reportFolder,
                                                  std::u16string_view relativePath) {
  LocationInfo location(relativePath);
  // The stored text is made the relative location, which GetResolvedPath then follows from the
  // report's folder.
  location.SetRelativeLocation(location.GetAbsoluteLocation());
  return location.GetResolvedPath(reportFolder);
}

}  // namespace tsdb
