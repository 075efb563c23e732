// Filling "%1", "%2" ... in a text.
#pragma once

#include <span>

#include "foundation/text/kstring.h"

namespace tsdb {

// Replaces the first occurrence of each number, from the highest down, so that "%1" does not match
// the start of "%10".
void CKStrReplacePlaceholders(KStringW& text, std::span<const KStringW> arguments);

inline void CKStrFormatArg(KStringW& text, const KStringW& argument) {
  CKStrReplacePlaceholders(text, {&argument, 1});
}

}  // namespace tsdb
