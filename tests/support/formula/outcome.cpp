#include "support/formula/outcome.h"

#include <cstdio>

#include "platform/text/digits.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

std::string Print(const char* format, int a, int b, int c) {
  char text[48];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

std::string DateText(CKDay day) {
  if (day == kNullDate) return "null";
  const CKDate date = CKDayToDate(day);
  return Print("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::string TimeText(CKSeconds seconds) {
  if (seconds == kNullTime) return "null";
  const CKTime time = CKSecondsToTime(seconds);
  return Print("%02d:%02d:%02d", time.hours, time.minutes, time.seconds);
}

std::string Describe(DbValueType type, const FLValueBuffer& value) {
  switch (type) {
    case kDbNumber: return "number:" + FormatGeneral(value.Get<double>() / kNumberScale, 15);
    case kDbCurrency: return "currency:" + FormatGeneral(value.Get<double>() / kNumberScale, 15);
    case kDbBoolean: return value.Get<std::int16_t>() ? "boolean:true" : "boolean:false";
    case kDbDate: return "date:" + DateText(value.Get<CKDay>());
    case kDbTime: return "time:" + TimeText(value.Get<CKSeconds>());
    case kDbDateTime: {
      const auto moment = value.Get<CKDateTime>();
      return "datetime:" + DateText(moment.day) + " " + TimeText(moment.seconds);
    }
    case kDbString: return "string:" + ToUtf8(value.Text());
    default: return "type:" + std::to_string(type);
  }
}

}  // namespace

std::string Outcome(MemoryFormula& formula, bool caseSensitive,
                    const FLEvaluationContext& context) {
  Status status = formula.IsCompiled() ? kOk : formula.Compile();
  if (status == kOk) status = formula.Evaluate(caseSensitive, context);
  if (status != kOk) return "error:" + std::to_string(status);
  const FLValueBuffer* value = formula.GetValueBuffer();
  return value ? Describe(formula.GetValueType(), *value) : "none";
}

std::string Outcome(MemoryHost& host, std::string_view text, FLSyntax syntax) {
  return Outcome(host.AddFormula(u"unnamed", FromUtf8(text), syntax));
}

}  // namespace tsdb
