// The copy of a dictionary that travels with a saved definition, for when its file is missing.
//
// The copy is the dictionary's own stream, which can be longer than a record. It is stored as a run
// of records of one tag: the first holds its length in 32 bits, the others its bytes.
#include <algorithm>
#include <limits>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/open_dictionaries.h"
#include "foundation/files/file.h"
#include "foundation/files/temporary_file.h"
#include "foundation/messages/query_messages.h"
#include "foundation/tlv/tlv.h"
#include "query/database/database.h"
#include "query/definition/record_reader.h"
#include "query/definition/record_writer.h"

namespace tsdb {
namespace {

constexpr DefinitionTag kTag = DefinitionTag::kEmbeddedDictionary;
constexpr UINT kForReading = CFile::kModeRead | CFile::kShareDenyWrite;
constexpr UINT kForWriting = CFile::kModeWrite | CFile::kShareExclusive;

bool SaveDictionary(KestrelDictionary& dictionary, std::u16string_view path) {
  TLVDescriptorPtr file;
  return TLVOpenBufferedFile(path, kForWriting, file) == kOk && dictionary.SaveToStream(*file) &&
         TLVClose(std::move(file)) == kOk;
}

DictionaryRef LoadDictionary(std::u16string_view path) {
  TLVDescriptorPtr file;
  if (TLVOpenFile(path, kForReading, file) != kOk) return {};
  return OpenDictionaryFromStream(*file, /*messageLocale=*/{}, path);
}

bool CopyFileToRecords(std::u16string_view path, TLVDescriptor& stream) {
  CKFile file;
  if (file.Open(path, kForReading) != kOk) return false;
  const FileOffset length = file.GetLength();
  if (length < 0 || length > std::numeric_limits<std::uint32_t>::max()) return false;

  RecordWriter out(stream);
  out.U32(kTag, static_cast<std::uint32_t>(length));
  std::vector<std::uint8_t> piece;
  for (auto left = static_cast<std::size_t>(length); left > 0 && out.ok(); left -= piece.size()) {
    piece.resize(std::min(left, kTLVMaxLength));
    if (file.ReadExactly(piece) != kOk) return false;
    out.Bytes(kTag, piece);
  }
  return out.ok();
}

bool CopyRecordsToFile(TLVDescriptor& stream, std::u16string_view path) {
  CKFile file;
  if (file.Open(path, kForWriting) != kOk) return false;

  RecordReader in(stream);
  for (std::size_t left = in.NextU32(kTag); left > 0;) {
    const TLVElement piece = in.Next(kTag);
    if (!in.ok() || piece.size() > left || file.Write(piece.value()) != kOk) return false;
    left -= piece.size();
  }
  return in.ok() && !in.NextIs(kTag) && file.Close() == kOk;
}

}  // namespace

Status Database::EmbedDictionary(TLVDescriptor& stream) {
  if (!view_) return kOk;

  MarkSelected(false);
  ScopedTempFile file;
  const bool embedded = file.Create() == kOk && SaveDictionary(*dictionary_, file.path()) &&
                        CopyFileToRecords(file.path(), stream);
  return embedded ? kOk : QueryError::kDatabaseError;
}

Status Database::LoadEmbeddedDictionary(TLVDescriptor& stream, bool& found) {
  found = !view_ && stream.NextIs(kTag);
  if (!found) return kOk;

  // The dictionary is read whole, and has no further need of the file.
  ScopedTempFile file;
  if (file.Create() != kOk || !CopyRecordsToFile(stream, file.path())) {
    return QueryError::kDatabaseError;
  }
  const DictionaryRef dictionary = LoadDictionary(file.path());
  if (!dictionary || dictionary->GetViewCount() == 0) return QueryError::kDatabaseError;
  HoldView(dictionary->GetView(0));
  return kOk;
}

}  // namespace tsdb
