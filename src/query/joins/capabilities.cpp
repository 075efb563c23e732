/*
 * Looks up named properties of a logon and converts them to plain values. S_OK means that the
 * output was set, S_FALSE that there was no usable answer, and a failure code is passed on from
 * the lookup.
 */
#include "query/joins/capabilities.h"

#include "query/joins/engine_access.h"

namespace tsdb {

HRESULT GetCapabilityValue(std::u16string_view name, qe::ILogon* logon, Variant& value) noexcept {
  if (!logon) return S_FALSE;
  return CatchComErrors([&] {
    ComPtr<qe::ICollection> properties;
    ThrowIfFailed(logon->GetProperties(properties.Receive()));
    if (!properties) return S_FALSE;

    ComPtr<qe::IProperty> property;
    ThrowIfFailed(GetItemNamed(*properties, name, property));
    ThrowIfFailed(property->GetValue(value.Receive()));
    return S_OK;
  });
}

HRESULT GetBooleanCapability(std::u16string_view name, qe::ILogon* logon, bool& flag) {
  Variant value;
  if (const HRESULT result = GetCapabilityValue(name, logon, value); FAILED(result)) return result;
  // S_FALSE does not count as FAILED, so a null logon gets here too, with a variant that was never
  // filled.
  if (value.vt != VT_BOOL) return S_FALSE;
  flag = value.boolVal == VARIANT_TRUE;
  return S_OK;
}

HRESULT GetIntegerCapability(std::u16string_view name, qe::ILogon* logon, std::uint32_t& value) {
  Variant held;
  if (const HRESULT result = GetCapabilityValue(name, logon, held); FAILED(result)) return result;
  if (held.vt == VT_UI4) {
    value = held.ulVal;
  } else if (held.vt == VT_I4 && held.lVal >= 0) {
    value = static_cast<std::uint32_t>(held.lVal);
  } else {
    return S_FALSE;
  }
  return S_OK;
}

bool SupportsJoinTypeBit(qe::ILogon* logon, qe::JoinKind kind) {
  std::uint32_t supported = 0;
  if (GetIntegerCapability(qe::kSupportedJoinTypes, logon, supported) != S_OK) {
    // Without a usable mask, only left and right outer joins are taken as supported.
    return kind == qe::JoinKind::kLeftOuter || kind == qe::JoinKind::kRightOuter;
  }
  // Each kind is a bit of the mask: 5 holds 1 and 4 but not 2.
  return (supported & static_cast<std::uint32_t>(kind)) != 0;
}

}  // namespace tsdb
