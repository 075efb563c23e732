#pragma once

#include <vector>

#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// The engine's logons to a dictionary's databases: the connected ones, and one that waits for
// input.
using LogonList = std::vector<ComPtr<qe::ILogon>>;

// Throws ComError when the logon cannot tell.
inline bool NeedsLogon(qe::ILogon& logon) {
  VARIANT_BOOL needsLogon = VARIANT_TRUE;
  ThrowIfFailed(logon.GetNeedsLogon(&needsLogon));
  return needsLogon != VARIANT_FALSE;
}

// A logon that cannot tell is not connected.
inline bool IsLogonConnected(qe::ILogon& logon) {
  VARIANT_BOOL needsLogon = VARIANT_TRUE;
  return SUCCEEDED(logon.GetNeedsLogon(&needsLogon)) && needsLogon == VARIANT_FALSE;
}

}  // namespace tsdb
