// Loading a dictionary from its file. Only the outline is read here: the fields of a table and the
// lists of a link follow when they are first opened.
#include <utility>

#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/model/security.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_files.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"

namespace tsdb {

bool KestrelDictionary::OpenFromFile(std::u16string_view path) {
  if (!files_->MakeTempBase() || !files_->ExtractMembers(path, IsLegacy())) return false;
  if (!files_->AllMemberFilesExist(IsLegacy())) {
    CKErrorBox(DictionaryError::kMemberFileMissing, {path});
    return false;
  }
  location_ = LocationInfo(path);

  const bool loaded = LoadFromTables();
  tables_->CloseTables(OpenMode::kRead);
  ClearModified();
  return loaded;
}

// Legacy mode gets no further than the header, whose table it disables.
bool KestrelDictionary::LoadFromTables() {
  const KStringW base = files_->GetMemberPrefix();
  if (!OpenDictTable(tables_->tsy, base, OpenMode::kRead) || !tables_->tsy.ReadFirst()) {
    return false;
  }
  const HeaderRow header = tables_->tsy.Row();
  tables_->tsy.Close(OpenMode::kRead);
  if (!LoadHeader(header)) return false;

  if (!tables_->OpenPhysicalTables(base, OpenMode::kRead) ||
      !viewDefinition_->LoadFormulasFromTables()) {
    return false;
  }
  tables_->CloseTables(OpenMode::kRead);

  return tables_->OpenViewTables(base, OpenMode::kRead) && LoadViewRecords(header.viewCount) &&
         CheckSecurity(tables_->scr, messageLocale_);
}

bool KestrelDictionary::LoadHeader(const HeaderRow& header) {
  SetName(header.name);
  SetHelpText(header.helpText);
  version_ = {header.versionMajor, header.versionMinor,
              static_cast<std::uint8_t>(header.versionLetter)};
  lastObjectId_ = header.lastObjectId;
  tables_->SetVersionLetter(header.versionLetter);
  return AcceptVersion(GetBasePath());
}

bool KestrelDictionary::LoadViewRecords(std::size_t namedViewCount) {
  TableFile<ViewRow>& vw = tables_->vw;
  if (!vw.ReadNext(IndexTag::kPrimary, /*restart=*/true)) return false;
  if (!defaultView_->LoadFromRecord(vw.Row())) return false;

  // A named view that does not load is dropped; the others are still of use.
  for (std::size_t i = 0; i < namedViewCount; ++i) {
    if (!vw.ReadNext()) return false;
    auto view = std::make_unique<DictView>(*this, kPendingObjectId);
    if (view->LoadFromRecord(vw.Row())) AddView(std::move(view));
  }
  return true;
}

}  // namespace tsdb
