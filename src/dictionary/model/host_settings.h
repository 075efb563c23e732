// What the host says about itself when it initialises the driver, for the whole process.
#pragma once

#include <cstdint>

namespace tsdb {

// Where the report runs. Other values occur, and are passed on to the query engine unchanged.
enum class RuntimeLocationCode : std::int32_t {
  kUnspecified = 0,
  // A user is present: logons start from the dictionary's values, and a refusal is explained.
  kInteractive = 1,
  // The location that the host passes holds even over a cached dictionary.
  kHostLocated = 2,
};

RuntimeLocationCode GetRuntimeLocationCode();
void SetRuntimeLocationCode(RuntimeLocationCode code);

// Only ever handed on: to the query engine and to the manager of user function libraries.
bool GetThreadSafeFlag();
void SetThreadSafeFlag(bool threadSafe);

}  // namespace tsdb
