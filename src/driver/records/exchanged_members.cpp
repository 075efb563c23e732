// The members of the records that the exports exchange.
#include "driver/properties/property_value.h"
#include "driver/records/command_tables.h"
#include "driver/records/record_members.h"

namespace tsdb {

using namespace members;

namespace {

// What a value's data is depends on its kind.
struct ValueData : Member {
  // Takes the whole record rather than one member, because the data cannot be read without the
  // kind beside it.
  void Copy(const DbPropertyValue& source, DbPropertyValue& copy) const { Assign(copy, &source); }
  void Free(DbPropertyValue& value) const noexcept { Clear(value); }
};

// A branch of a two-way tree, which points back to its parent.
template <class Node>
struct Child : Owned<Node, Node> {
  constexpr explicit Child(Node* Node::*member) : Owned<Node, Node>(member) {}

  // The base class copies the branch first; only then is there a new child whose parent can be
  // set. Without this step GetRoot, started inside the copy, would not reach the copy's root. A
  // missing branch has no parent to set.
  void Copy(const Node& source, Node& copy) const {
    Owned<Node, Node>::Copy(source, copy);
    // `this->` is needed because the base class depends on Node.
    if (Node* child = copy.*this->member) child->parent = &copy;
  }
};

// Listed after every member that holds fields.
struct OwnTables : Member {
  // DbFieldInfo::table is copied as a plain pointer, so until this runs the copied fields still
  // point at the source's tables. The entry owns nothing and adds no Free of its own.
  void Copy(const DbCommandInfo& source, DbCommandInfo& copy) const noexcept {
    PointAtOwnTables(source, copy);
  }
};

bool HasField(const DbConditionLeaf& leaf) { return leaf.field != nullptr; }
bool IsComparison(const DbNestedList& list) { return list.kind == kDbListComparison; }
// Two kinds carry children and one carries a leaf; a list of another kind is copied without
// either.
bool IsCombination(const DbNestedList& list) {
  return list.kind == kDbListAnd || list.kind == kDbListOr;
}

}  // namespace

// `kind` and `data` have no entries of their own; ValueData handles them together.
template <>
constexpr auto kMembers<DbPropertyValue> = std::tuple(Plain(&DbPropertyValue::valueType, kDbUnset),
                                                      ValueData());

// The 1 beside each flag makes a range include both of its ends unless it is told otherwise.
template <>
constexpr auto kMembers<DbValueRange> = std::tuple(Required(&DbValueRange::lower),
                                                   Plain(&DbValueRange::lowerIncluded, 1),
                                                   Required(&DbValueRange::upper),
                                                   Plain(&DbValueRange::upperIncluded, 1));

template <>
constexpr auto kMembers<DbValueList> = std::tuple(Array(&DbValueList::count, &DbValueList::values));

template <>
constexpr auto kMembers<DbProperty> = std::tuple(
    Owned(&DbProperty::name), Owned(&DbProperty::displayName), Owned(&DbProperty::description),
    Plain(&DbProperty::valueType, kDbUnset), Required(&DbProperty::value),
    Plain(&DbProperty::flags), Owned(&DbProperty::subProperties));

template <>
constexpr auto kMembers<DbPropertyCollection> = std::tuple(Array(&DbPropertyCollection::count,
                                                                 &DbPropertyCollection::items));

// The bytes go in as one entry of pointer, length and ownership flag, because none of the three
// can be copied or freed correctly alone.
template <>
constexpr auto kMembers<DbLogonInfo> = std::tuple(Required(&DbLogonInfo::properties),
                                                  Bytes(&DbLogonInfo::logonData,
                                                        &DbLogonInfo::logonDataLength,
                                                        &DbLogonInfo::ownsLogonData));

template <>
constexpr auto kMembers<DbTableInfo> = std::tuple(
    Owned(&DbTableInfo::name), Owned(&DbTableInfo::alias), Owned(&DbTableInfo::qualifiedName),
    Array(&DbTableInfo::qualifierCount, &DbTableInfo::qualifiers),
    Plain(&DbTableInfo::kind, kDbTableKindDefault), Owned(&DbTableInfo::remark),
    Plain(&DbTableInfo::firstFlag), Plain(&DbTableInfo::secondFlag),
    Optional(Owned(&DbTableInfo::firstExtraText)), Optional(Plain(&DbTableInfo::extraFlag)),
    Optional(Owned(&DbTableInfo::secondExtraText)),
    Bytes(&DbTableInfo::bytes, &DbTableInfo::byteCount, &DbTableInfo::ownsBytes));

// The table pointer is plain: a field refers to a table record but does not own it, and freeing a
// field leaves the table alone. In a copied command OwnTables redirects it afterwards.
template <>
constexpr auto kMembers<DbFieldInfo> =
    std::tuple(Plain(&DbFieldInfo::table), Plain(&DbFieldInfo::kind, kDbFieldKindDatabase),
               Owned(&DbFieldInfo::name), Owned(&DbFieldInfo::sourceFieldName),
               Plain(&DbFieldInfo::reservedValue), Owned(&DbFieldInfo::heading),
               Plain(&DbFieldInfo::valueType, kDbUnset), Plain(&DbFieldInfo::length),
               Plain(&DbFieldInfo::engineValue), Plain(&DbFieldInfo::reservedPointer));

// One count serves both arrays, so each must hold pairCount entries; with a count of 2, both have
// places 0 and 1.
template <>
constexpr auto kMembers<DbKeyColumns> =
    std::tuple(Owned(&DbKeyColumns::firstTableName), Owned(&DbKeyColumns::secondTableName),
               Array(&DbKeyColumns::pairCount, &DbKeyColumns::firstColumns),
               Array(&DbKeyColumns::pairCount, &DbKeyColumns::secondColumns));

template <>
constexpr auto kMembers<DbForeignKeyInfo> =
    std::tuple(Owned(&DbForeignKeyInfo::firstTableName), Owned(&DbForeignKeyInfo::secondTableName),
               Required(&DbForeignKeyInfo::keyColumns),
               Plain(&DbForeignKeyInfo::kind, kDbForeignKeyKindDefault),
               Plain(&DbForeignKeyInfo::rule, kDbForeignKeyRuleDefault));

template <>
constexpr auto kMembers<DbParameterInfo> = std::tuple(
    Owned(&DbParameterInfo::name), Owned(&DbParameterInfo::secondName),
    Plain(&DbParameterInfo::direction), Plain(&DbParameterInfo::valueType, kDbUnset),
    Plain(&DbParameterInfo::value1), Plain(&DbParameterInfo::value2),
    Plain(&DbParameterInfo::value3), Plain(&DbParameterInfo::flag1), Plain(&DbParameterInfo::flag2),
    Plain(&DbParameterInfo::value4), Owned(&DbParameterInfo::defaultValue),
    Optional(Plain(&DbParameterInfo::option1)), Optional(Plain(&DbParameterInfo::option2)),
    Optional(Plain(&DbParameterInfo::option3)), Optional(Plain(&DbParameterInfo::option4)),
    Optional(Plain(&DbParameterInfo::option5)), Optional(Plain(&DbParameterInfo::option6)));

// The value is copied only when HasField accepts the leaf, so a leaf without a field loses its
// value in the copy.
template <>
constexpr auto kMembers<DbConditionLeaf> = std::tuple(Owned(&DbConditionLeaf::field),
                                                      Plain(&DbConditionLeaf::op, kDbOperatorAny),
                                                      CopiedIf(HasField,
                                                               Owned(&DbConditionLeaf::value)));

template <>
constexpr auto kMembers<DbNestedList> =
    std::tuple(Plain(&DbNestedList::kind),
               CopiedIf(IsCombination, Array(&DbNestedList::childCount, &DbNestedList::children)),
               CopiedIf(IsComparison, Owned(&DbNestedList::leaf)));

// The visited marks, userValue and parent have no entry. The parent of a copied child is set by
// Child, and the text is owned but left out of copies.
template <>
constexpr auto kMembers<DbValueConditionNode> = std::tuple(
    Plain(&DbValueConditionNode::op, kDbNodeNoOperator), Child(&DbValueConditionNode::left),
    Child(&DbValueConditionNode::right), Owned(&DbValueConditionNode::leafValue),
    NotCopied(Owned(&DbValueConditionNode::text)),
    Plain(&DbValueConditionNode::state, kDbNodeEmpty));

// leafPayload is an untyped pointer that nothing here can copy or free, so a copied node shares it
// with its source. valueCondition is the root of a tree of the other node type; it is Owned and
// not Child, because its parent link cannot point at a DbConditionNode.
template <>
constexpr auto kMembers<DbConditionNode> = std::tuple(
    Plain(&DbConditionNode::op), Child(&DbConditionNode::left), Child(&DbConditionNode::right),
    Plain(&DbConditionNode::leafPayload), NotCopied(Owned(&DbConditionNode::text)),
    Owned(&DbConditionNode::valueCondition), Plain(&DbConditionNode::state, kDbNodeEmpty));

// The item owns a field record of its own, separate from those in the command's field array, so
// its table pointer has to be redirected separately.
template <>
constexpr auto kMembers<DbCommandFlagItem> = std::tuple(Owned(&DbCommandFlagItem::field),
                                                        Plain(&DbCommandFlagItem::flag, 1));

template <>
constexpr auto kMembers<DbCommandFieldItem> = std::tuple(Owned(&DbCommandFieldItem::field));

// OwnTables comes last, once the tables and the members with fields are in place. parameterCount
// governs two arrays, so three parameters go with three parameter values. The size is 64 in a
// 32-bit build, as the layout checks hold it.
template <>
constexpr auto kMembers<DbCommandInfo> = std::tuple(
    Plain(&DbCommandInfo::size, sizeof(DbCommandInfo)),
    Array(&DbCommandInfo::tableCount, &DbCommandInfo::tables),
    Array(&DbCommandInfo::fieldCount, &DbCommandInfo::fields), Owned(&DbCommandInfo::conditionTree),
    Owned(&DbCommandInfo::selection), Owned(&DbCommandInfo::secondCondition),
    Array(&DbCommandInfo::flaggedFieldCount, &DbCommandInfo::flaggedFields),
    Array(&DbCommandInfo::listedFieldCount, &DbCommandInfo::listedFields),
    Array(&DbCommandInfo::parameterCount, &DbCommandInfo::parameters),
    Array(&DbCommandInfo::parameterCount, &DbCommandInfo::parameterValues),
    Plain(&DbCommandInfo::options), OwnTables());

template <>
constexpr auto kMembers<DbFieldReference> = std::tuple(Plain(&DbFieldReference::kind),
                                                       Plain(&DbFieldReference::position));

// The instantiations stand below the member lists because a specialisation of kMembers has to be
// declared before anything uses it. A record type added above needs its line here as well.
template struct RecordOps<DbPropertyValue>;
template struct RecordOps<DbValueRange>;
template struct RecordOps<DbValueList>;
template struct RecordOps<DbProperty>;
template struct RecordOps<DbPropertyCollection>;
template struct RecordOps<DbLogonInfo>;
template struct RecordOps<DbTableInfo>;
template struct RecordOps<DbFieldInfo>;
template struct RecordOps<DbKeyColumns>;
template struct RecordOps<DbForeignKeyInfo>;
template struct RecordOps<DbParameterInfo>;
template struct RecordOps<DbConditionLeaf>;
template struct RecordOps<DbNestedList>;
template struct RecordOps<DbValueConditionNode>;
template struct RecordOps<DbConditionNode>;
template struct RecordOps<DbCommandFlagItem>;
template struct RecordOps<DbCommandFieldItem>;
template struct RecordOps<DbCommandInfo>;
template struct RecordOps<DbFieldReference>;

}  // namespace tsdb
