#include "robustness/request.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/automation/variant.h"
#include "support/allocation/allocation_fault.h"
#include "support/host/host.h"
#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

bool IsRefusal(const std::string& line) { return line.starts_with("refused"); }

std::string Digest(const DbLogonInfo& logon) {
  const std::string bytes(logon.logonData, logon.logonData + logon.logonDataLength);
  return std::to_string(bytes.size()) + " bytes, " +
         std::to_string(std::hash<std::string>()(bytes));
}

class Request {
 public:
  Request(const DriverLibrary& driver, const DbCommandInfo& command)
      : driver_(driver), command_(command) {
    const AllocationPause pause;
    bindings_.resize(command.fieldCount);
  }

  Transcript Run(const DbLogonInfo& logon) && {
    const DbInitInfo info = {.size = sizeof info};
    if (!Accept(driver_.DbInitialize(&info, _, _))) return std::move(transcript_);
    if (Logon(logon) && ListTables() && Execute() && BindFields()) ReadRecords();

    for (DbFieldBinding* binding : bindings_) driver_.DbFreeFieldBinding(binding);
    driver_.DbCloseRowset(rowset_, _);
    driver_.DbLogoffServer(connection_, _);
    driver_.DbTerminate(_, _);
    return std::move(transcript_);
  }

 private:
  bool Logon(const DbLogonInfo& logon) {
    DbLogonInfo* outgoing = nullptr;
    const bool accepted =
        Call(driver_.DbLogonServer, &logon, &outgoing, _, u"", u"en", &connection_);
    if (accepted) Note([&] { return "logon data " + Digest(*outgoing); });
    driver_.DbFreeLogonInfo(outgoing);
    return accepted;
  }

  bool ListTables() {
    DbTableInfo** tables = nullptr;
    std::uint32_t count = 0;
    bool accepted = Call(driver_.DbFetchTableList, connection_, _, _, _, &tables, &count);
    for (const DbTableInfo* table : std::span(tables, count)) {
      if (!accepted) break;
      Note([&] { return "table " + ValueText(table->name); });
      accepted = ListFields(*table);
    }
    driver_.DbFreeTableList(&count, tables);
    return accepted;
  }

  bool ListFields(const DbTableInfo& table) {
    DbFieldInfo** fields = nullptr;
    std::uint32_t count = 0;
    const bool accepted =
        Call(driver_.DbFetchTableFields, connection_, &table, _, _, _, &count, &fields);
    for (const DbFieldInfo* field : std::span(fields, count)) {
      Note([&] {
        return "field " + ValueText(field->name) + " of type " + std::to_string(field->valueType) +
               " and length " + std::to_string(field->length);
      });
    }
    driver_.DbFreeFieldList(count, fields);
    return accepted;
  }

  bool Execute() {
    return Call(driver_.DbBuildCommand, connection_, &command_, _, _, _) &&
           Call(driver_.DbExecuteQuery, connection_, _, &command_, _, _, _, &rowset_, _);
  }

  bool BindFields() {
    DbFieldReference reference = {sizeof reference, kDbReferenceByPosition, 0};
    return std::all_of(bindings_.begin(), bindings_.end(), [&](DbFieldBinding*& binding) {
      ++reference.position;
      return Call(driver_.DbBindToField, rowset_, &reference, &binding);
    });
  }

  void ReadRecords() {
    for (DbMoveMode mode = kDbMoveFirst;; mode = kDbMoveNext) {
      const DbResultCode moved = driver_.DbReadRecord(rowset_, mode, _, this, _);
      if (moved == kDbNoMoreRecords) return Note([] { return "end"; });
      if (!Accept(moved)) return;
      for (const DbFieldBinding* binding : bindings_) ReadValue(binding);
    }
  }

  void ReadValue(const DbFieldBinding* binding) {
    Variant value;
    if (Call(driver_.DbReadVariantColumnValue, rowset_, binding, kDbUnset, _, value.Receive())) {
      Note([&] { return "value " + ValueText(value); });
    }
  }

  template <class Export, class... Arguments>
  bool Call(Export function, Arguments... arguments) {
    DbErrorInfo* error = nullptr;
    const DbResultCode code = function(arguments..., &error);
    driver_.DbFreeErrorInfo(error);
    return Accept(code);
  }

  bool Accept(DbResultCode code) {
    if (code != kDbOk) Note([&] { return "refused " + std::to_string(code); });
    return code == kDbOk;
  }

  template <class MakeLine>
  void Note(MakeLine makeLine) {
    const AllocationPause pause;
    transcript_.push_back(makeLine());
  }

  const DriverLibrary& driver_;
  const DbCommandInfo& command_;
  DbConnection* connection_ = nullptr;
  DbRowset* rowset_ = nullptr;
  std::vector<DbFieldBinding*> bindings_;
  Transcript transcript_;
};

}  // namespace

Transcript RunRequest(const DriverLibrary& driver, const DbLogonInfo& logon,
                      const DbCommandInfo& command) {
  return Request(driver, command).Run(logon);
}

std::string FirstWrongAnswer(const Transcript& actual, const Transcript& expected) {
  for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    if (i == actual.size()) return i > 0 && IsRefusal(actual.back()) ? "" : "no " + expected[i];
    if (IsRefusal(actual[i])) continue;
    if (i >= expected.size()) return actual[i] + " after the end";
    if (actual[i] != expected[i]) return actual[i] + " in place of " + expected[i];
  }
  return {};
}

}  // namespace tsdb::host
