#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/dictionary_ref.h"
#include "driver/records/record.h"
#include "foundation/bytes/byte_span.h"
#include "foundation/text/kstring.h"
#include "query/definition/dictionary_record.h"

namespace tsdb {

// What a logon knows about the dictionary that it should open.
struct DictionaryRequest {
  std::u16string_view location;  // empty for none
  ByteSpan logonData;
  std::u16string_view reportFolder;  // with its trailing separator
  std::u16string_view language;
  // Whether the logon data may stand in for a location that fails, and the copy of the dictionary
  // inside it for a file that is gone.
  bool allowCached = false;
};

// The dictionary of a connection: how it is found, how a report remembers it, and what the host
// sees of it.
class DictionaryConnection {
 public:
  // Tries the location, then what the logon data records: the way from the report's folder, the
  // full path, the metadata service, and last the embedded copy. True only with a view.
  [[nodiscard]] bool Open(const DictionaryRequest& request);

  // Gives `logon` the data from which Open finds the dictionary again. When Open used such data,
  // `location` becomes the path that is now on record.
  [[nodiscard]] bool SaveLogonData(DbLogonInfo& logon, std::u16string_view reportFolder,
                                   KStringW& location);

  // The dictionary's first view. Null before Open, and after the driver has been terminated.
  DictView* GetView() const { return dictionary_ ? view_ : nullptr; }
  // Keeps the view's dictionary open in place of the one before.
  void SetView(DictView* view);

  // The location given at logon when that opened the dictionary, else the path on record, else
  // null.
  const char16_t* GetName() const;

  // The catalogue. Each answers nothing when it fails, and a list is never partial.
  std::vector<RecordPtr<DbTableInfo>> FetchTableList() const;
  RecordPtr<DbTableInfo> FetchTableInfo(const char16_t* name) const;
  std::vector<RecordPtr<DbFieldInfo>> FetchTableFields(const DbTableInfo& table) const;

 private:
  bool UseFirstView(const DictionaryRef& dictionary);
  bool Restore(const DictionaryRequest& request);
  bool OpenRecordedFile(const DictionaryRequest& request);
  bool OpenThroughService(TLVDescriptor& logonData, std::u16string_view language);
  bool OpenEmbeddedCopy(TLVDescriptor& logonData);
  DictTable* FindTable(const char16_t* name) const;

  DictionaryRef dictionary_;
  DictView* view_ = nullptr;
  KStringW location_;

  // From the logon data.
  std::optional<DictionaryRecord> storedRecord_;
  std::optional<KStringW> connectionString_;  // may hold a password: never shown or logged
};

// The dictionary path that logon data records; empty when the data is missing or damaged.
KStringW GetStoredDictionaryLocation(const DbLogonInfo& logon);

}  // namespace tsdb
