#pragma once

#include <string_view>
#include <vector>

#include "foundation/text/kstring.h"
#include "tsdb/properties.h"

namespace tsdb {

// The passwords and connection strings that have gone to the query engine, whose error texts may
// repeat them. Hosts show and log those texts.
class LogonSecrets {
 public:
  // Keeps the values of the properties, at any depth, whose names say that they are secret.
  void Remember(const DbPropertyCollection& properties);

  // Whether the text holds one of them, or a connection string with a password of its own.
  bool AppearIn(std::u16string_view text) const;

 private:
  std::vector<KStringW> values_;
};

}  // namespace tsdb
