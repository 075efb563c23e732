/*
 * Keeps what a formula depends on in step with the time at which it is evaluated. The kind may set
 * that time at the start; otherwise the formula can fix it once, and later dependencies are judged
 * against it.
 */
#include "formula/compiler/formula_facts.h"

namespace tsdb {
namespace {

using enum FLDependency;
using enum FLEvaluationTime;

FLEvaluationTime TimeOfKind(FLFormulaKind kind) {
  switch (kind) {
    case FLFormulaKind::kWhileReading:
    case FLFormulaKind::kPerRecord: return kWhileReadingRecords;
    case FLFormulaKind::kWhilePrinting: return kWhilePrintingRecords;
    default: return kNotFixed;
  }
}

}  // namespace

FLFormulaFacts::FLFormulaFacts(FLFormulaKind kind) : kind_(kind), time_(TimeOfKind(kind)) {}

bool FLFormulaFacts::Admit(FLDependency dependency) {
  if (!IsAvailable(dependency)) return false;
  Note(dependency);
  return true;
}

// A kPerRecord formula has the time kWhileReadingRecords, so it may use kPerRecordValues but is
// refused kTotalPageCount.
bool FLFormulaFacts::IsAvailable(FLDependency dependency) const {
  const bool mayPrint = time_ == kNotFixed || time_ == kWhilePrintingRecords;
  switch (dependency) {
    case kPerRecordValues: return time_ != kBeforeReadingRecords;
    case kKind1Fields:
    case kKind2Fields:
    case kTotalPageCount:
    case kPrintTimeKind3Fields: return mayPrint;
    case kPrintState:
    case kReportAlerts: return mayPrint && !IsRestricted();
    default: return true;
  }
}

bool FLFormulaFacts::FixEvaluationTime(FLEvaluationTime time) {
  // Asking again for the time that already holds succeeds and notes nothing.
  if (time_ != kNotFixed) return time_ == time;

  time_ = time;
  if (time == kWhileReadingRecords) Note(kPerRecordValues);
  if (time == kWhilePrintingRecords) Note(kPrintState);
  return true;
}

}  // namespace tsdb
