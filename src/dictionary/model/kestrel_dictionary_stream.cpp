// The stream form of a dictionary, in which a report carries it: a header, the formulas, the
// physical tables, the default view and the named views. Nothing marks its end.
#include <utility>

#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

bool KestrelDictionary::LoadFromStream(TLVDescriptor& stream, std::u16string_view path) {
  location_ = LocationInfo(path);

  std::vector<std::uint8_t> header;
  KStringW helpText;
  if (!ReadRecord(stream, StreamTag::kDictionary, header) ||
      !ReadText(stream, StreamTag::kDictionaryName, name_) ||
      !ReadText(stream, StreamTag::kDictionaryHelp, helpText)) {
    return false;
  }
  SetHelpText(helpText);

  ByteReader in(header);
  version_.major = in.U16();
  version_.minor = in.U16();
  version_.letter = in.U8();
  lastObjectId_ = in.I32();
  const std::size_t namedViewCount = in.U16();
  return in.ok() && AcceptVersion(path) && viewDefinition_->LoadFormulasFromStream(stream) &&
         LoadViewsFromStream(stream, namedViewCount);
}

bool KestrelDictionary::LoadViewsFromStream(TLVDescriptor& stream, std::size_t namedViewCount) {
  if (!defaultView_->LoadFromStream(stream)) return false;
  for (std::size_t i = 0; i < namedViewCount; ++i) {
    auto view = std::make_unique<DictView>(*this, kPendingObjectId);
    if (!view->LoadFromStream(stream)) return false;
    AddView(std::move(view));
  }
  return true;
}

bool KestrelDictionary::SaveToStream(TLVDescriptor& stream) {
  const std::vector<DictView*> views = GetViewsToSave();
  if (!FitsRecordCount(views.size())) return false;

  // Loading can draw ids, which the header must cover, and a link can load an earlier table.
  defaultView_->LoadForSaving();
  for (DictView* view : views) view->LoadForSaving();

  ByteWriter header;
  header.U16(version_.major).U16(version_.minor).U8(version_.letter);
  header.I32(lastObjectId_).U16(static_cast<std::uint16_t>(views.size()));
  return WriteRecord(stream, StreamTag::kDictionary, header.bytes()) &&
         WriteText(stream, StreamTag::kDictionaryName, name_) &&
         WriteText(stream, StreamTag::kDictionaryHelp, GetHelpText()) &&
         viewDefinition_->SaveFormulasToStream(stream) && defaultView_->SaveToStream(stream) &&
         SaveAll(views, stream);
}

}  // namespace tsdb
