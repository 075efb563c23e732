// The functions that stand for a special field or an alert of the report. The compiler asks the
// host for each; none is called at run time.

#include "formula/runtime/builtins/report_fields.h"

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"

namespace tsdb {
namespace {

using namespace builtin;

// Turns calls that name a special field or an alert into parse tree nodes while the formula is
// being checked. For a special field, the function id is looked up in a table of codes, the host
// is asked for the field with that code, and the field takes the place of the call. For an alert,
// the host finds it by its literal name, and a new node holding the alert replaces the call. A
// field or alert that the host cannot supply is an error in the formula at this point, not when it
// runs.
struct SpecialField {
  FLFunctionId id;
  FLSpecialField code;
};

// Every function whose row below uses CheckSpecialField needs an entry here, because that check
// takes the code without testing for its absence. The reverse does not hold: kCurrentDate and
// kCurrentTime have codes, for callers of FLSpecialFieldOf, but no row in this file.
constexpr SpecialField kSpecialFields[] = {
    {kCurrentDate, FLSpecialField::kPrintDate},
    {kCurrentTime, FLSpecialField::kPrintTime},
    {kModificationDate, FLSpecialField::kModificationDate},
    {kModificationTime, FLSpecialField::kModificationTime},
    {kDataDate, FLSpecialField::kDataDate},
    {kDataTime, FLSpecialField::kDataTime},
    {kPageNumber, FLSpecialField::kPageNumber},
    {kTotalPageCount, FLSpecialField::kTotalPageCount},
    {kRecordNumber, FLSpecialField::kRecordNumber},
    {kGroupNumber, FLSpecialField::kGroupNumber},
    {kReportTitle, FLSpecialField::kReportTitle},
    {kReportComments, FLSpecialField::kReportComments},
    {kRecordSelection, FLSpecialField::kRecordSelection},
    {kGroupSelection, FLSpecialField::kGroupSelection},
    {kFilename, FLSpecialField::kFilename},
    {kFileAuthor, FLSpecialField::kFileAuthor},
    {kFileCreationDate, FLSpecialField::kFileCreationDate},
    {kPageNofM, FLSpecialField::kPageNofM},
};

bool CheckSpecialField(FLCallSite& call) {
  if (!call.Matches({})) return false;
  FLFieldDefinitionInterface* field = nullptr;
  // An id without an entry makes value() throw std::bad_optional_access. The host may refuse by
  // status or by leaving the pointer null, and both give the same error.
  if (call.host().GetSpecialField(FLSpecialFieldOf(call.id()).value(), field) != kOk || !field) {
    return call.Fail(FormulaError::kNoSuchSpecialField, call.node());
  }
  return call.BecomesField(*field);
}

template <FLTokenKind kKind, FLValueType kResult>
bool CheckAlert(FLCallSite& call) {
  if (!call.RequireCount(1, 1)) return false;
  const FLParseTreeNode& name = call.Argument(1);
  // The alert is looked up now, so its name must be a literal; an expression would have no text
  // until the formula runs.
  if (name.kind != FLTokenKind::kStringLiteral)
    return call.Fail(FormulaError::kStringRequired, name);
  FLReportAlertInterface* alert = call.host().FindReportAlert(name.text);
  if (!alert) return call.Fail(FormulaError::kNoSuchAlert, name);
  // A while-reading formula may ask about an alert without print state; for every other kind the
  // call must be allowed to need it.
  if (call.formula().GetFormulaKind() != FLFormulaKind::kWhileReading && !call.NeedsPrintState())
    return false;

  // The alert becomes the second child and the first stays null. The new node covers the whole
  // call, while the alert node keeps the span of the name alone.
  return call.Becomes(
             FLNewNode(kKind, call.node().span, nullptr, FLNewAlertNode(*alert, name.span))) &&
         call.Returns(kResult);
}

constexpr FLBuiltIn kRows[] = {
    Rewritten(kModificationDate, u"ModificationDate", CheckSpecialField),
    Rewritten(kModificationTime, u"ModificationTime", CheckSpecialField),
    Rewritten(kDataDate, u"DataDate", CheckSpecialField),
    Rewritten(kDataTime, u"DataTime", CheckSpecialField),
    Rewritten(kPageNumber, u"PageNumber", CheckSpecialField),
    Rewritten(kTotalPageCount, u"TotalPageCount", CheckSpecialField),
    Rewritten(kRecordNumber, u"RecordNumber", CheckSpecialField),
    Rewritten(kGroupNumber, u"GroupNumber", CheckSpecialField),
    Rewritten(kReportTitle, u"ReportTitle", CheckSpecialField),
    Rewritten(kReportComments, u"ReportComments", CheckSpecialField),
    Rewritten(kRecordSelection, u"RecordSelection", CheckSpecialField),
    Rewritten(kGroupSelection, u"GroupSelection", CheckSpecialField),
    Rewritten(kFilename, u"Filename", CheckSpecialField),
    Rewritten(kFileAuthor, u"FileAuthor", CheckSpecialField),
    Rewritten(kFileCreationDate, u"FileCreationDate", CheckSpecialField),
    Rewritten(kPageNofM, u"PageNofM", CheckSpecialField),

    Rewritten(kIsAlertEnabled, u"IsAlertEnabled",
              CheckAlert<FLTokenKind::kIsAlertEnabled, Type::kBoolean>),
    Rewritten(kIsAlertTriggered, u"IsAlertTriggered",
              CheckAlert<FLTokenKind::kIsAlertTriggered, Type::kBoolean>),
    Rewritten(kAlertMessage, u"AlertMessage",
              CheckAlert<FLTokenKind::kAlertMessage, Type::kString>),
};

}  // namespace

// Searches from the front and gives the first match. The ids in the table are distinct, so the
// order of entries does not matter.
std::optional<FLSpecialField> FLSpecialFieldOf(FLFunctionId id) {
  for (const SpecialField& field : kSpecialFields) {
    if (field.id == id) return field.code;
  }
  return std::nullopt;
}

std::span<const FLBuiltIn> FLReportFieldBuiltIns() { return kRows; }

}  // namespace tsdb
