// How the query engine's records refer to one another.
#pragma once

namespace tsdb {

// Names a record that something else owns. The null handle names none.
template <typename Record>
using QEHandle = Record*;

}  // namespace tsdb
