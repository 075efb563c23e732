/*
 * Builds a query engine over a back end and folds its multi-step COM calls into helpers that throw
 * on a failed result. The constructor makes one factory and uses it twice: directly for the setup
 * interface, and through the fault wrapper for the engine. The helpers start from that wrapped
 * engine, so their own calls are counted and can be made to fail as well.
 */
#include "support/engine/test_engine.h"

#include "query_engine/objects/collection.h"
#include "query_engine/objects/engine_factory.h"
#include "support/engine/fixed_rows.h"

namespace tsdb {

using namespace qe;

TestEngine::TestEngine(std::shared_ptr<Backend> backend) {
  const auto factory = MakeEngineFactory(backend ? backend : std::make_shared<FixedRowsBackend>());
  setup_ = QueryAs<IEngineSetup>(factory.get());
  ThrowIfFailed(
      WithFaults(factory, faults_)->CreateInstance(nullptr, IEngine::kIid, engine_.ReceiveVoid()));
}

ComPtr<ILogon> TestEngine::MakeLogon(TextProperties properties) const {
  ComPtr<ILogon> logon = Read(*engine_, &IEngine::CreateLogon);
  for (const auto& [name, text] : properties) AddProperty(*logon, name, Variant::Text(text));
  return logon;
}

void TestEngine::AddProperty(ILogon& logon, const char16_t* name, const VARIANT& value) const {
  const ComPtr<IProperty> property = Read(*engine_, &IEngine::CreateProperty);
  // The property joins the logon while still blank; its name and value are then set through the
  // same pointer.
  ThrowIfFailed(Read(logon, &ILogon::GetProperties)->Add(property.get()));
  ThrowIfFailed(property->SetName(name));
  ThrowIfFailed(property->SetValue(value));
}

ComPtr<IEngineTable> TestEngine::MakeTable(const std::u16string& name,
                                           std::initializer_list<ColumnSpec> columns,
                                           const std::u16string& path) const {
  ComPtr<IEngineTable> table;
  // Each table gets a new logon of its own, without properties.
  ThrowIfFailed(MakeLogon()->AddTable(name.c_str(), path.c_str(), name.c_str(), name.c_str(), 1, 1,
                                      table.Receive()));
  for (const ColumnSpec& spec : columns) {
    ComPtr<IColumn> column;
    // Column "Id" of table "Orders" is qualified as "Orders.Id".
    const std::u16string qualified = name + u'.' + spec.name;
    ThrowIfFailed(
        table->AddColumn(spec.name, qualified.c_str(), spec.type, 1, 8, 0, column.Receive()));
  }
  return table;
}

ComPtr<ILink> TestEngine::MakeLink(const ComPtr<IColumn>& from, const ComPtr<IColumn>& to,
                                   JoinKind kind, Comparison comparison) const {
  ComPtr<ILink> link = Read(*engine_, &IEngine::CreateLink);
  ThrowIfFailed(link->SetFromColumn(from.get()));
  ThrowIfFailed(link->SetToColumn(to.get()));
  ThrowIfFailed(link->SetJoinKind(kind));
  ThrowIfFailed(link->SetComparison(comparison));
  return link;
}

// Item() yields a plain IUnknown, so the column interface has to be asked for separately.
ComPtr<IColumn> ColumnOf(const ComPtr<IEngineTable>& table, std::u16string_view name) {
  ComPtr<IUnknown> item;
  ThrowIfFailed(Read(*table, &IEngineTable::GetColumns)->Item(Variant::Text(name), item.Receive()));
  return Require<IColumn>(item.get());
}

}  // namespace tsdb
