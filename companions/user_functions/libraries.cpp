#include "user_functions/libraries.h"

namespace tsdb::ufl {

// No library ships with the driver.
std::span<const Library> InstalledLibraries() { return {}; }

}  // namespace tsdb::ufl
