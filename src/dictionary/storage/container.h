// The format of a dictionary file: a stream of tagged elements.
//
// A member is one or more consecutive elements with its tag (see table_schema.h), joined in order.
// Members come in any order, and elements with other tags are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

class CKFile;
class TLVDescriptor;

// Copies the member that comes next to a new file. False, and no file, when the next element has
// another tag, when an element is damaged and when writing fails.
[[nodiscard]] bool ExtractContainerMember(TLVDescriptor& container, std::uint16_t tag,
                                          const KStringW& path);

// For each member that a container holds, by its tag: whether its file could be written.
using ExtractedMembers = std::map<std::uint16_t, bool>;

// Reads the container once, to its end, and extracts each member that `paths` names by its tag.
// Nothing for a container that is damaged or cut, or has a member in two places.
std::optional<ExtractedMembers> ExtractContainer(TLVDescriptor& container,
                                                 const std::map<std::uint16_t, KStringW>& paths);

// Creates a member's file, which must not exist, for its owner only.
[[nodiscard]] bool CreateMemberFile(CKFile& file, std::u16string_view path);

}  // namespace tsdb
