// What a logon says about how its database wants joins made. Results are as in engine_access.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// A name that the logon does not know is the engine's failure. Throws nothing.
HRESULT GetCapabilityValue(std::u16string_view name, qe::ILogon* logon, Variant& value) noexcept;

// Only VARIANT_TRUE is true. Another type answers S_FALSE and leaves `flag` alone.
HRESULT GetBooleanCapability(std::u16string_view name, qe::ILogon* logon, bool& flag);

// Takes a VT_UI4, or a VT_I4 that is not negative. Else S_FALSE, and `value` is left alone.
HRESULT GetIntegerCapability(std::u16string_view name, qe::ILogon* logon, std::uint32_t& value);

inline HRESULT GetApplyInnerJoinsFirst(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kApplyInnerJoinsFirst, logon, flag);
}
inline HRESULT GetSortLinksByJoinType(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kSortLinksByJoinType, logon, flag);
}
inline HRESULT GetSortLinksByLevel(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kSortLinksByLevel, logon, flag);
}
inline HRESULT GetLinksAreReadOnly(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kLinksAreReadOnly, logon, flag);
}
inline HRESULT GetTablesAreTableJoined(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kTablesAreTableJoined, logon, flag);
}
inline HRESULT GetExternalIndexesAreSupported(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kExternalIndexesAreSupported, logon, flag);
}
inline HRESULT GetAvoidCyclicSmartLinks(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kAvoidCyclicSmartLinks, logon, flag);
}
inline HRESULT GetAvoidManyToOneSmartLinks(qe::ILogon* logon, bool& flag) {
  return GetBooleanCapability(qe::kAvoidManyToOneSmartLinks, logon, flag);
}

// A logon that does not say is taken to support left and right outer joins and no others.
bool SupportsJoinTypeBit(qe::ILogon* logon, qe::JoinKind kind);

}  // namespace tsdb
