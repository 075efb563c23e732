/*
 * Stores the parts from which a client describes joins, ranges and filters. Each property is a
 * field behind a getter and a setter, and the setters do not check one property against another.
 * What a client leaves unset therefore keeps the initial value given with the field. The Make
 * functions at the end are the way to these classes from outside.
 */
#include "query_engine/objects/command_parts.h"

#include "query_engine/objects/collection.h"

namespace tsdb::qe {
namespace {

// A new link is an inner join on equality, so a client that wants just that sets only the two
// columns. Both are null until then.
class Link final : public DispatchObject<ILink> {
 public:
  HRESULT WINAPI GetFromColumn(IColumn** column) override { return Get(from_, column); }
  HRESULT WINAPI SetFromColumn(IColumn* column) override { return Set(from_, ComPtr(column)); }
  HRESULT WINAPI GetToColumn(IColumn** column) override { return Get(to_, column); }
  HRESULT WINAPI SetToColumn(IColumn* column) override { return Set(to_, ComPtr(column)); }
  HRESULT WINAPI GetComparison(Comparison* out) override { return Get(comparison_, out); }
  HRESULT WINAPI SetComparison(Comparison value) override { return Set(comparison_, value); }
  HRESULT WINAPI GetJoinKind(JoinKind* kind) override { return Get(kind_, kind); }
  HRESULT WINAPI SetJoinKind(JoinKind kind) override { return Set(kind_, kind); }

 private:
  ComPtr<IColumn> from_;
  ComPtr<IColumn> to_;
  Comparison comparison_ = Comparison::kEqual;
  JoinKind kind_ = JoinKind::kInner;
};

// Each end has a value and a flag that says whether the value itself belongs to the range. Both
// flags start as true: bounds of 1 and 5 take in 1 and 5 until a client clears a flag. The setters
// do not compare the bounds, so nothing here keeps the lower one below the upper.
class Range final : public DispatchObject<IRange> {
 public:
  HRESULT WINAPI GetLower(VARIANT* bound) override { return Get(lower_, bound); }
  HRESULT WINAPI SetLower(const VARIANT& bound) override { return Set(lower_, bound); }
  HRESULT WINAPI GetLowerIncluded(VARIANT_BOOL* out) override { return GetFlag(hasLower_, out); }
  // Any value other than 0 counts as true, not just VARIANT_TRUE.
  HRESULT WINAPI SetLowerIncluded(VARIANT_BOOL flag) override { return Set(hasLower_, flag != 0); }
  HRESULT WINAPI GetUpper(VARIANT* bound) override { return Get(upper_, bound); }
  HRESULT WINAPI SetUpper(const VARIANT& bound) override { return Set(upper_, bound); }
  HRESULT WINAPI GetUpperIncluded(VARIANT_BOOL* out) override { return GetFlag(hasUpper_, out); }
  HRESULT WINAPI SetUpperIncluded(VARIANT_BOOL flag) override { return Set(hasUpper_, flag != 0); }

 private:
  Variant lower_;
  Variant upper_;
  bool hasLower_ = true;  // whether the bound itself lies in the range
  bool hasUpper_ = true;
};

// Conditions form a tree through their children. A new one is an "and" without children, column or
// value, and changing the kind leaves the other fields as they are.
class Condition final : public DispatchObject<ICondition> {
 public:
  HRESULT WINAPI GetKind(ConditionKind* kind) override { return Get(kind_, kind); }
  HRESULT WINAPI SetKind(ConditionKind kind) override { return Set(kind_, kind); }
  HRESULT WINAPI GetColumn(IColumn** column) override { return Get(column_, column); }
  HRESULT WINAPI SetColumn(IColumn* column) override { return Set(column_, ComPtr(column)); }
  HRESULT WINAPI GetOperator(DbConditionOperator* op) override { return Get(op_, op); }
  HRESULT WINAPI SetOperator(DbConditionOperator op) override { return Set(op_, op); }
  HRESULT WINAPI GetValue(VARIANT* value) override { return Get(value_, value); }
  HRESULT WINAPI SetValue(const VARIANT& value) override { return Set(value_, value); }
  HRESULT WINAPI GetChildren(ICollection** children) override { return Get(children_, children); }

 private:
  ConditionKind kind_ = ConditionKind::kAnd;
  ComPtr<IColumn> column_;
  DbConditionOperator op_ = kDbOperatorAny;
  Variant value_;
  // There is no setter: a client adds to the collection that GetChildren hands out. It was made
  // without a naming function, so its items are found by index only.
  ComPtr<Collection> children_ = MakeComObject<Collection>();
};

}  // namespace

ComPtr<ILink> MakeLink() { return MakeComObject<Link>(); }
ComPtr<IRange> MakeRange() { return MakeComObject<Range>(); }
ComPtr<ICondition> MakeCondition() { return MakeComObject<Condition>(); }

}  // namespace tsdb::qe
