#include "foundation/objects/dependents.h"

#include <algorithm>

namespace tsdb {

void CKObjectWithDependencies::NotifyDependents(UpdateHint hint, std::intptr_t data) {
  for (int left = dependents_.size(); left > 0; left = std::min(left - 1, dependents_.size())) {
    dependents_[left - 1]->Update(*this, hint, data);
  }
}

}  // namespace tsdb
