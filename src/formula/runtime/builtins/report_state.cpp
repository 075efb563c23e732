// Where the host has got to in printing the report.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;

// Answers questions about the progress of printing by passing them to the host at run time;
// nothing is remembered between calls. Each row is marked NeedsPrintState, because the evaluators
// ask the host without testing for that state themselves.
bool InRepeatedGroupHeader(FLCall& call) {
  return call.ReturnBoolean(call.host().IsInRepeatedGroupHeader());
}

bool OnFirstRecord(FLCall& call) { return call.ReturnBoolean(call.host().IsOnFirstRecord()); }

bool OnLastRecord(FLCall& call) { return call.ReturnBoolean(call.host().IsOnLastRecord()); }

// The host reports the level through the out parameter, and its status decides: anything but kOk
// becomes a formula error, and the level is then ignored.
bool DrillDownGroupLevel(FLCall& call) {
  int level = 0;
  const Status status = call.host().GetDrillDownGroupLevel(level);
  return status == kOk ? call.ReturnNumber(level) : call.RaiseError(status);
}

constexpr FLBuiltIn kRows[] = {
    Function(kInRepeatedGroupHeader, u"InRepeatedGroupHeader", Type::kBoolean, {},
             InRepeatedGroupHeader)
        .NeedsPrintState(),
    Function(kOnFirstRecord, u"OnFirstRecord", Type::kBoolean, {}, OnFirstRecord).NeedsPrintState(),
    Function(kOnLastRecord, u"OnLastRecord", Type::kBoolean, {}, OnLastRecord).NeedsPrintState(),
    Function(kDrillDownGroupLevel, u"DrillDownGroupLevel", Type::kNumber, {}, DrillDownGroupLevel)
        .NeedsPrintState(),
};

}  // namespace

std::span<const FLBuiltIn> FLReportStateBuiltIns() { return kRows; }

}  // namespace tsdb
