/*
 * Creates option groups on demand, keeps them for the life of the object and writes the loaded
 * ones back. The getters go through Load, which fills a slot the first time and afterwards hands
 * out the same pointer. The directory getters copy one text out of a group through Remember, so
 * they load that group too, and SaveAll will then write it.
 */
#include "foundation/options/option_groups.h"

#include <new>
#include <type_traits>

#include "foundation/options/designer_options.h"
#include "foundation/options/editor_options.h"
#include "foundation/options/new_object_options.h"

namespace tsdb {
namespace {

// The slot is filled after Read has finished, so if memory runs out halfway it stays empty and the
// next call tries again. FormulaEditorOptions and types derived from it are created without a Read
// call.
template <typename Group>
Group* Load(std::unique_ptr<Group>& slot) {
  if (slot) return slot.get();
  try {
    auto group = std::make_unique<Group>();
    if constexpr (!std::is_base_of_v<FormulaEditorOptions, Group>) group->Read();
    slot = std::move(group);
    return slot.get();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Copies the text once; later changes to the group's field do not show in the copy. A null group
// leaves the slot empty, so a later call can still fill it.
template <typename Group>
const KStringW* Remember(std::optional<KStringW>& slot, const Group* group, KStringW Group::*text) {
  if (!slot && group) slot = group->*text;
  return slot ? &*slot : nullptr;
}

template <typename... Groups>
void WriteLoaded(const std::unique_ptr<Groups>&... groups) {
  ((groups ? groups->Write() : void()), ...);
}

}  // namespace

OptionGroups& OptionGroups::Instance() {
  static OptionGroups instance;
  return instance;
}

// Defined here because the header only forward-declares several group types, and unique_ptr needs
// the complete type to delete one.
OptionGroups::OptionGroups() = default;
OptionGroups::~OptionGroups() = default;

DatabaseOptionsGroup* OptionGroups::GetDatabaseOptions() { return Load(database_); }
ReportViewOptionsGroup* OptionGroups::GetReportViewOptions() { return Load(reportView_); }
MainFrameOptionsGroup* OptionGroups::GetMainFrameOptions() { return Load(mainFrame_); }
NewObjectOptionsGroup* OptionGroups::GetNewObjectOptions() { return Load(newObject_); }
FormulaEditorOptions* OptionGroups::GetFormulaEditorOptions() { return Load(formulaEditor_); }
SheetsOptionsGroup* OptionGroups::GetSheetsOptions() { return Load(sheets_); }
SavedDataOptionsGroup* OptionGroups::GetSavedDataOptions() { return Load(savedData_); }
ExportOptionsGroup* OptionGroups::GetExportOptions() { return Load(export_); }
HbxLogonOptionsGroup* OptionGroups::GetHbxLogonOptions() { return Load(hbxLogon_); }

SqlExpressionEditorOptions* OptionGroups::GetSqlExpressionEditorOptions() {
  return Load(sqlExpressionEditor_);
}

const KStringW* OptionGroups::GetPathOption() {
  if (path_) return &*path_;
  try {
    KStringW path;
    ReadStringOption(u"", u"Path", path);
    return &path_.emplace(path);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const KStringW* OptionGroups::GetDataDirectory() {
  return Remember(dataDirectory_, GetDatabaseOptions(), &DatabaseOptionsGroup::dataDirectory);
}

const KStringW* OptionGroups::GetReportDirectory() {
  return Remember(reportDirectory_, GetReportViewOptions(),
                  &ReportViewOptionsGroup::reportDirectory);
}

// A group missing from this list is never written, so a new one that should be saved must be added
// here.
void OptionGroups::SaveAll() const {
  WriteLoaded(mainFrame_, reportView_, newObject_, sheets_, savedData_, export_, database_,
              hbxLogon_);
}

}  // namespace tsdb
