#include "foundation/options/database_options.h"

#include <algorithm>
#include <limits>

#include "foundation/options/option_table.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

using Group = DatabaseOptionsGroup;

constexpr char16_t kGeneralSection[] = u"DatabaseOptions";
constexpr OptionKey<Group> kGeneralKeys[] = {
    {u"Aliases", &Group::aliases},
    {u"AutoSmartLinkWhenEnterGL", &Group::autoSmartLinkWhenEnterGL},
    {u"CaseSensitiveSQLData", &Group::caseSensitiveSQLData},
    {u"ConvertNullToDefault", &Group::convertNullToDefault},
    {u"DatabaseSelector", &Group::databaseSelector},
    {u"DataDirectory", &Group::dataDirectory},
    {u"DefaultDictionary", &Group::defaultDictionary},
    {u"DOSMemo", &Group::dosMemo},
    {u"DOSString", &Group::dosString},
    {u"IndexSelector", &Group::indexSelector},
    {u"IndexSpeed", &Group::indexSpeed},
    {u"GroupingOnServer", &Group::groupingOnServer},
    {u"CartesianProduct", &Group::cartesianProduct},
    {u"SaveDataWithReport", &Group::saveDataWithReport},
    {u"SaveSummariesWithReport", &Group::saveSummariesWithReport},
    {u"SkipServerTypeDialog", &Group::skipServerTypeDialog},
    {u"SortFieldNames", &Group::sortFieldNames},
    {u"SortTableNames", &Group::sortTableNames},
    {u"DatabaseDLLPath", &Group::databaseDLLPath},
    {u"CommandDLLPath", &Group::commandDLLPath},
    {u"SuppressPrintingIfNoRecordsSelected", &Group::suppressPrintingIfNoRecordsSelected},
    {u"ViewOutOfPlaceSubreports", &Group::viewOutOfPlaceSubreports},
    {u"DoAsyncQuery", &Group::doAsyncQuery},
    {u"BrowseDistinct", &Group::browseDistinct},
    {u"ShowAllHeadersOnDrillDown", &Group::showAllHeadersOnDrillDown},
    {u"AlwaysSortLocally", &Group::alwaysSortLocally},
};

constexpr char16_t kServerSection[] = u"DatabaseServer";
constexpr OptionKey<Group> kServerKeys[] = {
    {u"ServerType", &Group::serverType},
    {u"ServerName", &Group::serverName},
    {u"DatabaseName", &Group::databaseName},
    {u"UserID", &Group::userID},
    {u"DictFile", &Group::dictFile},
    {u"DataFile", &Group::dataFile},
    {u"ConvertDateTimeOption", &Group::convertDateTimeOption},
    {u"CountNRecordsBeforeReading", &Group::countNRecordsBeforeReading},
    {u"NRecordsThreshold", &Group::nRecordsThreshold},
    {u"MaxNBrowseValues", &Group::maxNBrowseValues},
};

constexpr char16_t kFetchSection[] = u"FetchOptions";
constexpr OptionKey<Group> kFetchKeys[] = {
    {u"IncludeBaseTable", &Group::includeBaseTable},
    {u"IncludeView", &Group::includeView},
    {u"IncludeSystemTable", &Group::includeSystemTable},
    {u"IncludeSynonym", &Group::includeSynonym},
    {u"IncludeStoredProcedure", &Group::includeStoredProcedure},
    {u"IncludeAlias", &Group::includeAlias},
    {u"TableNameLike", &Group::tableNameLike},
    {u"OwnerNameLike", &Group::ownerNameLike},
    {u"PromptRestrictionDialog", &Group::promptRestrictionDialog},
    {u"CountNTablesToReturn", &Group::countNTablesToReturn},
    {u"NTablesThreshold", &Group::nTablesThreshold},
    {u"NTablesMax", &Group::nTablesMax},
};

constexpr OptionPlace kDisplayBy{kGeneralSection, u"DisplayDBFieldBy"};
constexpr const char16_t* kDisplayByNames[] = {u"Name", u"Description", u"NameAndDescription"};

constexpr OptionPlace kLinkMethod{kGeneralSection, u"LinkMethod"};
constexpr const char16_t* kLinkMethodNames[] = {u"LinkByName", u"LinkByKey"};

constexpr OptionPlace kBrowseTimeout{kServerSection, u"BrowseTimeout"};
constexpr std::uint32_t kMillisecondsPerSecond = 1000;
constexpr std::uint32_t kMaxTimeoutSeconds =
    std::numeric_limits<std::uint32_t>::max() / kMillisecondsPerSecond;

// The first choice stands for any text that names none.
template <typename Choice>
Choice ReadChoice(const OptionPlace& place, OptionNames names) {
  KStringW text;
  place.Read(text);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (CKCompare(text, names[i]) == 0) return static_cast<Choice>(i);
  }
  return Choice{};
}

}  // namespace

void DatabaseOptionsGroup::Read() {
  ReadOptions(kGeneralSection, kGeneralKeys, *this);
  displayDBFieldBy = ReadChoice<DisplayDBFieldBy>(kDisplayBy, kDisplayByNames);
  linkMethod = ReadChoice<LinkMethod>(kLinkMethod, kLinkMethodNames);
  if (!indexSpeed) groupingOnServer = false;
  if (!saveDataWithReport) saveSummariesWithReport = false;

  ReadOptions(kServerSection, kServerKeys, *this);
  std::uint32_t seconds = browseTimeoutMs / kMillisecondsPerSecond;
  kBrowseTimeout.Read(seconds);
  browseTimeoutMs = std::min(seconds, kMaxTimeoutSeconds) * kMillisecondsPerSecond;

  ReadOptions(kFetchSection, kFetchKeys, *this);
  tableNameLike = tableNameLike.Left(kMaxNamePatternLength);
  ownerNameLike = ownerNameLike.Left(kMaxNamePatternLength);
}

void DatabaseOptionsGroup::Write() const {
  WriteOptions(kGeneralSection, kGeneralKeys, *this);
  kDisplayBy.Write(OptionNameAt(static_cast<int>(displayDBFieldBy), kDisplayByNames));
  kLinkMethod.Write(OptionNameAt(static_cast<int>(linkMethod), kLinkMethodNames));

  WriteOptions(kServerSection, kServerKeys, *this);
  kBrowseTimeout.Write(static_cast<std::int32_t>(browseTimeoutMs / kMillisecondsPerSecond));

  WriteOptions(kFetchSection, kFetchKeys, *this);
}

}  // namespace tsdb
