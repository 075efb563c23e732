/*
 * Opens the dictionary of a logon and produces the logon data from which a later logon finds it
 * again. Open tries the given location first; Restore then parses the logon data and works through
 * the recorded file, the service path and the embedded copy until one yields a view. Whatever is
 * opened goes through SetView, so a non-null view_ is the common sign of success. SaveLogonData
 * builds on the stored record and connection string that Restore leaves behind, so it belongs
 * after Open.
 */
#include "driver/logon/dictionary_connection.h"

#include <cstdint>
#include <limits>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/open_dictionaries.h"
#include "driver/records/logon_info.h"
#include "foundation/files/file.h"
#include "foundation/files/temporary_file.h"
#include "foundation/tlv/tlv.h"
#include "foundation/tlv/tlv_memory.h"
#include "query/definition/dictionary_definition.h"

namespace tsdb {
namespace {

std::optional<KStringW> ResolveStoredLocation(std::u16string_view reportFolder,
                                              const DictionaryRecord& record) {
  return ResolveStoredRelativePath(reportFolder, record.relativePath);
}

bool WriteDefinitionFile(std::u16string_view path, DictView* view, const DictionarySource& source) {
  TLVDescriptorPtr stream;
  // The close is part of the test, because a buffered stream may meet a write error only when its
  // last bytes go out.
  return TLVOpenBufferedFile(path, CFile::kModeWrite | CFile::kShareDenyRead, stream) == kOk &&
         SaveDictionaryDefinition(view, source, *stream) && TLVClose(std::move(stream)) == kOk;
}

bool ReadAsLogonData(std::u16string_view path, DbLogonInfo& logon) {
  CKFile file;
  if (file.Open(path, CFile::kModeRead | CFile::kShareDenyWrite) != kOk) return false;
  const FileOffset length = file.GetLength();
  // An empty file counts as a failure, and so does one above 2147483647 bytes, the most that a
  // signed 32-bit length can express.
  if (length <= 0 || length > std::numeric_limits<std::int32_t>::max()) return false;

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  if (file.ReadExactly(bytes) != kOk) return false;
  SetLogonData(logon, bytes);
  // Hosts expect this; DbFreeLogonInfo frees the bytes all the same.
  logon.ownsLogonData = 0;
  return true;
}

}  // namespace

bool DictionaryConnection::Open(const DictionaryRequest& request) {
  // Without allowCached, a location that fails ends the search here. With no location at all the
  // logon data is used in either case, and allowCached then decides only about the embedded copy.
  if (!request.location.empty()) {
    location_ = request.location;
    if (UseFirstView(OpenDictionary(location_, request.language))) return true;
    if (!request.allowCached) return false;
  }
  if (!Restore(request)) return false;
  // The dictionary opened is the one on record, not the location that failed.
  location_.Clear();
  return true;
}

bool DictionaryConnection::Restore(const DictionaryRequest& request) {
  if (request.logonData.empty()) return false;
  TLVMemory logonData(request.logonData);
  if (ReadDictionaryRecord(logonData, storedRecord_.emplace()) != kOk) return false;

  // The first way that yields a view wins. The later ways read on through the same descriptor that
  // gave the record, so keep the order of record, path and definition.
  return OpenRecordedFile(request) || OpenThroughService(logonData, request.language) ||
         (request.allowCached && OpenEmbeddedCopy(logonData));
}

// A missing besideReport compares unequal to any path, so the full path is then still tried.
// Success beside the report changes the path on record, which SaveLogonData and GetName pass on.
bool DictionaryConnection::OpenRecordedFile(const DictionaryRequest& request) {
  const auto besideReport = ResolveStoredLocation(request.reportFolder, *storedRecord_);
  if (besideReport && UseFirstView(OpenDictionary(*besideReport, request.language))) {
    storedRecord_->SetDictionaryPath(*besideReport);
    return true;
  }
  // A file that was just refused has told the user why, and need not do so again.
  return besideReport != storedRecord_->dictionaryPath &&
         UseFirstView(OpenDictionary(storedRecord_->dictionaryPath, request.language));
}

bool DictionaryConnection::OpenThroughService(TLVDescriptor& logonData,
                                              std::u16string_view language) {
  // The string is kept in a member because SaveLogonData writes it into the new logon data.
  if (ReadDictionaryPath(logonData, connectionString_) != kOk || !connectionString_) return false;
  return UseFirstView(
      OpenDictionary(storedRecord_->dictionaryPath, language, connectionString_->view()));
}

bool DictionaryConnection::OpenEmbeddedCopy(TLVDescriptor& logonData) {
  std::uint16_t fieldCount = 0;
  // A field count of zero means that there is no embedded definition to load.
  if (ReadDefinitionFieldCount(logonData, fieldCount) != kOk || fieldCount == 0) return false;
  LoadedView loaded;
  if (LoadDictionaryDefinition(logonData, fieldCount, loaded) != kOk) return false;
  SetView(loaded.view);
  return view_ != nullptr;
}

bool DictionaryConnection::UseFirstView(const DictionaryRef& dictionary) {
  SetView(dictionary ? dictionary->GetView(0) : nullptr);
  return view_ != nullptr;
}

// The new reference is made before the assignment drops the old one, so a view of the dictionary
// already held does not lose it. view_ is a plain pointer and relies on dictionary_; a null view
// clears both.
void DictionaryConnection::SetView(DictView* view) {
  dictionary_ = view ? DictionaryRef(view->GetDictionary()) : DictionaryRef();
  view_ = view;
}

bool DictionaryConnection::SaveLogonData(DbLogonInfo& logon, std::u16string_view reportFolder,
                                         KStringW& location) {
  DictionarySource source{.reportFolder = reportFolder, .location = location};
  if (storedRecord_) source.storedRecord = &*storedRecord_;
  if (connectionString_) source.connectionString = connectionString_->view();

  ScopedTempFile file;
  // The definition file is opened with readers shut out, so it has to be closed before
  // ReadAsLogonData can open it. On failure `location` keeps its value.
  if (file.Create() != kOk || !WriteDefinitionFile(file.path(), GetView(), source) ||
      !ReadAsLogonData(file.path(), logon)) {
    return false;
  }
  if (storedRecord_) location = storedRecord_->dictionaryPath;
  return true;
}

// The pointer belongs to a member string and lasts only until that string changes.
const char16_t* DictionaryConnection::GetName() const {
  if (!location_.empty()) return location_.c_str();
  return storedRecord_ ? storedRecord_->dictionaryPath.c_str() : nullptr;
}

KStringW GetStoredDictionaryLocation(const DbLogonInfo& logon) {
  TLVMemory logonData(GetLogonData(logon));
  DictionaryRecord record;
  return ReadDictionaryRecord(logonData, record) == kOk ? record.dictionaryPath : KStringW();
}

}  // namespace tsdb
