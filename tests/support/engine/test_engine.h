// A query engine with the short ways to its objects that tests need. Failures throw ComError.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "query_engine/objects/backend.h"
#include "query_engine/objects/method.h"
#include "support/engine/engine_faults.h"
#include "tsdb/peers/query_engine_setup.h"

namespace tsdb {

class TestEngine {
 public:
  struct ColumnSpec {
    const char16_t* name;
    DbValueType type = kDbInt32;
  };
  using TextProperties = std::initializer_list<std::pair<const char16_t*, std::u16string_view>>;

  // By default over a FixedRowsBackend without rows.
  explicit TestEngine(std::shared_ptr<qe::Backend> backend = nullptr);

  qe::IEngine* operator->() const { return engine_.get(); }
  qe::IEngine& operator*() const { return *engine_; }
  qe::IEngineSetup& setup() const { return *setup_; }
  EngineFaults& faults() const { return *faults_; }

  // Not yet connected.
  ComPtr<qe::ILogon> MakeLogon(TextProperties properties = {}) const;
  void AddProperty(qe::ILogon& logon, const char16_t* name, const VARIANT& value) const;

  // `name` is the alias too, and qualifies the columns.
  ComPtr<qe::IEngineTable> MakeTable(const std::u16string& name,
                                     std::initializer_list<ColumnSpec> columns,
                                     const std::u16string& path = {}) const;

  ComPtr<qe::ILink> MakeLink(const ComPtr<qe::IColumn>& from, const ComPtr<qe::IColumn>& to,
                             qe::JoinKind kind = qe::JoinKind::kInner,
                             qe::Comparison comparison = qe::Comparison::kEqual) const;

 private:
  std::shared_ptr<EngineFaults> faults_ = std::make_shared<EngineFaults>();
  ComPtr<qe::IEngineSetup> setup_;
  ComPtr<qe::IEngine> engine_;
};

ComPtr<qe::IColumn> ColumnOf(const ComPtr<qe::IEngineTable>& table, std::u16string_view name);

}  // namespace tsdb
