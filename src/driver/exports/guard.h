#pragma once

#include <new>

#include "tsdb/result_codes.h"

namespace tsdb {

// Runs the body of an export, so that no exception reaches the host.
template <class Body>
DbResultCode GuardExport(Body body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return kDbOutOfMemory;
  } catch (...) {
    return kDbFailed;
  }
}

}  // namespace tsdb
