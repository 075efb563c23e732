// The members of the records that no export exchanges.
#include "driver/records/record_members.h"
#include "tsdb/reserved_records.h"

namespace tsdb {

using namespace members;

extern template struct RecordOps<DbKeyColumns>;

template <>
constexpr auto kMembers<DbNamedType> = std::tuple(Owned(&DbNamedType::name),
                                                  Plain(&DbNamedType::valueType, kDbUnset));

template <>
constexpr auto kMembers<DbNamedTypeList> = std::tuple(Array(&DbNamedTypeList::count,
                                                            &DbNamedTypeList::items),
                                                      Plain(&DbNamedTypeList::value));

template <>
constexpr auto kMembers<DbColumnSet> = std::tuple(Owned(&DbColumnSet::name),
                                                  Plain(&DbColumnSet::valueType, kDbUnset),
                                                  Array(&DbColumnSet::count, &DbColumnSet::columns),
                                                  Owned(&DbColumnSet::typeList),
                                                  Plain(&DbColumnSet::value));

template <>
constexpr auto kMembers<DbColumnSetList> = std::tuple(Owned(&DbColumnSetList::name),
                                                      Array(&DbColumnSetList::count,
                                                            &DbColumnSetList::sets));

template <>
constexpr auto kMembers<DbColumnSetGroup> = std::tuple(Array(&DbColumnSetGroup::count,
                                                             &DbColumnSetGroup::lists));

template <>
constexpr auto kMembers<DbKeyedName> = std::tuple(Owned(&DbKeyedName::name),
                                                  Required(&DbKeyedName::keyColumns),
                                                  Plain(&DbKeyedName::value));

template <>
constexpr auto kMembers<DbKeyedTable> = std::tuple(Owned(&DbKeyedTable::key),
                                                   Owned(&DbKeyedTable::firstText),
                                                   Owned(&DbKeyedTable::secondText));

template <>
constexpr auto kMembers<DbTextList> = std::tuple(Owned(&DbTextList::text),
                                                 Array(&DbTextList::count, &DbTextList::texts),
                                                 Plain(&DbTextList::firstValue),
                                                 Plain(&DbTextList::secondValue));

template <>
constexpr auto kMembers<DbNameTree> =
    std::tuple(Owned(&DbNameTree::name), Array(&DbNameTree::childCount, &DbNameTree::children));

template <>
constexpr auto kMembers<DbDescriptionText> =
    std::tuple(Plain(&DbDescriptionText::firstValue), Owned(&DbDescriptionText::firstName),
               Owned(&DbDescriptionText::firstText), Plain(&DbDescriptionText::secondValue),
               Owned(&DbDescriptionText::secondName), Owned(&DbDescriptionText::secondText),
               Plain(&DbDescriptionText::thirdValue), Owned(&DbDescriptionText::thirdName),
               Owned(&DbDescriptionText::thirdText));

template <>
constexpr auto kMembers<DbDescriptionInfo> = std::tuple(
    Plain(&DbDescriptionInfo::firstValue), Plain(&DbDescriptionInfo::firstFlag),
    Plain(&DbDescriptionInfo::secondFlag), Plain(&DbDescriptionInfo::secondValue),
    Optional(Owned(&DbDescriptionInfo::text)), Optional(Plain(&DbDescriptionInfo::option1)),
    Optional(Plain(&DbDescriptionInfo::option2)), Optional(Plain(&DbDescriptionInfo::option3)));

template <>
constexpr auto kMembers<DbIntValue> = std::tuple(Plain(&DbIntValue::value));

template <>
constexpr auto kMembers<DbCountValue> = std::tuple(Plain(&DbCountValue::value, 1));

template <>
constexpr auto kMembers<DbNameFilter> = std::tuple(
    Numbers(&DbNameFilter::includeKind, {1, 1, 1, 1, 1, 1}), Plain(&DbNameFilter::firstValue),
    Owned(&DbNameFilter::firstNamePattern), Owned(&DbNameFilter::secondNamePattern),
    Plain(&DbNameFilter::secondValue), Plain(&DbNameFilter::thirdValue));

template <>
constexpr auto kMembers<DbFlagValues> = std::tuple(Numbers(&DbFlagValues::values, {1, 0, 0, 0, 0}));

template <>
constexpr auto kMembers<DbAlternateFlagValues> = std::tuple(Numbers(&DbAlternateFlagValues::values,
                                                                    {0, 1, 0, 0, 0}));

template <>
constexpr auto kMembers<DbStatementValues> = std::tuple(Numbers(&DbStatementValues::values,
                                                                {0, 0, 3}));

template <>
constexpr auto kMembers<DbEmptyRecord> = std::tuple();

template <>
constexpr auto kMembers<DbNumberOrText> = std::tuple(Plain(&DbNumberOrText::kind),
                                                     Plain(&DbNumberOrText::number),
                                                     Owned(&DbNumberOrText::text));

template struct RecordOps<DbNamedType>;
template struct RecordOps<DbNamedTypeList>;
template struct RecordOps<DbColumnSet>;
template struct RecordOps<DbColumnSetList>;
template struct RecordOps<DbColumnSetGroup>;
template struct RecordOps<DbKeyedName>;
template struct RecordOps<DbKeyedTable>;
template struct RecordOps<DbTextList>;
template struct RecordOps<DbNameTree>;
template struct RecordOps<DbDescriptionText>;
template struct RecordOps<DbDescriptionInfo>;
template struct RecordOps<DbIntValue>;
template struct RecordOps<DbCountValue>;
template struct RecordOps<DbNameFilter>;
template struct RecordOps<DbFlagValues>;
template struct RecordOps<DbAlternateFlagValues>;
template struct RecordOps<DbStatementValues>;
template struct RecordOps<DbEmptyRecord>;
template struct RecordOps<DbNumberOrText>;

}  // namespace tsdb
