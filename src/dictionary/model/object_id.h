#pragma once

#include <cstdint>

namespace tsdb {

// Names an object within its dictionary. Stored dictionaries refer to objects by it.
using ObjectId = std::int32_t;

// Given to a constructor: draw the dictionary's next id.
inline constexpr ObjectId kNewObjectId = 0;

// Given to a constructor: the record about to be read holds the id.
inline constexpr ObjectId kPendingObjectId = 1;

inline constexpr ObjectId kDefaultViewId = 1;

}  // namespace tsdb
