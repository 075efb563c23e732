#include "foundation/objects/object.h"

#include "foundation/errors/current_error.h"

namespace tsdb {

void CKObject::Serialize(CArchive& archive) {
  // An earlier error must not pass for the cause of this failure, nor be lost by a success.
  const CKErrorRef earlier = CKGetCurrentError();
  CKClearError();
  CKThrowErrorCode(SerializeStatus(archive));
  CKSetCurrentError(earlier);
}

}  // namespace tsdb
