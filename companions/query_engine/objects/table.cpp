#include "query_engine/objects/table.h"

#include <memory>

#include "query_engine/objects/collection.h"

namespace tsdb::qe {
namespace {

struct ColumnDeclaration {
  std::u16string name;
  std::u16string qualifiedName;
  DbValueType type;
  ULONG length;
};

// A table and its columns each lead to the other, so neither may hold the other's object. Both are
// views of this instead, made when they are asked for.
struct TableDeclaration {
  TableName name;
  ComPtr<ILogon> logon;
  std::vector<ColumnDeclaration> columns;
};

using SharedTable = std::shared_ptr<TableDeclaration>;

class Table final : public DispatchObject<IEngineTable> {
 public:
  explicit Table(SharedTable table) : table_(std::move(table)) {}

  HRESULT WINAPI GetName(BSTR* name) override { return Get(table_->name.name, name); }
  HRESULT WINAPI GetAlias(BSTR* alias) override { return Get(table_->name.alias, alias); }
  HRESULT WINAPI GetShortName(BSTR* name) override { return Get(table_->name.shortName, name); }
  HRESULT WINAPI GetPath(BSTR* path) override { return Get(table_->name.path, path); }
  HRESULT WINAPI GetLogon(ILogon** logon) override { return Get(table_->logon, logon); }
  HRESULT WINAPI GetColumns(ICollection** columns) override;
  HRESULT WINAPI AddColumn(const char16_t* name, const char16_t* qualifiedName, DbValueType type,
                           LONG kind, ULONG length, LONG attributes, IColumn** column) override;

  // The driver has no way to declare one.
  HRESULT WINAPI GetIndexes(ICollection** indexes) override {
    return Method([&] { ThrowIfFailed(MakeComObject<Collection>().CopyTo(indexes)); });
  }

 private:
  SharedTable table_;
  ComPtr<Collection> columns_;  // made on first use, and again after AddColumn
};

class Column final : public DispatchObject<IColumn, IStoredColumn> {
 public:
  Column(SharedTable table, std::size_t index) : table_(std::move(table)), index_(index) {}

  HRESULT WINAPI GetName(BSTR* name) override { return Get(declared().name, name); }
  HRESULT WINAPI GetQualifiedName(BSTR* out) override { return Get(declared().qualifiedName, out); }
  HRESULT WINAPI GetType(DbValueType* type) override { return Get(declared().type, type); }
  HRESULT WINAPI GetLength(ULONG* length) override { return Get(declared().length, length); }
  HRESULT WINAPI GetTable(IEngineTable** table) override {
    return Method([&] { ThrowIfFailed(MakeComObject<Table>(table_).CopyTo(table)); });
  }

 private:
  const ColumnDeclaration& declared() const { return table_->columns[index_]; }

  SharedTable table_;
  std::size_t index_;
};

std::u16string ColumnName(IUnknown& item) {
  return Read(*Require<IColumn>(&item), &IColumn::GetName);
}

HRESULT Table::GetColumns(ICollection** columns) {
  return Method([&] {
    if (!columns_) {
      ComPtr<Collection> made = MakeComObject<Collection>(ColumnName);
      for (std::size_t i = 0; i < table_->columns.size(); ++i) {
        made->Append(ComPtr<IColumn>(MakeComObject<Column>(table_, i)));
      }
      columns_ = std::move(made);
    }
    ThrowIfFailed(columns_.CopyTo(columns));
  });
}

HRESULT Table::AddColumn(const char16_t* name, const char16_t* qualifiedName, DbValueType type,
                         LONG /*kind*/, ULONG length, LONG /*attributes*/, IColumn** column) {
  return Method([&] {
    Out(column) = nullptr;
    const auto made = MakeComObject<Column>(table_, table_->columns.size());
    table_->columns.push_back({TextOf(name), TextOf(qualifiedName), type, length});
    columns_.reset();
    made.CopyTo(column);
  });
}

}  // namespace

ComPtr<IEngineTable> MakeTable(TableName name, ComPtr<ILogon> logon) {
  return MakeComObject<Table>(
      std::make_shared<TableDeclaration>(TableDeclaration{std::move(name), std::move(logon)}));
}

}  // namespace tsdb::qe
