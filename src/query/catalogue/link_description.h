// Links put into words for the user.
#pragma once

#include <cstddef>
#include <string_view>

#include "query/catalogue/link_list.h"

namespace tsdb {

// The link's tables, fields and keys. A text longer than `limit` is cut, and ends in "..." where
// there is room for that.
KStringW QEGetLinkDescription(const QELinkRecord& link, std::size_t limit);

// In what order the tables that are linked from `table` are read: at most `limit` - 2 characters.
KStringW QEDescribeTableLinks(const QELinkList& links, const QETableRecord& table,
                              std::size_t limit);

// What opens the remark on a link's join, below its description.
constexpr std::u16string_view QEGetLinkJoinPrefix() { return u"\r\n("; }

}  // namespace tsdb
