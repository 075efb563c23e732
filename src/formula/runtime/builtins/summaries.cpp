// Summaries of a field over a group of records, and the names of groups. The host computes them:
// each call becomes one of its fields.

#include "formula/runtime/builtins/summaries.h"

#include "formula/runtime/builtins/builtin.h"

namespace tsdb {
namespace {

using namespace builtin;
using Operation = FLSummaryOperation;

// Fills in the request for a summary from the arguments of a call, one after the other.
class SummaryReader {
 public:
  // The call is kept by reference and must outlive the reader. Reading starts at argument 1, and
  // the read methods have to be called in the order in which the arguments stand.
  SummaryReader(FLCallSite& call, Operation operation) : call_(call) {
    summary_.operation = operation;
  }

  // A number literal from `least` to 100.
  bool ReadN(int least, Status outOfRange);
  bool ReadField(const FLParameter& type) { return ReadSummarized(type, summary_.field); }
  bool ReadSecondField() { return ReadSummarized(kSummarizedAmount, summary_.secondField); }
  // [group field [, condition]]
  bool ReadGroup() { return ReadGroupInto(summary_.group, /*takesCondition=*/true); }
  // [group field [, condition] [, group field [, condition]]]
  bool ReadPercentageGroups();

  // These two come last in a check, since they hand the host what the read methods have put into
  // summary_.
  bool BecomeSummary();
  bool BecomeGroupName();

 private:
  static constexpr int kLargestN = 100;

  bool AtEnd() const { return !call_.Has(next_); }
  // Moves on even if the argument is refused afterwards, so nothing can be read twice. The
  // argument must exist, which callers make sure of with RequireCount or AtEnd.
  const FLParseTreeNode& Take() { return call_.Argument(next_++); }
  // Fail reports the error and its result ends the check, which is why the tests here can be
  // joined with || and the steps of a check with &&.
  bool RequireField(const FLParseTreeNode& argument) {
    return argument.kind == FLTokenKind::kField ||
           call_.Fail(FormulaError::kFieldRequired, argument);
  }

  bool ReadSummarized(const FLParameter& type, FLFieldDefinitionInterface*& field);
  bool ReadGroupInto(FLGroupInterface*& group, bool takesCondition);
  bool ReadCondition(const FLParseTreeNode& groupField, FLGroupCondition& condition);
  bool ReadLevel(FLGroupInterface* group, int& level);
  bool Become(Status status, FLFieldDefinitionInterface* field, Status declined);

  FLCallSite& call_;
  int next_ = 1;
  FLSummarySpec summary_;
};

using ConditionLookUp =
    std::optional<FLGroupCondition> (FLFormulaInterface::*)(std::u16string_view name);

// Null for a type whose groups have no conditions.
ConditionLookUp ConditionLookUpFor(DbValueType type) {
  // ReadCondition calls the chosen member on the host, so the same condition name is looked up
  // separately for each of these types.
  switch (type) {
    case kDbBoolean: return &FLFormulaInterface::LookUpBooleanGroupCondition;
    case kDbDate: return &FLFormulaInterface::LookUpDateGroupCondition;
    case kDbTime: return &FLFormulaInterface::LookUpTimeGroupCondition;
    case kDbDateTime: return &FLFormulaInterface::LookUpDateTimeGroupCondition;
    default: return nullptr;
  }
}

bool SummaryReader::ReadN(int least, Status outOfRange) {
  const FLParseTreeNode& argument = Take();
  if (argument.kind != FLTokenKind::kNumberLiteral) {
    return call_.Fail(FormulaError::kNumberRequired, argument);
  }
  const std::optional<std::int32_t> n = FLWholeNumberOf(argument.number());
  // The range is tested before the number is narrowed to 16 bits. The least value is the caller's:
  // 0 passes for a percentile but is refused for a rank.
  if (!n || *n < least || *n > kLargestN) return call_.Fail(outOfRange, argument);
  summary_.n = static_cast<std::uint16_t>(*n);
  return true;
}

bool SummaryReader::ReadSummarized(const FLParameter& type, FLFieldDefinitionInterface*& field) {
  // The type is checked by position, so this has to come before Take moves next_ on.
  if (!call_.Require(next_, type)) return false;
  const FLParseTreeNode& argument = Take();
  if (!RequireField(argument)) return false;
  field = &argument.field();
  return FLIsSummarizableField(*field) || call_.Fail(FormulaError::kNotSummarizable, argument);
}

bool SummaryReader::ReadGroupInto(FLGroupInterface*& group, bool takesCondition) {
  // With no arguments left, the host's default group is taken as the host gives it. A group that
  // the call names is different: if FindGroup gives null, the check fails.
  if (AtEnd()) {
    group = call_.host().GetDefaultGroup();
    return true;
  }
  const FLParseTreeNode& groupField = Take();
  if (!RequireField(groupField)) return false;
  // Records are grouped by this field, so it must have a value for each record.
  if (!groupField.field().IsPerRecordValue()) {
    return call_.Fail(FormulaError::kBadGroupField, groupField);
  }

  FLGroupSpec spec = {FLFieldUse(&groupField.field())};
  // Without takesCondition the next argument stays unread, and the caller can take it as the
  // second group field. The condition in spec then keeps its initial value.
  if (takesCondition && !AtEnd() && !ReadCondition(groupField, spec.condition)) return false;
  group = call_.host().FindGroup(spec);
  return group || call_.Fail(FormulaError::kNoSuchGroup, call_.node());
}

bool SummaryReader::ReadCondition(const FLParseTreeNode& groupField, FLGroupCondition& condition) {
  const FLParseTreeNode& name = Take();
  const ConditionLookUp lookUp = ConditionLookUpFor(groupField.field().GetValueType());
  // The field's type is tested before the name, so a group field that has no conditions is
  // reported as such, whatever was written as the condition.
  if (!lookUp) return call_.Fail(FormulaError::kGroupConditionNotAllowed, groupField);
  if (name.kind != FLTokenKind::kStringLiteral) {
    return call_.Fail(FormulaError::kGroupConditionNotLiteral, name);
  }
  const std::optional<FLGroupCondition> found = (call_.host().*lookUp)(name.text);
  if (!found) return call_.Fail(FormulaError::kUnknownGroupCondition, name);
  condition = *found;
  return true;
}

bool SummaryReader::ReadLevel(FLGroupInterface* group, int& level) {
  const Status status = call_.host().GetGroupLevel(group, level);
  return status == kOk || call_.Fail(status, call_.node());
}

bool SummaryReader::ReadPercentageGroups() {
  // Unless all four are there, only its being a text tells a condition from a second group.
  const int left = call_.count() - next_ + 1;
  // With PercentOfSum(field, group, "x"), next_ is 2 and left is 2; the text in argument 3 makes
  // it a condition, and the base group is the default one. With four left, the second must be a
  // condition, so one that is not a literal gets the error for conditions instead of being read as
  // a group. The test for at least two keeps the look ahead within the arguments.
  const bool firstHasCondition =
      left == 4 || (left >= 2 && call_.Argument(next_ + 1).kind == FLTokenKind::kStringLiteral);
  summary_.percentage = true;

  int level = 0;
  int baseLevel = 0;
  // The order matters: both reads advance next_, so the first group must be finished before the
  // base group starts, and the levels can be asked for once both groups are known. Levels 2 and 1
  // pass, as do equal ones, but a group at level 1 with a base at level 2 fails.
  return ReadGroupInto(summary_.group, firstHasCondition) &&
         ReadGroupInto(summary_.baseGroup, /*takesCondition=*/true) &&
         ReadLevel(summary_.group, level) && ReadLevel(summary_.baseGroup, baseLevel) &&
         (level >= baseLevel || call_.Fail(FormulaError::kNoSuchSummary, call_.node()));
}

bool SummaryReader::Become(Status status, FLFieldDefinitionInterface* field, Status declined) {
  // A host that reports success but gives no field is treated as a refusal too. The status goes
  // along with the error, so the host's reason is not lost.
  if (status != kOk || !field) return call_.Fail(declined, call_.node(), status);
  return call_.BecomesField(*field);
}

bool SummaryReader::BecomeSummary() {
  FLFieldDefinitionInterface* field = nullptr;
  const Status status = call_.host().GetSummaryField(summary_, field);
  return Become(status, field, FormulaError::kNoSuchSummary);
}

// The host is given the group and nothing else of summary_, so the operation that the reader was
// made with plays no part here.
bool SummaryReader::BecomeGroupName() {
  FLFieldDefinitionInterface* field = nullptr;
  const Status status = call_.host().GetGroupNameField(summary_.group, field);
  return Become(status, field, FormulaError::kNoSuchGroupName);
}

// Binds the operation and the field type at compile time, which leaves a function of one parameter
// that can stand in the table.
template <Operation kOperation, const FLParameter& kField>
bool CheckOneField(FLCallSite& call) {
  return FLCheckSummary(call, kOperation, kField);
}

template <Operation kOperation>
bool CheckTwoFields(FLCallSite& call) {
  SummaryReader reader(call, kOperation);
  // The count is checked first because the two fields are taken without asking whether they are
  // there. The other two places are for the group and its condition.
  return call.RequireCount(2, 4) && reader.ReadField(kSummarizedAmount) &&
         reader.ReadSecondField() && reader.ReadGroup() && reader.BecomeSummary();
}

// N comes before the field in the call, so it is read first. At most four arguments: N, field,
// group and condition.
bool CheckPercentile(FLCallSite& call) {
  SummaryReader reader(call, Operation::kPercentile);
  return call.RequireCount(2, 4) && reader.ReadN(0, FormulaError::kBadPercentile) &&
         reader.ReadField(kSummarizedAmount) && reader.ReadGroup() && reader.BecomeSummary();
}

template <Operation kOperation>
bool CheckRank(FLCallSite& call) {
  SummaryReader reader(call, kOperation);
  // Ranks start at 1, and the field may be of a wider choice of types than the amounts that
  // CheckPercentile takes.
  return call.RequireCount(2, 4) && reader.ReadN(1, FormulaError::kBadRank) &&
         reader.ReadField(kAnySummarized) && reader.ReadGroup() && reader.BecomeSummary();
}

template <Operation kOperation, const FLParameter& kField = kSummarizedAmount>
bool CheckPercentage(FLCallSite& call) {
  SummaryReader reader(call, kOperation);
  // Five arguments are the field and two pairs of group and condition. ReadPercentageGroups sets
  // the flag that tells this request from a plain summary with the same operation.
  return call.RequireCount(1, 5) && reader.ReadField(kField) && reader.ReadPercentageGroups() &&
         reader.BecomeSummary();
}

bool CheckGroupName(FLCallSite& call) {
  // The empty operation is a filler. As at least one argument is required, ReadGroup finds a group
  // field to read and does not fall back on the default group.
  SummaryReader reader(call, {});
  return call.RequireCount(1, 2) && reader.ReadGroup() && reader.BecomeGroupName();
}

// The percentage rows name the plain operation, such as kSum for PercentOfSum; the difference lies
// in the check they use, not in the operation.
constexpr FLBuiltIn kRows[] = {
    Rewritten(kCorrelation, u"Correlation", CheckTwoFields<Operation::kCorrelation>),
    Rewritten(kCovariance, u"Covariance", CheckTwoFields<Operation::kCovariance>),
    Rewritten(kWeightedAverage, u"WeightedAverage", CheckTwoFields<Operation::kWeightedAverage>),
    Rewritten(kMedian, u"Median", CheckOneField<Operation::kMedian, kSummarizedAmount>),
    Rewritten(kMode, u"Mode", CheckOneField<Operation::kMode, kAnySummarized>),
    Rewritten(kPthPercentile, u"PthPercentile", CheckPercentile),
    Rewritten(kNthLargest, u"NthLargest", CheckRank<Operation::kNthLargest>),
    Rewritten(kNthSmallest, u"NthSmallest", CheckRank<Operation::kNthSmallest>),
    Rewritten(kNthMostFrequent, u"NthMostFrequent", CheckRank<Operation::kNthMostFrequent>),
    Rewritten(kPercentOfSum, u"PercentOfSum", CheckPercentage<Operation::kSum>),
    Rewritten(kPercentOfAverage, u"PercentOfAverage", CheckPercentage<Operation::kAverage>),
    Rewritten(kPercentOfMaximum, u"PercentOfMaximum", CheckPercentage<Operation::kMaximum>),
    Rewritten(kPercentOfMinimum, u"PercentOfMinimum", CheckPercentage<Operation::kMinimum>),
    Rewritten(kPercentOfCount, u"PercentOfCount",
              CheckPercentage<Operation::kCount, kAnySummarized>),
    Rewritten(kPercentOfDistinctCount, u"PercentOfDistinctCount",
              CheckPercentage<Operation::kDistinctCount, kAnySummarized>),
    Rewritten(kGroupName, u"GroupName", CheckGroupName),
};

}  // namespace

// Open to other files as well, for summaries of one field with an optional group and condition.
// CheckOneField passes through here, so a change to the argument count or the order also affects
// Median and Mode.
bool FLCheckSummary(FLCallSite& call, FLSummaryOperation operation, const FLParameter& field) {
  SummaryReader reader(call, operation);
  return call.RequireCount(1, 3) && reader.ReadField(field) && reader.ReadGroup() &&
         reader.BecomeSummary();
}

std::span<const FLBuiltIn> FLSummaryBuiltIns() { return kRows; }

}  // namespace tsdb
