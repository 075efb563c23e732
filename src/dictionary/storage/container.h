// The format of a dictionary file: a stream of tagged elements.
//
// A member is one or more consecutive elements with its tag (see table_schema.h), joined in order.
// Members come in any order, and elements with other tags are skipped.
//
// Writers begin with a list of all members that follow, each with its size. A container may lack
// some members, but one that lacks a member of its list, or holds less of one, has been cut. A
// container without a list, as older writers made them, is taken as complete.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class CKFile;
class TLVDescriptor;

// The list's element holds, for each member in any order, its tag as 16 bits and the bytes of
// all its elements' values as 32 bits.
inline constexpr std::uint16_t kContainerContentsTag = 0x3FFF;

struct ContainerEntry {
  std::uint16_t tag = 0;
  std::uint32_t size = 0;
};

[[nodiscard]] Status WriteContainerContents(TLVDescriptor& container,
                                            std::span<const ContainerEntry> members);

// Copies the member that comes next to a new file. False, and no file, when the next element has
// another tag, when an element is damaged and when writing fails.
[[nodiscard]] bool ExtractContainerMember(TLVDescriptor& container, std::uint16_t tag,
                                          const KStringW& path);

// For each member that a container holds, by its tag: whether its file could be written.
using ExtractedMembers = std::map<std::uint16_t, bool>;

// Reads the container once, to its end, and extracts each member that `paths` names by its tag.
// Nothing for a container that is damaged or cut, or has a member in two places; when it lacks a
// listed member or part of one, kDamagedElement is recorded.
std::optional<ExtractedMembers> ExtractContainer(TLVDescriptor& container,
                                                 const std::map<std::uint16_t, KStringW>& paths);

// Creates a member's file, which must not exist, for its owner only.
[[nodiscard]] bool CreateMemberFile(CKFile& file, std::u16string_view path);

}  // namespace tsdb
