// The files that a view refers to besides its tables: saved queries and graphics.
#pragma once

#include <optional>
#include <string_view>

#include "dictionary/model/dict_help.h"
#include "dictionary/model/location_info.h"
#include "dictionary/model/object_id.h"
#include "foundation/objects/dependents.h"

namespace tsdb {

class DictView;
class ServiceObject;
struct FileReferenceRow;

// A name and a help text for a file, whose content is no concern of the dictionary.
class DictFileReference : public CKObjectWithID {
 public:
  DictFileReference(DictView& view, ObjectId id);
  // Without a name it is named after the file.
  DictFileReference(DictView& view, std::optional<std::u16string_view> name, DictHelp help,
                    std::u16string_view path, ObjectId id);
  DictFileReference(DictView& view, const DictFileReference& other, ObjectId id);

  const KStringW& GetName() const { return name_; }
  void SetName(std::u16string_view name);
  const KStringW& GetHelpText() const { return help_.GetText(); }
  void SetHelpText(std::u16string_view text);

  const LocationInfo& GetLocation() const { return location_; }
  // The relative location stays empty until MakeRelative.
  void SetLocation(std::u16string_view fileName, std::u16string_view absoluteLocation);
  void MakeRelative(std::u16string_view base) { location_.MakeRelative(base); }

  void SetModified();
  void LoadFromRecord(const FileReferenceRow& row);

 private:
  DictView& view_;
  KStringW name_;
  DictHelp help_;
  LocationInfo location_;
};

class DictQuery final : public DictFileReference {
 public:
  using DictFileReference::DictFileReference;
};

class DictGraphic final : public DictFileReference {
 public:
  using DictFileReference::DictFileReference;

  [[nodiscard]] bool LoadFromService(const ServiceObject& graphic);
};

}  // namespace tsdb
