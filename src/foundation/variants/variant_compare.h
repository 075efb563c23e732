// Ordering VARIANTs.
#pragma once

#include "platform/automation/variant.h"

namespace tsdb {

// A VARCMP_ value, or the failure of the platform's comparison. Both sides are first normalised and
// rounded in place, as below.
HRESULT CKVariantCompare(VARIANT& left, VARIANT& right, bool caseSensitive);

// Gives an integer that the platform cannot compare the nearest type that it can.
void CKVariantNormaliseInteger(VARIANT& value);

// Rounds a double or a date to 15 significant digits.
void CKVariantRoundReal(VARIANT& value);

// By the moments that they mean: within a day before the epoch the larger value is the earlier, and
// -0.5 is the same moment as 0.5.
HRESULT CKCompareVariantDates(DATE a, DATE b);

}  // namespace tsdb
