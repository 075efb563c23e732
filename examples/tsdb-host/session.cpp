/*
 * Opens one dictionary through the driver's exports and turns its catalogue and its records into
 * listings of text. The constructor logs on and keeps the connection, which the later driver calls
 * work through. Read finds its fields with FetchTable, builds and runs a command from those very
 * records, and leaves the open rowset to ReadRecords. Check follows the calls that can refuse: it
 * turns a refusal into an exception and empties error_ for the next call. What the driver hands
 * out goes into a Held where it must outlast a step that may throw.
 */
#include "tsdb-host/session.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/automation/variant.h"
#include "platform/text/utf8.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

// For the arguments that the driver does not read.
constexpr std::nullptr_t _ = nullptr;

// The code itself is the index, so the names must stand in the order of DbValueType. The range
// test keeps a code outside the table from reading past its end.
std::string TypeName(DbValueType type) {
  static constexpr const char* kNames[] = {
      "int8",    "uint8", "int16", "uint16", "int32", "uint32", "number", "currency",
      "boolean", "date",  "time",  "string", "memo",  "memo",   "blob",   "datetime"};
  return type >= kDbInt8 && type <= kDbDateTime ? kNames[type] : "unknown";
}

}  // namespace

// The records form a chain of pointers, from logon through properties and location to the path.
// All of them are locals or the parameter, so they last for the logon call and no longer.
Session::Session(const DriverLibrary& driver, std::u16string dictionaryPath) : driver_(driver) {
  char16_t name[] = u"Dictionary Location";
  DbPropertyValue value = {sizeof value, kDbValueScalar, kDbString, dictionaryPath.data()};
  DbProperty location = {
      .size = sizeof location, .name = name, .valueType = kDbString, .value = &value};
  DbProperty* items[] = {&location};
  DbPropertyCollection properties = {sizeof properties, 1, items};
  const DbLogonInfo logon = {.size = sizeof logon, .properties = &properties};

  DbLogonInfo* answer = nullptr;
  DbConnection* connection = nullptr;
  const DbResultCode result =
      driver_.DbLogonServer(&logon, &answer, _, /*folder=*/nullptr, u"en", &connection, &error_);
  // Taken over before Check may throw: a refused logon can still leave a connection, and a member
  // that is already built is destroyed, and so logged off, when the constructor throws.
  connection_ = {connection, [this](DbConnection* held) { driver_.DbLogoffServer(held, _); }};

  // A report writer would store answer->logonData in its report. After kDbMoreLogonInputNeeded it
  // would also ask its user for answer->properties, and call again with the same connection.
  driver_.DbFreeLogonInfo(answer);
  // Comes last, because by now the answer is freed and the connection has its owner.
  Check(result);
}

Listing Session::ListTables() {
  DbTableInfo** tables = nullptr;
  std::uint32_t count = 0;
  Check(driver_.DbFetchTableList(connection_.get(), _, _, _, &tables, &count, &error_));
  // DbFreeTableList wants the address of the count. Since count is declared before held, it still
  // exists when the list is freed.
  const Held<DbTableInfo*> held(tables, [&](auto list) { driver_.DbFreeTableList(&count, list); });

  Listing listing{.columns = {{"Table"}, {"Description"}}};
  for (const DbTableInfo* table : std::span(tables, count)) {
    listing.rows.push_back({ValueText(table->name), ValueText(table->alias)});
  }
  return listing;
}

Listing Session::ListFields(const std::string& tableName) {
  const Table table = FetchTable(tableName);
  Listing listing{.columns = {{"Field"}, {"Type"}, {"Bytes", true}, {"Description"}, {"Formula"}}};
  for (const DbFieldInfo* field : std::span(table.fields.get(), table.fieldCount)) {
    listing.rows.push_back({ValueText(field->name), TypeName(field->valueType),
                            std::to_string(field->length), ValueText(field->heading),
                            ValueText(field->sourceFieldName)});
  }
  return listing;
}

// Splits each name at its first dot, so "A.B.C" means the field "B.C" of table "A". A name without
// a dot is taken whole as a table; even if that table exists, no field matches, because the
// comparison puts a dot in.
Listing Session::Read(std::span<const std::string> fieldNames) {
  // A command is made of the records that the catalogue gave.
  std::map<std::string, Table> tables;
  // These point into the records that `tables` owns. The map is declared first and lives until the
  // return, so the command's fields stay valid through the binding in ReadRecords.
  std::vector<DbFieldInfo*> fields;
  Listing listing;
  for (const std::string& name : fieldNames) {
    const std::string tableName = name.substr(0, name.find('.'));
    // Each table is fetched once, however many of its fields are asked for.
    if (!tables.contains(tableName)) tables[tableName] = FetchTable(tableName);
    const Table& table = tables[tableName];

    DbFieldInfo* found = nullptr;
    for (DbFieldInfo* field : std::span(table.fields.get(), table.fieldCount)) {
      if (tableName + '.' + ValueText(field->name) == name) found = field;
    }
    if (!found) throw std::runtime_error("there is no field " + name);
    fields.push_back(found);
    // The codes up to kDbCurrency are the numeric types, so this sets the same mark that
    // ListFields gives its "Bytes" column.
    listing.columns.push_back({name, found->valueType <= kDbCurrency});
  }

  const DbCommandInfo command = {.size = sizeof command,
                                 .fieldCount = static_cast<std::uint32_t>(fields.size()),
                                 .fields = fields.data()};
  DbRowset* rowset = nullptr;
  Check(driver_.DbBuildCommand(connection_.get(), &command, _, _, _, &error_));
  Check(driver_.DbExecuteQuery(connection_.get(), _, &command, _, _, _, &rowset, _, &error_));
  // Declared after the map and the command, so the rowset is closed before either goes, also when
  // reading throws.
  const Held<DbRowset> held(rowset, [this](DbRowset* open) { driver_.DbCloseRowset(open, _); });

  listing.rows = ReadRecords(*rowset, command.fieldCount);
  return listing;
}

// Lists all the tables on every call, then fetches the record and its fields. The name must match
// with its case.
Session::Table Session::FetchTable(const std::string& name) {
  // For a name that it does not know, the driver would say that the view is empty.
  const std::vector<Listing::Row> known = ListTables().rows;
  if (std::none_of(known.begin(), known.end(), [&](const auto& row) { return row[0] == name; })) {
    throw std::runtime_error("there is no table " + name);
  }

  Table table;
  DbTableInfo* info = nullptr;
  Check(driver_.DbFetchTableInfo(connection_.get(), FromUtf8(name).c_str(), &info, &error_));
  // Owned at once, so that a failure to fetch the fields still frees it. The fields point to this
  // record; Table declares info before fields, so that the fields are destroyed first.
  table.info = {info, driver_.DbFreeTableInfo};

  DbFieldInfo** fields = nullptr;
  std::uint32_t count = 0;
  Check(driver_.DbFetchTableFields(connection_.get(), info, _, _, _, &count, &fields, &error_));
  // The count is captured by value, because the list is freed long after this local is gone.
  table.fields = {fields, [this, count](auto list) { driver_.DbFreeFieldList(count, list); }};
  table.fieldCount = count;
  return table;
}

std::vector<Listing::Row> Session::ReadRecords(DbRowset& rowset, std::uint32_t fieldCount) {
  // Each field is bound once, and its binding follows the rowset from record to record.
  std::vector<Held<DbFieldBinding>> bindings;
  // Positions count from 1: a command with two fields binds 1 and 2.
  for (std::uint32_t position = 1; position <= fieldCount; ++position) {
    const DbFieldReference reference = {sizeof reference, kDbReferenceByPosition, position};
    DbFieldBinding* binding = nullptr;
    Check(driver_.DbBindToField(&rowset, &reference, &binding, &error_));
    bindings.emplace_back(binding, driver_.DbFreeFieldBinding);
  }

  std::vector<Listing::Row> rows;
  for (DbMoveMode move = kDbMoveFirst;; move = kDbMoveNext) {
    // This call takes no &error_, so a failure here is reported by its code alone.
    const DbResultCode moved = driver_.DbReadRecord(&rowset, move, _, /*notNull=*/this, _);
    // Tested before Check, which would throw for this code too. If the first move already gives
    // it, the result has no rows.
    if (moved == kDbNoMoreRecords) return rows;
    Check(moved);

    Listing::Row& row = rows.emplace_back();
    for (const Held<DbFieldBinding>& binding : bindings) {
      Variant value;
      // kDbUnset asks for no conversion, so a date arrives as a date and ValueText decides how it
      // reads.
      Check(driver_.DbReadVariantColumnValue(&rowset, binding.get(), kDbUnset, _, &value, &error_));
      row.push_back(ValueText(value));
    }
  }
}

// Takes the record out of error_ first, since the next call must find null there, and frees it on
// every path. With a record the text is "error 5: message", without one just "error 5".
void Session::Check(DbResultCode result) {
  const Held<DbErrorInfo> error(std::exchange(error_, nullptr), driver_.DbFreeErrorInfo);
  if (result == kDbOk) return;
  const std::string message = error ? ": " + ValueText(error->message) : "";
  throw std::runtime_error("error " + std::to_string(result) + message);
}

}  // namespace tsdb::host
