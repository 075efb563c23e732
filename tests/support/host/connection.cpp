#include "support/host/connection.h"

#include <span>

#include "tsdb-host/value_text.h"

namespace tsdb::host {

FieldDescription::FieldDescription(const DbFieldInfo& record)
    : name(ValueText(record.name)),
      kind(record.kind),
      type(record.valueType),
      length(record.length),
      heading(ValueText(record.heading)),
      formula(ValueText(record.sourceFieldName)) {}

LogonReply Connection::Logon(LogonInput input, const std::u16string& reportFolder) {
  DbLogonInfo* outgoing = nullptr;
  const Answer answer = host_.Call(host_.DbLogonServer, input.get(), &outgoing, _,
                                   reportFolder.c_str(), language_, &connection_);
  return TakeReply(answer, outgoing);
}

LogonReply Connection::FetchDialog(LogonInput input) const {
  DbLogonInfo* outgoing = nullptr;
  const Answer answer =
      host_.Call(host_.DbFetchLogonUIInfo, connection_, input.get(), u"", language_, &outgoing);
  return TakeReply(answer, outgoing);
}

void Connection::Logoff() { host_.DbLogoffServer(std::exchange(connection_, nullptr), _); }

std::string Connection::ServerName() const {
  char16_t* name = nullptr;
  host_.Call(host_.DbFetchServerName, connection_, &name).ThrowUnlessOk();
  std::string text = ValueText(name);
  host_.DbFreeString(name);
  return text;
}

std::vector<std::string> Connection::TableNames() const {
  DbTableInfo** tables = nullptr;
  std::uint32_t count = 0;
  host_.Call(host_.DbFetchTableList, connection_, _, _, _, &tables, &count).ThrowUnlessOk();
  std::vector<std::string> names;
  for (const DbTableInfo* table : std::span(tables, count)) names.push_back(ValueText(table->name));
  host_.DbFreeTableList(&count, tables);
  return names;
}

Answer Connection::FetchFields(std::string_view table,
                               std::vector<FieldDescription>& fields) const {
  std::u16string name = FromUtf8(table);
  const DbTableInfo info = {
      .size = sizeof info, .name = name.data(), .kind = kDbTableKindDictionary};
  DbFieldInfo** records = nullptr;
  std::uint32_t count = 0;
  Answer answer =
      host_.Call(host_.DbFetchTableFields, connection_, &info, _, _, _, &count, &records);
  fields.clear();
  for (const DbFieldInfo* record : std::span(records, count)) fields.emplace_back(*record);
  host_.DbFreeFieldList(count, records);
  return answer;
}

std::vector<FieldDescription> Connection::Fields(std::string_view table) const {
  std::vector<FieldDescription> fields;
  FetchFields(table, fields).ThrowUnlessOk();
  return fields;
}

Answer Connection::Build(Command& command) const {
  return host_.Call(host_.DbBuildCommand, connection_, command.get(), _, _, _);
}

Answer Connection::Execute(Command& command, DbRowset*& rowset) const {
  rowset = nullptr;
  Answer built = Build(command);
  if (built.code != kDbOk) return built;
  return host_.Call(host_.DbExecuteQuery, connection_, _, command.get(), _, _, _, &rowset, _);
}

LogonReply Connection::TakeReply(Answer answer, DbLogonInfo* outgoing) const {
  LogonReply reply{std::move(answer)};
  if (outgoing) {
    reply.properties = DescribeProperties(*outgoing->properties);
    reply.logonData.assign(outgoing->logonData, outgoing->logonData + outgoing->logonDataLength);
  }
  host_.DbFreeLogonInfo(outgoing);
  return reply;
}

}  // namespace tsdb::host
