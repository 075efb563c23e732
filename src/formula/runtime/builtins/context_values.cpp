// The values that a host hands in when it evaluates a formatting formula; see FLEvaluationContext.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;
using Field = FLFieldDefinitionInterface;
using Formula = FLFormulaFieldDefinitionBaseInterface;

// Tested twice: on the formula's type when the call is checked, and on the value's own type when
// it runs.
bool IsAttributeType(DbValueType type) {
  return type == kDbNumber || type == kDbBoolean || type == kDbString;
}

// The field that the formula formats, or null.
const Field* CurrentFieldOf(Formula& formula) {
  const FLFormulaFieldDefinitionInterface* field = formula.AsFormulaField();
  return field ? field->GetCurrentFieldDefinition() : nullptr;
}

// A null field counts as outside a grid, so ValueFieldOf passes the null on and its callers have
// to test for it.
bool IsInGrid(const Field* field) { return field && field->IsFieldKind4() && field->IsGridValue(); }

// The field whose value CurrentFieldValue gives, which sets its type and its size: in a grid the
// field of the grid's value, not the cell that shows it.
const Field* ValueFieldOf(Formula& formula) {
  const Field* field = CurrentFieldOf(formula);
  return IsInGrid(field) ? field->GetGridValueField() : field;
}

std::optional<DbValueType> GridValueType(FLFormulaInterface& host, Formula& formula,
                                         std::u16string_view name) {
  // There is no type when the formula is not a formula field; otherwise the host decides by name.
  // The check and the run both ask through here.
  const FLFormulaFieldDefinitionInterface* field = formula.AsFormulaField();
  return field ? host.GetGridValueType(field->GetGridIdentifier(), name) : std::nullopt;
}

bool RequireFieldFormat(FLCallSite& call) {
  // A formula that is not a formula field at all is refused in the same way as one that may not
  // use the current value.
  const FLFormulaFieldDefinitionInterface* formula = call.formula().AsFormulaField();
  return (formula && formula->AllowsCurrentFieldValue()) ||
         call.Fail(FormulaError::kCurrentFieldValueNotAllowed, call.name());
}

// The attribute has the type that the host has given the formula.
bool CheckDefaultAttribute(FLCallSite& call) {
  if (!call.Matches({})) return false;
  const FLFormulaKind kind = call.formula().GetFormulaKind();
  if (kind != FLFormulaKind::kFormatting && kind != FLFormulaKind::kRestrictedFormatting) {
    return call.Fail(FormulaError::kDefaultAttributeNotAllowed, call.name());
  }
  // The attribute itself arrives only with the evaluation context, so the check has to rely on the
  // type that the formula already has.
  const DbValueType type = call.formula().GetValueType();
  if (!IsAttributeType(type)) return call.Fail(FormulaError::kBadDefaultAttributeType, call.node());
  return call.ReturnsHostType(type);
}

bool CheckCurrentFieldValue(FLCallSite& call) {
  if (!call.Matches({}) || !RequireFieldFormat(call)) return false;
  const Field* field = ValueFieldOf(call.formula());
  // In a grid the field of the value can be missing even though the formula formats a field, and
  // without it the call would have no type.
  if (!field) return call.Fail(FormulaError::kNoSuchGridField, call.node());
  return call.ReturnsHostType(field->GetValueType());
}

bool CheckGridRowColumnValue(FLCallSite& call) {
  if (!RequireFieldFormat(call) || !call.RequireCount(1, 1)) return false;
  const FLParseTreeNode& name = call.Argument(1);
  // The name has to be a literal because the call's type depends on it and must be known before
  // the formula runs. A variable or an expression that gives a string is refused.
  if (name.kind != FLTokenKind::kStringLiteral) {
    return call.Fail(FormulaError::kStringRequired, name);
  }
  // Asked here and not through the row, whose effects are noted before its rule runs, so a wrong
  // argument is reported ahead of a wrong evaluation time.
  if (!call.NeedsPrintState()) return false;
  const std::optional<DbValueType> type = GridValueType(call.host(), call.formula(), name.text);
  return type ? call.ReturnsHostType(*type) : call.Fail(FormulaError::kNoSuchGridField, name);
}

std::int64_t SizeOfCurrentField(const FLParseTreeNode& /*call*/, Formula& formula) {
  const Field* field = ValueFieldOf(formula);
  // A long string field is treated like a missing one: its own length is not used, and the largest
  // string size stands in.
  return field && !FLIsLongStringField(*field) ? field->GetLength() : kMaxStringSize;
}

// A null field gives kDbUnset, which is not an attribute type, so DefaultAttribute rejects a value
// that has no field.
DbValueType TypeOf(const Field* field) { return field ? field->GetValueType() : kDbUnset; }

// A missing or null value ends the formula.
bool ReturnValue(FLCall& call, const FLDataValueRef& value, DbValueType type) {
  // Stays null when there is no value, and ReturnHostValue then receives the null together with
  // the expected type.
  const void* bytes = nullptr;
  const Status status = value ? value->GetValue(bytes) : kOk;
  return status == kOk ? call.ReturnHostValue(type, bytes) : call.RaiseError(status);
}

FLDataValueRef GridValue(FLCall& call, std::u16string_view name) {
  return FLDataValueRef(call.host().GetGridValue(call.context().gridContext, name));
}

bool DefaultAttribute(FLCall& call) {
  const FLDataValueRef value(call.context().defaultAttribute);
  const void* bytes = nullptr;
  const Status status = value ? value->GetValue(bytes) : kOk;
  if (status != kOk) return call.RaiseError(status);
  // A missing or null default attribute is an error, whereas CurrentFieldValue merely returns no
  // value when its value is missing.
  if (!bytes) return call.RaiseError(CKError::kNotSupported);
  const DbValueType type = TypeOf(value->GetValueFieldDefinition());
  // The check admitted only formulas of an attribute type, so a value of another type is raised as
  // an internal error and not as a mistake in the formula.
  return IsAttributeType(type) ? call.ReturnHostValue(type, bytes) : call.RaiseInternalError();
}

bool CurrentFieldValue(FLCall& call) {
  const FLDataValueRef value(call.context().currentFieldValue);
  // This comes before the grid is considered, so a missing current value ends the call there as
  // well.
  if (!value) return call.ReturnNoValue();
  const Field* field = CurrentFieldOf(call.formula());
  if (!IsInGrid(field)) return ReturnValue(call, value, TypeOf(value->GetValueFieldDefinition()));
  // In a grid the value from the context only shows that there is one. The result is fetched from
  // the grid by name, with the type of the same field that the check used to type the call.
  return ReturnValue(call, GridValue(call, field->GetGridValueName()),
                     TypeOf(field->GetGridValueField()));
}

bool GridRowColumnValue(FLCall& call) {
  // Without a grid there is nothing to look the name up in, so the call stops before it asks the
  // host.
  if (!call.context().gridContext) return call.RaiseError(CKError::kNotSupported);
  const FLDataValueRef value = GridValue(call, call.String(1));
  // The type is asked for again with the name used in the check. If the host no longer knows it,
  // the fetched value is dropped and an error raised.
  const auto type = GridValueType(call.host(), call.formula(), call.String(1));
  return type ? ReturnValue(call, value, *type) : call.RaiseError(CKError::kNotSupported);
}

// Irregular rows are folded by default, and these calls have no arguments or only a literal, so
// each row must turn folding off: the values change from one evaluation to the next.
// GridRowColumnValue has no size rule, so its strings count as the largest possible.
constexpr FLBuiltIn kRows[] = {
    Irregular(kDefaultAttribute, u"DefaultAttribute", CheckDefaultAttribute, DefaultAttribute)
        .Uses(FLDependency::kDefaultAttribute)
        .NotFolded(),
    Irregular(kCurrentFieldValue, u"CurrentFieldValue", CheckCurrentFieldValue, CurrentFieldValue)
        .Uses(FLDependency::kCurrentFieldValue)
        .SizedBy(SizeOfCurrentField)
        .NotFolded(),
    Irregular(kGridRowColumnValue, u"GridRowColumnValue", CheckGridRowColumnValue,
              GridRowColumnValue)
        .NotFolded(),
};

}  // namespace

std::span<const FLBuiltIn> FLContextValueBuiltIns() { return kRows; }

}  // namespace tsdb
