// An input is a report's logon data. It goes through the exports, as far as a first record.
#include <filesystem>
#include <stdexcept>

#include "platform/com/com_object.h"
#include "query_engine/objects/engine_factory.h"
#include "stored_data.h"
#include "support/engine/fixed_rows.h"
#include "support/host/rowset.h"

namespace tsdb::fuzz {
namespace {

using namespace host;

// The call to SystemRoot comes first because statics are destroyed in reverse order: the folders
// then outlast the engine and the host. The engine serves one fixed row, so no database is needed.
const Host& TheHost() {
  SystemRoot();
  static const ScopedClassRegistration engine(qe::kEngineClass, [] {
    const auto backend = std::make_shared<FixedRowsBackend>();
    backend->rows = {{{u"A.Name", Variant::Text(u"Ann")}, {u"B.ID", Variant::Int32(7)}}};
    return qe::MakeEngineFactory(backend);
  }());
  static const Host host;
  return host;
}

// The try surrounds the whole loop, so the first refusal also ends the reading of the tables that
// remain.
void ReadEveryTable(const Connection& connection) try {
  for (const std::string& table : connection.TableNames()) {
    Command command;
    for (const FieldDescription& field : connection.Fields(table))
      command.Add(table + '.' + field.name);
    Rowset(connection, std::move(command)).ReadAll();
  }
} catch (const std::runtime_error&) {
  // The driver answered with a status.
}

}  // namespace

void Run(ByteSpan input) {
  const ScopedInput scope;
  Connection connection(TheHost());
  connection.Logon(LogonInput::Cached({input.begin(), input.end()}));
  // Only a logon that left a connection goes on to the tables.
  if (connection.get()) ReadEveryTable(connection);
}

std::vector<Bytes> MakeSeeds() {
  const Bytes seed = Connection(TheHost()).Logon(LogonInput::At(WriteSampleDictionary())).logonData;
  Require(!seed.empty(), "the seed cannot be written");
  // With the sample gone, a run of the seed has to work from the logon data alone.
  std::filesystem::remove(SystemRoot().NativePath(kSampleName));
  return {seed};
}

}  // namespace tsdb::fuzz
