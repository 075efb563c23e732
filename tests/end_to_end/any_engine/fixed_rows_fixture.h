#pragma once

#include "end_to_end/hosted_fixture.h"
#include "query_engine/objects/engine_factory.h"
#include "support/engine/fixed_rows.h"

namespace tsdb::host {

// The engine takes any file for a database, answers with `backend_->rows`, and remembers what it
// was asked in `backend_->lastQuery`.
class FixedRowsTest : public HostedTest {
 protected:
  explicit FixedRowsTest(
      const std::shared_ptr<FixedRowsBackend>& backend = std::make_shared<FixedRowsBackend>())
      : HostedTest(qe::MakeEngineFactory(backend)), backend_(backend) {}

  std::shared_ptr<FixedRowsBackend> backend_;
};

}  // namespace tsdb::host
