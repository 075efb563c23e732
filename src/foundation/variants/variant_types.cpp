#include "foundation/variants/variant_types.h"

namespace tsdb {

const VARIANT& CKVariantTarget(const VARIANT& value) {
  constexpr int kMaxReferences = 64;
  static constexpr VARIANT kEmpty{};

  const VARIANT* target = &value;
  for (int followed = 0; target && followed <= kMaxReferences; ++followed) {
    if (target->vt != VT_VARIANT) return *target;
    target = target->pvarVal;
  }
  return kEmpty;
}

bool CKVariantIsInteger(const VARIANT& value) {
  const VARTYPE type = CKVariantType(value);
  return type == VT_I2 || type == VT_I4 || (type >= VT_I1 && type <= VT_UINT);
}

bool CKVariantIsInterface(const VARIANT& value) {
  const VARTYPE type = CKVariantType(value);
  return type == VT_DISPATCH || type == VT_UNKNOWN;
}

}  // namespace tsdb
