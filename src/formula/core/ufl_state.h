// What the host keeps for a user function library that has state between its calls.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/messages/status.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class FLUFLStateInterface : public CKObject {
 public:
  virtual KStringW GetModuleName() const = 0;
  // Frees the saved state.
  virtual Status ClearState(std::uint32_t job) = 0;
  virtual Status ReservedUFLQuery(std::uint32_t job) = 0;
};

using FLUFLStateInterfaceList = std::vector<std::unique_ptr<FLUFLStateInterface>>;

}  // namespace tsdb
