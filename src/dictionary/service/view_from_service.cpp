// Reading a view and its members from the metadata service. As on the file route, the fields of a
// table and the lists of a link follow when they are first opened.
#include "dictionary/model/dict_db_field.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/model/phys_view_field_manager.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/service/service_object.h"
#include "platform/classlib/wait_cursor.h"

namespace tsdb {
namespace {

using metadata::Members;
using metadata::Number;
using metadata::Text;

template <typename Member, typename Load>
bool LoadMembers(DictView& view, const ServiceObject& source, Members which, Load load,
                 MemberList<Member>& members) {
  std::vector<ServiceObject> items;
  if (!source.Read(which, items)) return false;
  for (const ServiceObject& item : items) {
    auto member = std::make_unique<Member>(view, kNewObjectId);
    if (!(*member.*load)(item)) return false;
    members.Add(std::move(member));
  }
  return true;
}

template <typename Named>
bool ReadNameAndHelp(const ServiceObject& source, Named& target) {
  KStringW name;
  KStringW help;
  if (!source.Read(Text::kName, name) || !source.Read(Text::kHelp, help)) return false;
  target.SetName(name);
  target.SetHelpText(help);
  return true;
}

// Appends what `find` makes of the first `count` members' texts, leaving out what it does not find.
template <typename List, typename Find>
bool AppendFound(const ServiceObject& link, Members which, Text property, std::size_t count,
                 List& list, Find find) {
  std::vector<ServiceObject> items;
  if (!link.Read(which, items) || items.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    KStringW text;
    if (!items[i].Read(property, text)) return false;
    if (auto* found = find(text)) list.push_back(found);
  }
  return true;
}

}  // namespace

bool DictView::LoadFromService(const ServiceObject& view) {
  return LoadTablesFromService(view) && LoadGraphicsFromService(view) && LoadLinksFromService(view);
}

bool DictView::LoadDefaultFromService(const ServiceObject& view) {
  return LoadDefaultTablesFromService(view) && LoadLinksFromService(view);
}

bool DictView::LoadTablesFromService(const ServiceObject& view) {
  return LoadMembers(*this, view, Members::kTables, &DictTable::LoadFromService, tables_);
}

bool DictView::LoadDefaultTablesFromService(const ServiceObject& view) {
  return LoadMembers(*this, view, Members::kTables, &DictTable::LoadDefaultFromService, tables_);
}

bool DictView::LoadGraphicsFromService(const ServiceObject& view) {
  return LoadMembers(*this, view, Members::kGraphics, &DictGraphic::LoadFromService, graphics_);
}

bool DictView::LoadLinksFromService(const ServiceObject& view) {
  return LoadMembers(*this, view, Members::kLinks, &DictTableLink::LoadFromService, links_);
}

bool DictGraphic::LoadFromService(const ServiceObject& graphic) {
  KStringW folder;
  if (!ReadNameAndHelp(graphic, *this) || !graphic.Read(Text::kAbsoluteLocation, folder)) {
    return false;
  }
  // One property serves as both the help text and the file name.
  SetLocation(GetHelpText(), folder);
  return true;
}

bool DictTable::LoadFromService(const ServiceObject& table) {
  if (!ReadNameAndHelp(table, *this) ||
      !table.ReadCount(Number::kFieldCount, expectedFieldCount_)) {
    return false;
  }
  serviceObject_ = table;
  return true;
}

bool DictTable::LoadDefaultFromService(const ServiceObject& table) {
  KStringW physicalName;
  if (!LoadFromService(table) || !table.Read(Text::kPhysicalTable, physicalName)) return false;
  physicalTable_ = GetDictionary()->GetPhysicalDictionary().FindTableByName(
      physicalName, PhysicalDictionary::NameKind::kAlias);
  return true;
}

bool DictTable::LoadFieldsFromService() {
  const CWaitCursor waitCursor;
  std::vector<ServiceObject> items;
  // With fewer fields than it announced the table would never count as loaded.
  if (!serviceObject_.Read(Members::kFields, items) || items.size() < expectedFieldCount_) {
    return false;
  }

  for (const ServiceObject& item : items) {
    std::int32_t isFormula = 0;
    if (!physicalTable_ && !item.Read(Number::kIsFormula, isFormula)) return false;
    if (isFormula) {
      // The service says nothing more about a formula field.
      AddField(std::make_unique<DictFormulaField>(this, kNewObjectId));
      continue;
    }
    auto field = std::make_unique<DictDBField>(this, kNewObjectId);
    if (!(physicalTable_ ? field->LoadFromService(item) : field->LoadDefaultFromService(item))) {
      return false;
    }
    AddField(std::move(field));
  }
  return true;
}

bool DictDBField::LoadFromService(const ServiceObject& field) {
  KStringW table;
  return ReadNameAndHelp(field, *this) && field.Read(Text::kPhysicalTable, table) &&
         Bind(GetTable()->GetView()->GetFieldManager().FindPhysicalField(table, GetName()));
}

bool DictDBField::LoadDefaultFromService(const ServiceObject& field) {
  KStringW column;
  KStringW table;
  std::int32_t userType = 0;
  if (!field.Read(Text::kColumn, column) || !ReadNameAndHelp(field, *this) ||
      !field.ReadDecimal(Text::kUserType, userType) || !field.ReadProperty(u"table", table)) {
    return false;
  }
  SetUserType(static_cast<std::int16_t>(userType));
  return Bind(GetTable()->GetView()->GetFieldManager().FindPhysicalField(table, column));
}

bool DictTableLink::LoadFromService(const ServiceObject& link) {
  KStringW help;
  KStringW from;
  KStringW to;
  std::int32_t lookupType = 0;
  std::int32_t joinType = 0;
  std::int32_t partMatch = 0;
  if (!link.Read(Text::kHelp, help) || !link.Read(Text::kFromTable, from) ||
      !link.Read(Text::kToTable, to) || !link.ReadDecimal(Text::kLookupType, lookupType) ||
      !link.ReadDecimal(Text::kJoinType, joinType) ||
      !link.Read(Number::kPartialMatch, partMatch) ||
      !link.ReadCount(Number::kFromFieldCount, unreadFromFields_) ||
      !link.ReadCount(Number::kToIndexCount, unreadToIndexes_)) {
    return false;
  }

  SetHelpText(help);
  const DictView& defaultView = view_.GetDictionary().GetDefaultView();
  fromTable_ = defaultView.GetTableByName(from);
  if (!fromTable_) fromTable_ = &view_.GetFieldManager().GetFormulaTable();
  toTable_ = defaultView.GetTableByName(to);
  options_ = {static_cast<std::int16_t>(lookupType), static_cast<std::int16_t>(partMatch),
              static_cast<DictJoinType>(joinType)};
  serviceObject_ = link;
  return true;
}

bool DictTableLink::LoadFromFieldsFromService(FieldList& fields) const {
  return AppendFound(serviceObject_, Members::kFromFields, Text::kName, unreadFromFields_, fields,
                     [this](const KStringW& name) { return fromTable_->FindFieldByName(name); });
}

bool DictTableLink::LoadToIndexesFromService(IndexList& indexes) const {
  const PhysicalTable* table = GetToPhysicalTable();
  return AppendFound(serviceObject_, Members::kToIndexes, Text::kKeyFields, unreadToIndexes_,
                     indexes, [table](const KStringW& names) {
                       return table ? table->FindIndexByFieldNames(names) : nullptr;
                     });
}

}  // namespace tsdb
