// The driver cannot enforce the restrictions of a secured view, so it refuses to open one.
#pragma once

#include <string_view>

#include "dictionary/storage/dictionary_open_file.h"
#include "foundation/messages/status.h"

namespace tsdb {

class ServiceObject;

// The caption and the text of the refusal, in the driver's own string table.
inline constexpr Status kSecuredViewCaptionId = 2;
inline constexpr Status kSecuredViewTextId = 17574;

// Whether the dictionary with this open security table may be used: not when it is secured, and not
// when the table cannot be read. A user who is present is told of the former, in `messageLocale`.
[[nodiscard]] bool CheckSecurity(TableFile<SecurityRow>& scr, std::u16string_view messageLocale);

// The same for a view of the metadata service. This refusal is always shown, and in English.
[[nodiscard]] bool CheckSecuredView(const ServiceObject& view);

}  // namespace tsdb
