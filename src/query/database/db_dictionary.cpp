#include "query/database/db_dictionary.h"

namespace tsdb {

// The objects go first: they and their dependents may still look at the tables.
DBDictionary::~DBDictionary() {
  for (const auto& object : objects) object->NotifyDependents(UpdateHint::kBeingDeleted);
}

}  // namespace tsdb
