#include "driver/command/selection.h"

#include "driver/catalogue/field_lookup.h"
#include "driver/command/condition_values.h"
#include "driver/properties/property_value.h"

namespace tsdb {
namespace {

[[noreturn]] void ThrowUntranslatable() { throw ComError(E_FAIL); }

struct Translator {
  ComPtr<qe::ICondition> Translate(const DbNestedList* list, int depth) const {
    if (!list || depth > kDeepestCondition) ThrowUntranslatable();
    switch (list->kind) {
      case kDbListAnd: return Combine(qe::ConditionKind::kAnd, *list, depth);
      case kDbListOr: return Combine(qe::ConditionKind::kOr, *list, depth);
      case kDbListComparison: return Compare(list->leaf);
      default: ThrowUntranslatable();
    }
  }

  ComPtr<qe::ICondition> Combine(qe::ConditionKind kind, const DbNestedList& list,
                                 int depth) const {
    ComPtr<qe::ICondition> condition = Create(kind);
    ComPtr<qe::ICollection> children;
    ThrowIfFailed(condition->GetChildren(children.Receive()));
    for (const DbNestedList* child : Entries(list.childCount, list.children)) {
      ThrowIfFailed(children->Add(Translate(child, depth + 1).get()));
    }
    return condition;
  }

  ComPtr<qe::ICondition> Compare(const DbConditionLeaf* leaf) const {
    if (!leaf || !leaf->field) ThrowUntranslatable();
    ComPtr<qe::ICondition> condition = Create(qe::ConditionKind::kComparison);
    ThrowIfFailed(condition->SetColumn(ColumnOf(*leaf->field).get()));
    ThrowIfFailed(condition->SetOperator(MapConditionOperator(leaf->op)));
    ThrowIfFailed(condition->SetValue(OperandOf(leaf->value)));
    return condition;
  }

  Variant OperandOf(const DbPropertyValue* value) const {
    const DbFieldInfo* field = value ? AsField(*value) : nullptr;
    if (!field || IsFieldReferenceIncomplete(*field)) return PropertyValueToVariant(value, engine);
    return Variant::Dispatch(ColumnOf(*field).get());
  }

  ComPtr<qe::IColumn> ColumnOf(const DbFieldInfo& field) const {
    ComPtr<qe::IColumn> column = FindEngineColumn(tables, FindReferencedPhysicalField(view, field));
    if (!column) ThrowUntranslatable();
    return column;
  }

  ComPtr<qe::ICondition> Create(qe::ConditionKind kind) const {
    ComPtr<qe::ICondition> condition;
    ThrowIfFailed(engine.CreateCondition(condition.Receive()));
    ThrowIfFailed(condition->SetKind(kind));
    return condition;
  }

  const DictView& view;
  const EngineTableList& tables;
  qe::IEngine& engine;
};

}  // namespace

ComPtr<qe::ICondition> BuildEngineCondition(const DbNestedList& selection, const DictView& view,
                                            const EngineTableList& tables,
                                            qe::IEngine& engine) try {
  return Translator{view, tables, engine}.Translate(&selection, 0);
} catch (const ComError&) {
  return nullptr;
}

}  // namespace tsdb
