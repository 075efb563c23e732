// The options that govern databases, servers and table lists.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/text/kstring.h"

namespace tsdb {

enum class DisplayDBFieldBy : std::int16_t { kName = 0, kDescription = 1, kNameAndDescription = 2 };
enum class LinkMethod : std::int16_t { kByName = 0, kByKey = 1 };

// Every group is made with its defaults. Read takes what the profile holds in their place; Write
// stores the group. Fields are named after their keys.
struct DatabaseOptionsGroup {
  static constexpr std::size_t kMaxNamePatternLength = 128;

  void Read();
  void Write() const;

  // Section "DatabaseOptions".
  bool aliases = true;
  bool autoSmartLinkWhenEnterGL = true;
  bool caseSensitiveSQLData = false;
  bool convertNullToDefault = false;
  KStringW databaseSelector{u"*.mdb;*.db;*.dbf;*.ddf"};
  std::int32_t keylessSetting = 1;  // never in the profile; only handed on
  KStringW dataDirectory;
  KStringW defaultDictionary;
  bool dosMemo = true;
  bool dosString = true;
  KStringW indexSelector{u"*.*"};
  bool indexSpeed = true;
  bool groupingOnServer = false;  // only with indexSpeed
  bool cartesianProduct = false;
  bool saveDataWithReport = true;
  bool saveSummariesWithReport = true;  // only with saveDataWithReport
  bool skipServerTypeDialog = false;
  DisplayDBFieldBy displayDBFieldBy = DisplayDBFieldBy::kName;
  bool sortFieldNames = false;
  bool sortTableNames = true;
  KStringW databaseDLLPath;
  KStringW commandDLLPath;
  bool suppressPrintingIfNoRecordsSelected = false;
  bool viewOutOfPlaceSubreports = true;
  bool doAsyncQuery = false;
  bool browseDistinct = true;
  bool showAllHeadersOnDrillDown = false;
  bool alwaysSortLocally = false;
  LinkMethod linkMethod = LinkMethod::kByName;

  // Section "DatabaseServer".
  KStringW serverType;
  KStringW serverName;
  KStringW databaseName;
  KStringW userID;
  KStringW dictFile;
  KStringW dataFile;
  std::int16_t convertDateTimeOption = 2;
  bool countNRecordsBeforeReading = false;
  std::int16_t nRecordsThreshold = 500;
  std::int32_t maxNBrowseValues = 500;
  std::uint32_t browseTimeoutMs = 5000;  // seconds in the profile

  // Section "FetchOptions".
  bool includeBaseTable = true;
  bool includeView = true;
  bool includeSystemTable = false;
  bool includeSynonym = false;
  bool includeStoredProcedure = false;
  bool includeAlias = false;
  KStringW tableNameLike;  // cut to kMaxNamePatternLength, like the next
  KStringW ownerNameLike;
  bool promptRestrictionDialog = false;
  bool countNTablesToReturn = false;
  std::int32_t nTablesThreshold = 500;
  std::int32_t nTablesMax = 8000;
};

}  // namespace tsdb
