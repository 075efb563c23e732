#include "foundation/objects/object.h"

#include "foundation/errors/current_error.h"

namespace tsdb {

void CKObject::Serialize(CArchive& archive) {
  CKClearError();
  CKThrowErrorCode(SerializeStatus(archive));
}

}  // namespace tsdb
