#include "query_engine/objects/record_set.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "query_engine/objects/collection.h"

namespace tsdb::qe {
namespace {

// The rows and the place in them, which a record set shares with its fields.
class Cursor {
 public:
  Cursor(std::vector<QueryColumn> columns, Rows rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}

  const std::vector<QueryColumn>& columns() const { return columns_; }
  std::ptrdiff_t position() const { return position_; }
  bool isOpen() const { return rows_.has_value(); }

  std::ptrdiff_t Count() const { return static_cast<std::ptrdiff_t>(OpenRows().count); }
  bool IsBeforeFirst() const { return Count() == 0 || position_ < 0; }
  bool IsAfterLast() const { return Count() == 0 || position_ == Count(); }

  void MoveTo(std::ptrdiff_t position) {
    position_ = std::clamp<std::ptrdiff_t>(position, -1, Count());
    if (!IsBeforeFirst() && !IsAfterLast()) shown_ = static_cast<std::size_t>(position_);
  }

  const Variant& Value(std::size_t column) const {
    const Rows& rows = OpenRows();
    return shown_ ? rows.values[*shown_ * columns_.size() + column] : null_;
  }

  void Close() { rows_.reset(); }

 private:
  const Rows& OpenRows() const {
    if (!rows_) throw EngineError(E_UNEXPECTED, u"The record set has been closed.");
    return *rows_;
  }

  std::vector<QueryColumn> columns_;
  std::optional<Rows> rows_;
  std::ptrdiff_t position_ = -1;
  std::optional<std::size_t> shown_;
  Variant null_ = Variant::Null();
};

class Field final : public DispatchObject<IField> {
 public:
  Field(std::shared_ptr<const Cursor> cursor, std::size_t index)
      : cursor_(std::move(cursor)), index_(index) {}

  // The engine's own value is the column's index.
  HRESULT WINAPI GetDescription(BSTR* name, BSTR* heading, DbValueType* type, ULONG* length,
                                BSTR* qualifiedName, ULONG* engineValue) override {
    return Method([&] {
      const QueryColumn& column = cursor_->columns()[index_];
      Bstr nameCopy = name ? Bstr(column.name) : Bstr();
      Bstr headingCopy = heading ? Bstr(column.name) : Bstr();
      if (qualifiedName) *qualifiedName = Bstr(column.qualifiedName).Detach();
      if (name) *name = nameCopy.Detach();
      if (heading) *heading = headingCopy.Detach();
      if (type) *type = column.type;
      if (length) *length = column.length;
      if (engineValue) *engineValue = static_cast<ULONG>(index_);
    });
  }

  HRESULT WINAPI GetValue(VARIANT* value) override {
    return Method([&] { ThrowIfFailed(VariantCopy(&Out(value), &cursor_->Value(index_))); });
  }

 private:
  std::shared_ptr<const Cursor> cursor_;
  std::size_t index_;
};

std::u16string QualifiedFieldName(IUnknown& item) {
  Bstr name;
  ThrowIfFailed(Require<IField>(&item)->GetDescription(nullptr, nullptr, nullptr, nullptr,
                                                       name.Receive(), nullptr));
  return std::u16string(name.view());
}

class RecordSet final : public DispatchObject<IRecordSet> {
 public:
  explicit RecordSet(std::shared_ptr<Cursor> cursor) : cursor_(std::move(cursor)) {
    for (std::size_t i = 0; i < cursor_->columns().size(); ++i) {
      fields_->Append(MakeComObject<Field>(cursor_, i));
    }
  }

  HRESULT WINAPI GetState(RecordSetState* state) override {
    return Get(cursor_->isOpen() ? RecordSetState::kReady : RecordSetState::kClosed, state);
  }
  HRESULT WINAPI MoveFirst() override { return MoveTo(0); }
  HRESULT WINAPI MoveNext() override { return MoveTo(cursor_->position() + 1); }
  HRESULT WINAPI MovePrevious() override { return MoveTo(cursor_->position() - 1); }
  HRESULT WINAPI MoveLast() override {
    return Method([&] { cursor_->MoveTo(cursor_->Count() - 1); });
  }
  HRESULT WINAPI IsBOF(VARIANT_BOOL* flag) override {
    return Method([&] { ThrowIfFailed(GetFlag(cursor_->IsBeforeFirst(), flag)); });
  }
  HRESULT WINAPI IsEOF(VARIANT_BOOL* flag) override {
    return Method([&] { ThrowIfFailed(GetFlag(cursor_->IsAfterLast(), flag)); });
  }
  HRESULT WINAPI GetFields(ICollection** fields) override { return Get(fields_, fields); }
  HRESULT WINAPI GetRecordCount(LONG* count) override {
    return Method([&] { Out(count) = static_cast<LONG>(cursor_->Count()); });
  }
  HRESULT WINAPI Close() override {
    return Method([&] { cursor_->Close(); });
  }

 private:
  HRESULT MoveTo(std::ptrdiff_t position) {
    return Method([&] { cursor_->MoveTo(position); });
  }

  std::shared_ptr<Cursor> cursor_;
  ComPtr<Collection> fields_ = MakeComObject<Collection>(QualifiedFieldName);
};

}  // namespace

ComPtr<IRecordSet> MakeRecordSet(std::vector<QueryColumn> columns, Rows rows) {
  return MakeComObject<RecordSet>(std::make_shared<Cursor>(std::move(columns), std::move(rows)));
}

}  // namespace tsdb::qe
