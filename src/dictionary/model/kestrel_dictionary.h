#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_help.h"
#include "dictionary/model/dictionary_version.h"
#include "dictionary/model/location_info.h"
#include "dictionary/model/member_list.h"
#include "dictionary/model/object_id.h"
#include "foundation/text/kstring.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/metadata_service.h"

namespace tsdb {

class DictionaryTables;
class DictionaryViewDefinition;
class DictTable;
class DictView;
class MemberFiles;
class PhysicalDictionary;
class TLVDescriptor;
struct HeaderRow;

// One open dictionary: its views, the physical tables behind them, and the member files from which
// their details are read on first use. open_dictionaries.h opens and shares them.
//
// Here and throughout the model, false means that stored data is missing or damaged; running out
// of memory throws.
class KestrelDictionary {
 public:
  // Both make a dictionary with an empty default view, retained once and listed as open.
  KestrelDictionary();
  KestrelDictionary(std::u16string_view name, std::u16string_view path,
                    std::u16string_view helpText, DictionaryVersion version, ObjectId lastObjectId);
  ~KestrelDictionary();

  KestrelDictionary(const KestrelDictionary&) = delete;
  KestrelDictionary& operator=(const KestrelDictionary&) = delete;

  // The last Release deletes the dictionary. DictionaryRef pairs the two.
  void Retain() { ++referenceCount_; }
  void Release();

  // Each fills a new dictionary. After a failure it is only fit to be deleted.
  [[nodiscard]] bool OpenFromFile(std::u16string_view path);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream, std::u16string_view path);
  [[nodiscard]] bool OpenFromService(std::u16string_view connectionString, std::u16string_view path,
                                     std::u16string_view viewName);

  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

  // When set, SaveToStream writes only the selected views and what they need.
  bool IsSelectedViewsOnly() const { return selectedViewsOnly_; }
  void SetSelectedViewsOnly(bool selectedOnly) { selectedViewsOnly_ = selectedOnly; }
  // The named views that it writes.
  std::vector<DictView*> GetViewsToSave() const;

  // The named views. The default view is not among them: the view definition holds it.
  const MemberList<DictView>& GetViewList() const { return views_; }
  std::size_t GetViewCount() const { return views_.size(); }
  DictView* GetView(std::size_t index) const { return views_.At(index); }
  DictView* FindViewByName(std::u16string_view name) const;
  DictView* FindViewById(ObjectId id) const;
  DictView& AddView(std::unique_ptr<DictView> view);
  std::unique_ptr<DictView> RemoveView(const DictView& view);

  DictView& GetDefaultView() const { return *defaultView_; }
  DictionaryViewDefinition& GetViewDefinition() const { return *viewDefinition_; }
  PhysicalDictionary& GetPhysicalDictionary() const { return *physicalDictionary_; }

  // Deletes a table of the default view together with its physical table. Does nothing, and
  // answers false, when it has none or when anything else still points at either.
  bool DeleteTable(DictTable& table);

  // Makes every stored location relative to the dictionary's folder.
  void RelocateAll();

  ObjectId NextObjectId();
  // `id`, or the next one in place of kNewObjectId.
  ObjectId ResolveObjectId(ObjectId id) { return id == kNewObjectId ? NextObjectId() : id; }

  const KStringW& GetName() const { return name_; }
  void SetName(std::u16string_view name);
  const KStringW& GetHelpText() const { return help_.GetText(); }
  void SetHelpText(std::u16string_view text);
  DictionaryVersion GetVersion() const { return version_; }

  const LocationInfo& GetLocation() const { return location_; }
  void SetLocation(const LocationInfo& location) { location_ = location; }
  const KStringW& GetFolder() const { return location_.GetAbsoluteLocation(); }

  // Only a dictionary that came from the metadata service has these.
  metadata::IService* GetMetadataService() const { return service_.get(); }
  const std::optional<KStringW>& GetConnectionString() const { return connectionString_; }
  void SetConnectionString(std::u16string_view text) { connectionString_ = KStringW(text); }

  // The language of the messages that the dictionary shows.
  const KStringW& GetMessageLocale() const { return messageLocale_; }
  void SetMessageLocale(std::u16string_view locale) { messageLocale_ = locale; }

  bool IsModified() const { return modified_; }
  void SetModified() { modified_ = true; }
  void ClearModified() { modified_ = false; }

  // The member tables. In legacy mode, which a new dictionary is in, they are all disabled.
  DictionaryTables& GetTables() const { return *tables_; }
  bool IsLegacy() const;
  void SetLegacy(bool legacy);

  // The temporary file beside which the member files lie; only the file route has one.
  const KStringW& GetBasePath() const;
  bool HasBasePath() const;

 private:
  friend class DictionaryRef;

  bool LoadFromService(std::u16string_view viewName);
  bool LoadFromTables();
  bool LoadHeader(const HeaderRow& header);
  bool LoadViewRecords(std::size_t namedViewCount);
  bool LoadViewsFromStream(TLVDescriptor& stream, std::size_t namedViewCount);
  bool IsShared(const DictTable& table) const;
  bool AcceptVersion(std::u16string_view path) const;

  // Declared so that whatever is pointed at outlives what points at it.
  ComPtr<metadata::IService> service_;
  std::unique_ptr<MemberFiles> files_;
  std::unique_ptr<DictionaryTables> tables_;
  std::unique_ptr<PhysicalDictionary> physicalDictionary_;
  std::unique_ptr<DictionaryViewDefinition> viewDefinition_;  // holds the formula engine
  std::unique_ptr<DictView> defaultView_;
  MemberList<DictView> views_;

  KStringW name_;
  DictHelp help_;
  LocationInfo location_;
  DictionaryVersion version_;
  std::optional<KStringW> connectionString_;
  KStringW messageLocale_;
  ObjectId lastObjectId_ = 0;
  int referenceCount_ = 1;
  bool modified_ = false;
  bool selectedViewsOnly_ = false;

  // Shared with every DictionaryRef, and cleared by the destructor.
  std::shared_ptr<KestrelDictionary*> self_;
};

}  // namespace tsdb
