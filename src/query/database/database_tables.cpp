// Questions about the tables of a query, each answered from the view or from the catalogue.
#include "dictionary/model/dict_view.h"
#include "dictionary/physical/physical_dir_table.h"
#include "dictionary/physical/physical_sql_table.h"
#include "foundation/messages/query_messages.h"
#include "foundation/text/compare.h"
#include "query/catalogue/field_use.h"
#include "query/catalogue/table_list.h"
#include "query/catalogue/table_paths.h"
#include "query/database/database.h"

namespace tsdb {
namespace {

// The folder is passed on to whichever lookup is chosen. GetTablePath lets its caller decide on
// it, while GetTableLocationInfo uses the base folder.
KStringW PathOf(const QETableRecord& table, std::u16string_view defaultFolder) {
  if (table.hasAltPath) return QEGetResolvedAltPath(table, defaultFolder);
  if (table.hasNewPath) return QEGetResolvedNewPath(table, defaultFolder);
  return QEGetTablePath(table, defaultFolder);
}

// GetTablePath and GetTableLocationInfo both go through here, so they agree on which of a table's
// two locations counts.
const LocationInfo& LocationOf(const PhysicalTable& table) {
  return table.IsDirKind() ? table.GetDataLocation() : table.GetLocation();
}

LogonStrings LogonOf(const QETableRecord& table) {
  return table.logon ? table.logon->GetLogonStrings() : LogonStrings();
}

}  // namespace

// Needs a view, which callers check first. The list is collected afresh on each call, so an index
// holds only as long as the view yields the same tables.
std::vector<PhysicalTable*> Database::GetPhysicalTables() const {
  std::vector<PhysicalTable*> tables;
  view_->CollectPhysicalTables(tables);
  return tables;
}

// Runs one of the two functions, at most once, and only after the index has been checked. That is
// why the methods below can write their results directly: with three tables, index 3 gives
// kFailure before either function is called, and the caller's variable keeps its value.
template <typename OfView, typename OfCatalogue>
Status Database::WithTable(std::size_t index, OfView ofView, OfCatalogue ofCatalogue) const {
  if (view_) {
    const std::vector<PhysicalTable*> tables = GetPhysicalTables();
    if (index >= tables.size()) return CKError::kFailure;
    ofView(*tables[index]);
  } else {
    QETableRecord* table = GetTableHandleAt(index);
    if (!table) return CKError::kFailure;
    ofCatalogue(*table);
  }
  return kOk;
}

// With a view this collects all the physical tables just to count them, so a loop does better to
// keep the result.
std::size_t Database::GetTableCount() const {
  return view_ ? GetPhysicalTables().size() : QECountTables(catalogue_.tables);
}

// With a view this can differ from GetTableCount, so it is no bound for the index that the other
// methods take.
std::size_t Database::GetViewTableCount() const {
  return view_ ? view_->GetTableCount() : GetTableCount();
}

Status Database::GetTableLocation(std::size_t index, TableLocation& location) const {
  return WithTable(
      index,
      [&](const PhysicalTable& table) {
        location = {table.GetDriverDllName(), table.GetServerName(), table.IsSqlKind()};
      },
      [&](const QETableRecord& table) {
        // An SQL table answers with its location text and the server of its logon, which is empty
        // without one. Any other table gives its driver name, and the remaining members take their
        // defaults.
        location = table.isSql ? TableLocation{QECopyString(table.locationText),
                                               LogonOf(table).server, true}
                               : TableLocation{QECopyString(table.driverName)};
      });
}

Status Database::GetTablePath(std::size_t index, DefaultFolder defaultFolder,
                              KStringW& path) const {
  // Matters to the catalogue's tables alone. A physical table gives its full path whichever folder
  // was asked for.
  const KStringW folder = defaultFolder == DefaultFolder::kBaseFolder ? baseFolder_ : KStringW();
  return WithTable(
      index, [&](const PhysicalTable& table) { path = LocationOf(table).GetFullPath(); },
      [&](const QETableRecord& table) { path = PathOf(table, folder); });
}

Status Database::GetTableLocationInfo(std::size_t index, LocationInfo& location) const {
  using PathUse = LocationInfo::PathUse;
  return WithTable(
      index, [&](const PhysicalTable& table) { location = LocationOf(table); },
      [&](const QETableRecord& table) {
        location = LocationInfo(PathOf(table, baseFolder_),
                                table.isSql ? PathUse::kKeepWhole : PathUse::kSplit);
      });
}

Status Database::GetTableLogon(std::size_t index, LogonStrings& logon) const {
  return WithTable(
      index,
      [&](const PhysicalTable& table) {
        const PhysicalSQLTable* sqlTable = table.AsSqlTable();
        // A table that is not SQL overwrites the result with empty strings, so nothing from an
        // earlier call stays behind.
        logon = sqlTable ? sqlTable->GetServerInfo().GetLogonStrings() : LogonStrings();
      },
      [&](const QETableRecord& table) { logon = LogonOf(table); });
}

Status Database::GetTableUserData(std::size_t index, TableUserData& data) const {
  return WithTable(
      index,
      [&](const PhysicalTable& table) {
        const PhysicalSessionInfo* session = table.GetSessionInfo();
        // For a physical table the first text is the user id and the second is the password, so
        // the result has to be handled as a logon. Without a session it is all defaults.
        data = session ? TableUserData{session->userId, session->password, session->flag}
                       : TableUserData();
      },
      [&](const QETableRecord& table) {
        data = {QECopyString(table.locationText1), QECopyString(table.locationText2),
                table.locationValue1};
      });
}

Status Database::SetTableUserData(std::size_t index, const TableUserData& data) {
  // WithTable is const and yet hands out tables that can be changed, because its const covers the
  // database and not what its pointers refer to.
  return WithTable(
      index,
      [&](PhysicalTable& table) {
        // A session takes a flag, so 1 and 5 both go in as true. The catalogue's branch below
        // stores the number itself.
        table.SetSessionInfo({data.firstText, data.secondText, data.value != 0});
      },
      [&](QETableRecord& table) {
        table.locationText1 = data.firstText;
        table.locationText2 = data.secondText;
        table.locationValue1 = data.value;
      });
}

QEHandle<QETableRecord> Database::GetTableHandleAt(std::size_t index) const {
  return QEGetTableAt(catalogue_.tables, index);
}

// Finds the record by address. The index counts in the catalogue even when there is a view, and
// must not then be passed to methods such as GetTablePath, which number the view's physical
// tables. It is left unchanged on failure.
Status Database::IndexOfTableHandle(QEHandle<const QETableRecord> table, std::size_t& index) const {
  for (std::size_t i = 0; i < catalogue_.tables.size(); ++i) {
    if (catalogue_.tables[i].get() != table) continue;
    index = i;
    return kOk;
  }
  return QueryError::kDatabaseError;
}

Status Database::CountTableFieldsInUse(const TableInDictionary& object, std::size_t& count) const {
  // The object and its table are tied by name alone: the object's name is looked up as a table
  // alias. If no table has it, the count is left unset.
  const QETableRecord* table = QEFindTableByAlias(catalogue_.tables, object.GetNameCopy());
  if (!table) return QueryError::kDatabaseError;
  return QECountFieldsInUse(*table, fieldChain_, catalogue_.links, count);
}

TableInDictionary& Database::AddDictionaryObject(std::unique_ptr<TableInDictionary> object) {
  // Ownership passes to the catalogue, so the caller goes on with the returned reference and not
  // with its own pointer.
  return catalogue_.objects.Add(std::move(object));
}

std::unique_ptr<TableInDictionary> Database::RemoveDictionaryObject(
    const TableInDictionary& object) {
  return catalogue_.objects.Remove(object);
}

TableInDictionary* Database::FindDictionaryObjectByName(std::u16string_view name) const {
  return catalogue_.objects.FindIf([name](const TableInDictionary& object) {
    // Names that differ only in case, such as Orders and ORDERS, cannot be told apart by this
    // search.
    return CKEqualNoCase(object.GetNameCopy(), name);
  });
}

}  // namespace tsdb
