#include "logons.h"

#include "dictionary_builder/builder.h"
#include "platform/system/files.h"
#include "platform/text/utf8.h"
#include "support/engine/sqlite_file.h"
#include "support/host/connection.h"

namespace tsdb::bench {
namespace {

constexpr std::size_t kFieldCount = 100;

std::u16string Numbered(const char* stem, std::size_t number) {
  return FromUtf8(stem + std::to_string(number));
}

// Answers the dictionary's path. Its tables lie in one database.
std::u16string WriteDictionary(const ScopedSystemRoot& root, std::size_t tableCount) {
  builder::Table table = {.source = builder::InFile{root.Path(u"wide.db")}};
  for (std::size_t i = 0; i < kFieldCount; ++i) table.fields.push_back({Numbered("Field", i)});
  builder::Description description;
  for (std::size_t i = 0; i < tableCount; ++i) {
    table.name = Numbered("Table", i);
    description.tables.push_back(table);
  }
  const std::u16string path = root.Path(Numbered("wide", tableCount) + u".dc5");
  builder::BuildDictionary(path, description);
  return path;
}

// Makes sure that the input gives every table, and answers the logon data.
host::Bytes CheckLogon(const host::Host& host, const host::LogonInput& input,
                       std::size_t tableCount) {
  host::Connection connection(host);
  const host::LogonReply reply = connection.Logon(input);
  reply.answer.ThrowUnlessOk();
  const std::vector<std::string> tables = connection.TableNames();
  Require(tables.size() == tableCount && connection.Fields(tables.back()).size() == kFieldCount,
          "listing the tables");
  return reply.logonData;
}

// Logging off is part of the pass, so that no pass finds the dictionary still open.
auto LoggingOn(const host::Host& host, const host::LogonInput& input) {
  return [&host, input](Results&) { host::Connection(host).Logon(input).answer.ThrowUnlessOk(); };
}

}  // namespace

void AddLogonWorkloads(Workloads& workloads, const HostedDriver& driver) {
  WriteSqliteFile(driver.root.Path(u"wide.db"), "CREATE TABLE wide (Field0);");
  for (const std::size_t tableCount : {20, 200}) {
    const std::u16string path = WriteDictionary(driver.root, tableCount);
    const host::Bytes logonData = CheckLogon(driver.host, host::LogonInput::At(path), tableCount);

    // A restore would read the file if it were still there.
    const std::u16string moved = path + u".moved.dc5";
    Require(MoveFileW(path.c_str(), moved.c_str()), "moving the dictionary");
    const auto fromFile = host::LogonInput::At(moved);
    const auto fromData = host::LogonInput::Cached(logonData);
    CheckLogon(driver.host, fromData, tableCount);

    const std::string count = std::to_string(tableCount);
    workloads.push_back({"logon/" + count, 1, LoggingOn(driver.host, fromFile)});
    workloads.push_back({"restore/" + count, 1, LoggingOn(driver.host, fromData)});
  }
}

}  // namespace tsdb::bench
