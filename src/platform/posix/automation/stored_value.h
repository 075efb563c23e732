// A value as it lies in a VARIANT, in an array or behind a reference.
#pragma once

#include "platform/automation/types.h"

namespace tsdb {

// Bytes of a value of `type`; 0 for VT_EMPTY, VT_NULL and every type that is not known.
size_t StoredSize(VARTYPE type);

// Frees what the value owns.
HRESULT ReleaseStored(VARTYPE type, void* value);

// Copies deeply over whatever `target` held. After a failure the target owns nothing.
HRESULT CopyStored(VARTYPE type, const void* source, void* target);

// Whether a VARIANT may carry `type`, flags included.
bool IsVariantType(VARTYPE type);

}  // namespace tsdb
