// Questions for the host's calendar of business days.

#include <cstring>
#include <vector>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;

constexpr FLParameter kDateAlone = {
    {Type::kDate}, FormulaError::kDateRequired, FormulaError::kDateRequired};

// A host that does not support the question says so itself.
bool RaiseCalendarError(FLCall& call, Status status, Status error) {
  // kNotSupported passes through unchanged; any other failure is replaced by the caller's more
  // specific error.
  return call.RaiseError(status == CKError::kNotSupported ? status : error);
}

// The value of the host's special field for the print date; today when that has none.
Status ReadPrintDateField(FLFormulaInterface& host, CKDay& day) {
  // Today is set first and overwritten only by a value that was really read, so a missing field or
  // a null value leaves it in place with a status of kOk.
  day = CKCurrentDay();
  FLFieldDefinitionInterface* field = nullptr;
  Status status = host.GetSpecialField(FLSpecialField::kPrintDate, field);
  if (status != kOk || !field) return status;
  const FLFieldUse use(field);

  FLDataValueInterface* fetched = nullptr;
  status = host.GetCurrentFieldValue(*field, fetched);
  const FLDataValueRef value(fetched);
  if (status != kOk || !value) return status;

  const void* bytes = nullptr;
  status = value->GetValue(bytes);
  // The host hands out untyped bytes, so the day is copied from them rather than read through a
  // cast pointer.
  if (status == kOk && bytes) std::memcpy(&day, bytes, sizeof day);
  return status;
}

bool IsBusinessDay(FLCall& call) {
  if (!call.host().HasBusinessCalendar()) return call.RaiseError(FormulaError::kNoBusinessCalendar);
  const CKDay day = call.Date(1);
  bool answer = false;
  // A null date is not a business day: the answer stays false and the host is not asked.
  const Status status = day == kNullDate ? kOk : call.host().IsBusinessDay(day, answer);
  if (status != kOk) return RaiseCalendarError(call, status, FormulaError::kBusinessDayUnknown);
  return call.ReturnBoolean(answer);
}

bool NextNBusinessDays(FLCall& call) {
  if (!call.host().HasBusinessCalendar()) return call.RaiseError(FormulaError::kNoBusinessCalendar);
  // The upper bound keeps the result within the size that an array may have; zero and negative
  // counts are refused too.
  const auto count = call.WholeNumber(1, 1, kMaxArraySize);
  if (!count) return call.RaiseError(FormulaError::kBadDayCount);
  CKDay start = kNullDate;
  Status status = ReadPrintDateField(call.host(), start);
  if (status != kOk) return call.RaiseError(status);

  std::vector<CKDay> days;
  status = call.host().GetNextBusinessDays(start, *count, days);
  if (status != kOk) return RaiseCalendarError(call, status, FormulaError::kBusinessCalendarFailed);
  // A host may report success and still deliver fewer or more days than were asked for. The
  // formula gets an array of exactly the requested length or an error.
  if (std::ssize(days) != *count) return call.RaiseError(FormulaError::kBusinessDayUnknown);

  FLStackValue dates = FLStackValue::Array(Type::kDateArray);
  dates.elements().reserve(days.size());
  for (const CKDay day : days) dates.elements().push_back(FLStackValue::Date(day));
  return call.Return(std::move(dates));
}

// Neither row is folded, even for constant arguments: the answers come from the host's calendar,
// and NextNBusinessDays also starts from the print date or today.
constexpr FLBuiltIn kRows[] = {
    Function(kIsBusinessDay, u"IsBusinessDay", Type::kBoolean, {kDateAlone}, IsBusinessDay)
        .NotFolded(),
    Function(kNextNBusinessDays, u"NextNBusinessDays", Type::kDateArray, {kNumber},
             NextNBusinessDays)
        .NotFolded(),
};

}  // namespace

std::span<const FLBuiltIn> FLBusinessDayBuiltIns() { return kRows; }

}  // namespace tsdb
