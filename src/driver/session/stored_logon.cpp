/*
 * Builds the list of properties that identifies a table's database to the engine.
 * StoredLogonProperties chooses between the SQL and the file variant, and both write through a
 * PropertyList, whose order is the order of the calls. The host's value replaces the dictionary's
 * only where AddGivenOr is used.
 */
#include "driver/session/stored_logon.h"

#include "dictionary/physical/physical_db_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "driver/messages/driver_messages.h"
#include "driver/session/data_access_name.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {
namespace {

// Keeps a reference to `given`, which must outlive it. Take moves the list out, so nothing may be
// added afterwards.
class PropertyList {
 public:
  explicit PropertyList(const DbPropertyCollection& given) : given_(given) {}

  void Add(std::u16string_view name, std::u16string_view text) {
    Append(*properties_, MakeTextProperty(name, text));
  }

  void AddGivenOr(std::u16string_view name, std::u16string_view stored) {
    const DbProperty* given = FindDeep(given_, name);
    // A given property wins even when its value is empty. The string behind the view is a
    // temporary that lasts only until Add returns.
    Add(name, given ? GetValueString(*given).view() : stored);
  }

  PropertiesPtr Take() { return std::move(properties_); }

 private:
  const DbPropertyCollection& given_;
  PropertiesPtr properties_ = NewRecord<DbPropertyCollection>();
};

void AddServerProperties(const PhysicalSQLTable& table, PropertyList& properties) {
  const LogonStrings logon = table.GetLogonTexts();
  const KStringW serverType = table.GetServerTypeCopy();
  properties.AddGivenOr(qe::kUserId, logon.userId);
  properties.AddGivenOr(qe::kPassword, logon.password);
  // A recorded server type goes first; otherwise the library's name is used as it stands, without
  // the translation of ServerTypeOf.
  properties.Add(qe::kServerType, serverType.empty() ? table.GetDriverDllName() : serverType);
  properties.Add(qe::kServerName, logon.server);
  properties.Add(qe::kDatabaseName, logon.database);
}

void AddFileProperties(const PhysicalTable& table, PropertyList& properties) {
  // Without session info the stored user id and password are empty, but both properties are still
  // listed.
  const PhysicalSessionInfo session =
      table.GetSessionInfo() ? *table.GetSessionInfo() : PhysicalSessionInfo{};
  properties.AddGivenOr(qe::kUserId, session.userId);
  properties.AddGivenOr(kSessionPasswordProperty, session.password);

  const KStringW location = table.GetDataLocation().GetFullPath();
  if (!location.empty()) {
    // A directory is passed as the server's name, a file as the data file. With an empty path
    // neither is added.
    properties.Add(table.IsDirKind() ? qe::kServerName : qe::kDataFile, location);
  }
  properties.AddGivenOr(qe::kServerType, ServerTypeOf(table));
}

}  // namespace

KStringW ServerTypeOf(const PhysicalTable& table) {
  // "Q2BBDE.DLL" is no known library and becomes "tsdb_Q2BBDE.DLL". Lowering it gives
  // "tsdb_q2bbde.dll", the form that exact comparisons elsewhere rely on.
  KStringW serverType = LegacyDriverToDataAccessName(table.GetDriverDllName());
  LowerCaseText(serverType);
  return serverType;
}

PropertiesPtr StoredLogonProperties(const PhysicalTable& table, const DbPropertyCollection& given) {
  PropertyList properties(given);
  if (const PhysicalSQLTable* sqlTable = table.AsSqlTable()) {
    AddServerProperties(*sqlTable, properties);
  } else {
    AddFileProperties(table, properties);
  }
  return properties.Take();
}

}  // namespace tsdb
