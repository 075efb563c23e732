// Where message texts come from.
//
// First from the module's own string table, which the driver supplies with SetModuleStringTable
// (or from the resource library that has been made the module's resources); then from the built-in
// English table. Only the low 16 bits of an id count. A view stays valid while its module is
// loaded.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

// The text from either table; empty when neither has one.
std::u16string_view CKFindMessage(Status id);
// The text from the module's table alone.
std::u16string_view CKFindModuleMessage(Status id);
// Copies the text from either table, cut and terminated. False when there is none.
bool CKLoadMessageText(Status id, std::span<char16_t> buffer);

// A string of any module (null: the program); empty when it has none.
std::u16string_view CKFindStringResource(HMODULE module, Status id);
KStringW CKLoadStringResource(HMODULE module, Status id);
// Cuts and terminates the text, and answers its length.
std::size_t CKLoadStringResource(HMODULE module, Status id, std::span<char16_t> buffer);

}  // namespace tsdb
