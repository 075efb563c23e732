// How tables and fields are named to the user.
#include "dictionary/model/field_in_table.h"
#include "dictionary/model/table_in_dictionary.h"
#include "foundation/options/option_groups.h"

namespace tsdb {
namespace {

KStringW DisplayName(const KStringW& name, const KStringW& description) {
  if (description.empty()) return name;

  const DatabaseOptionsGroup* options = OptionGroups::Instance().GetDatabaseOptions();
  switch (options ? options->displayDBFieldBy : DisplayDBFieldBy::kName) {
    case DisplayDBFieldBy::kDescription: return description;
    case DisplayDBFieldBy::kNameAndDescription: return name + u" [" + description + u"]";
    default: return name;
  }
}

}  // namespace

KStringW FieldInTable::GetDisplayName() const {
  return DisplayName(GetNameCopy(), GetDescriptionString());
}

KStringW TableInDictionary::GetDisplayName() const {
  return DisplayName(GetNameCopy(), GetDescription());
}

}  // namespace tsdb
