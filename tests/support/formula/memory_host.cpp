/*
 * Answers the formula engine's questions from lists that a test fills beforehand. The Add methods
 * append to those lists and return references to the new items, and the lookups return pointers to
 * the same items. Reading a field's value goes through ValueIn, which takes a stored value or
 * evaluates a formula on the record asked for. What has not been set up is answered with null or
 * with kNotSupported, depending on the question.
 */
#include "support/formula/memory_host.h"

#include <algorithm>
#include <utility>

#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// Returns the address of the first match in the container itself, or null, so that callers can
// hand it straight on.
template <class Items, class Predicate>
typename Items::value_type* FindIf(Items& items, Predicate predicate) {
  const auto found = std::find_if(items.begin(), items.end(), predicate);
  return found != items.end() ? &*found : nullptr;
}

// Writes the pointer even when it is null, so the caller's variable never keeps an old value.
Status Answer(MemoryField* known, FLFieldDefinitionInterface*& field) {
  field = known;
  return known ? kOk : CKError::kNotSupported;
}

}  // namespace

// Every definition lets go before the first one is destroyed. Two formulas that name each other
// could not otherwise be destroyed in either order.
MemoryHost::~MemoryHost() {
  for (MemoryFormula& formula : formulas_) formula.DropReferences();
  for (MemoryCustomFunction& function : customFunctions_) function.DropReferences();
}

MemoryField& MemoryHost::AddField(std::u16string_view name, DbValueType type,
                                  std::vector<MemoryValue> values) {
  // The count only grows: after a field with three values, one with two leaves it at 3, and the
  // shorter field has no value in the last record.
  recordCount = std::max(recordCount, std::ssize(values));
  MemoryField& field = fields_.emplace_back(name, type);
  field.values = std::move(values);
  return field;
}

MemoryFormula& MemoryHost::AddFormula(std::u16string_view name, std::u16string_view text,
                                      FLSyntax syntax) {
  return formulas_.emplace_back(*this, name, text, syntax);
}

MemoryCustomFunction& MemoryHost::AddCustomFunction(std::u16string_view name,
                                                    std::u16string_view text, FLSyntax syntax) {
  return customFunctions_.emplace_back(*this, name, text, syntax);
}

MemoryField& MemoryHost::AddSpecialField(FLSpecialField code, DbValueType type, MemoryValue value) {
  // Giving it exactly one value makes that value hold in every record.
  MemoryField& field = AddField(u"special field", type, {std::move(value)});
  field.kind = 3;
  field.perRecord = false;
  field.specialCode = code;
  // Lookups go by code, since all special fields share one name. Adding a code again redirects it
  // to the newer field.
  specialFields_[code] = &field;
  return field;
}

MemoryAlert& MemoryHost::AddAlert(std::u16string_view name) {
  MemoryAlert& alert = alerts_.emplace_back();
  alert.name = name;
  return alert;
}

MemoryGroup& MemoryHost::AddGroup(const FLFieldDefinitionInterface& field,
                                  FLGroupCondition condition) {
  MemoryGroup& group = groups_.emplace_back();
  group.field = &field;
  group.condition = condition;
  // Taken after the group was appended, so the first gets level 1 and the second 2; 0 is left for
  // the default group.
  group.level = static_cast<int>(groups_.size());
  return group;
}

bool MemoryHost::ForEachFormulaFieldDefinition(FormulaVisitor visitor, void* context) {
  // A visitor answers false to stop, which counts as a match here. The search then ends, and
  // custom functions are not visited if a formula already stopped it.
  const auto stops = [&](auto& definition) { return !visitor(definition, context); };
  return !FindIf(formulas_, stops) && !FindIf(customFunctions_, stops);
}

Status MemoryHost::FindFormulaFieldDefinition(std::u16string_view name,
                                              FLFieldDefinitionInterface*& field) {
  // An exclamation mark selects custom functions, whose names ignore case: "!twice" finds "Twice".
  // Other names must match exactly.
  if (name.starts_with(u'!')) {
    field = FindIf(customFunctions_, [&](const auto& function) {
      return CKEqualNoCase(function.name, name.substr(1));
    });
    return kOk;
  }
  const auto isNamed = [&](const auto& definition) { return definition.name == name; };
  // Fields come first, so a field hides a formula of the same name. Finding neither still gives
  // kOk, with a null field.
  field = FindIf(fields_, isNamed);
  if (!field) field = FindIf(formulas_, isNamed);
  return kOk;
}

FLReportAlertInterface* MemoryHost::FindReportAlert(std::u16string_view name) {
  return FindIf(alerts_, [&](const MemoryAlert& alert) { return CKEqualNoCase(alert.name, name); });
}

Status MemoryHost::GetSummaryField(const FLSummarySpec& summary,
                                   FLFieldDefinitionInterface*& field) {
  // Recorded before the answer, so declined requests are listed too.
  summaryRequests.push_back(summary);
  return Answer(summaryField, field);
}

Status MemoryHost::GetSpecialField(FLSpecialField code, FLFieldDefinitionInterface*& field) {
  // Looking up an unknown code adds a null entry to the map, which Answer() then declines.
  return Answer(specialFields_[code], field);
}

Status MemoryHost::GetGroupNameField(FLGroupInterface*, FLFieldDefinitionInterface*& field) {
  return Answer(groupNameField, field);
}

FLGroupInterface* MemoryHost::FindGroup(const FLGroupSpec& spec) {
  return FindIf(groups_, [&](const MemoryGroup& group) {
    // The field is compared by address and the condition by value; both must match.
    return group.field == spec.field.get() && group.condition == spec.condition;
  });
}

Status MemoryHost::GetGroupLevel(FLGroupInterface* group, int& level) {
  // The cast relies on the groups being those that this host gave out.
  level = group ? static_cast<MemoryGroup*>(group)->level : 0;
  return kOk;
}

std::optional<DbValueType> MemoryHost::GetGridValueType(std::intptr_t, std::u16string_view name) {
  const auto found = grid.find(name);
  return found != grid.end() ? std::optional(found->second->type) : std::nullopt;
}

FLDataValueInterface* MemoryHost::GetGridValue(void*, std::u16string_view name) {
  const auto found = grid.find(name);
  return found != grid.end() ? found->second->ValueIn(record) : nullptr;
}

// A formula that another one names is run on the record in question, there and then.
Status MemoryHost::ValueIn(std::ptrdiff_t wanted, FLFieldDefinitionInterface& field,
                           FLDataValueInterface*& value) {
  value = nullptr;
  // A record outside the range is no error: on record 0, asking for the previous one means -1 and
  // gives a null value with kOk.
  if (wanted < 0 || wanted >= recordCount) return kOk;
  if (!field.IsFormulaField()) {
    value = static_cast<MemoryField&>(field).ValueIn(wanted);
    return kOk;
  }

  auto& formula = static_cast<MemoryFormula&>(field);
  // Evaluation reads the host's current record, so that is moved for its duration and put back
  // even when it fails. On record 1, a request for the previous value evaluates on 0 and returns
  // to 1. Nested formulas do the same one level down.
  const std::ptrdiff_t current = std::exchange(record, wanted);
  const Status status = formula.Evaluate();
  record = current;
  if (status == kOk) value = formula.Result();
  return status;
}

Status MemoryHost::GetCurrentFieldValues(FLFieldDefinitionInterface& definition,
                                         FLDataValueInterfaceList& values,
                                         std::vector<FLRangeBits>& ranges) {
  // Only a MemoryField may come here. Its values are the same in every record, so the current one
  // plays no part.
  auto& field = static_cast<MemoryField&>(definition);
  for (MemoryValue& value : field.values) values.emplace_back(&value);
  ranges = field.ranges;
  return kOk;
}

Status MemoryHost::GetDrillDownGroupLevel(int& level) {
  level = drillDownLevel.value_or(0);
  return drillDownLevel ? kOk : CKError::kNotSupported;
}

Status MemoryHost::GetNextBusinessDays(CKDay start, int count, std::vector<CKDay>& days) {
  if (!businessDays) return CKError::kNotSupported;
  for (const CKDay day : *businessDays) {
    // The count goes down only for days after the start. With days 3, 4, 7 and 9, start 3 and
    // count 2, the result is 4 and 7.
    if (day > start && count-- > 0) days.push_back(day);
  }
  return businessCalendarStatus;
}

Status MemoryHost::IsBusinessDay(CKDay day, bool& isBusinessDay) {
  if (!businessDays) return CKError::kNotSupported;
  // A binary search, which is why the days must be in ascending order.
  isBusinessDay = std::binary_search(businessDays->begin(), businessDays->end(), day);
  return businessCalendarStatus;
}

Status MemoryHost::PrepareAlertMessage(FLFormulaFieldDefinitionBaseInterface& messageFormula,
                                       std::u16string_view defaultMessage,
                                       FLDataValueInterface*& defaultAttribute) {
  // Every call reuses this one member, so the pointer from an earlier call then shows the newer
  // message.
  alertAttribute_ = MemoryValue::Text(defaultMessage);
  alertAttribute_.field = &messageFormula;
  defaultAttribute = &alertAttribute_;
  return kOk;
}

}  // namespace tsdb
