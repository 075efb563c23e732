#include "query/joins/engine_access.h"

namespace tsdb {

bool SameComObject(IUnknown* a, IUnknown* b) {
  return QueryOptional<IUnknown>(a) == QueryOptional<IUnknown>(b);
}

}  // namespace tsdb
