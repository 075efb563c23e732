// The records of a dictionary's stream form: their tags, and reading and writing one of them.
//
// Readers take records strictly in order: each names the tag it expects and fails on any other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/text/kstring.h"

namespace tsdb {

class TLVDescriptor;

enum class StreamTag : std::uint16_t {
  // Optional blocks: a count, followed by elements that readers skip. Never written.
  kViewBlock = 0x4021,
  kTableBlock = 0x4026,
  kFieldBlock = 0x4028,

  kDictionary = 0x5000,
  kDictionaryName = 0x5001,
  kDictionaryHelp = 0x5002,

  kPhysicalDBTable = 0x5003,
  kPhysicalDictTable = 0x5004,
  kPhysicalDirTable = 0x5005,
  kPhysicalSQLTable = 0x5006,
  kAlias = 0x5007,
  kPhysicalTableHelp = 0x5008,
  kFileName = 0x5009,
  kAbsoluteLocation = 0x500A,
  kRelativeLocation = 0x500B,
  kDriverDllName = 0x500C,
  kLogon = 0x500D,
  kOtherTableName = 0x500E,
  kDirText = 0x5011,
  kSessionUserId = 0x5039,

  kPhysicalField = 0x5012,
  kPhysicalFieldName = 0x5013,
  kPhysicalFieldPrefix = 0x5014,
  kPhysicalFieldHelp = 0x5015,

  kPhysicalIndex = 0x5016,
  kIndexExpression = 0x5019,
  kIndexTagName = 0x501A,
  kIndexFileName = 0x501B,

  kParameter = 0x501C,

  kFormulaName = 0x501E,
  kFormulaText = 0x501F,

  kView = 0x5020,
  kViewName = 0x5021,
  kViewHelp = 0x5022,

  kTable = 0x5023,
  kTableName = 0x5024,
  kTableHelp = 0x5025,

  kDatabaseField = 0x5026,
  kFormulaField = 0x5027,
  kFieldName = 0x5029,
  kFieldHelp = 0x502A,

  kLink = 0x502B,
  kLinkHelp = 0x502C,
};

// The tag of the next element, which stays unread; nothing at the end or at a damaged element.
std::optional<StreamTag> PeekTag(TLVDescriptor& stream);

// Reads the next element, which must carry `tag`. Its length is for the caller to check.
[[nodiscard]] bool ReadRecord(TLVDescriptor& stream, StreamTag tag,
                              std::vector<std::uint8_t>& value);

// The same for a text, which ends at its first zero or with the element.
[[nodiscard]] bool ReadText(TLVDescriptor& stream, StreamTag tag, KStringW& text);

// Passes over an optional block and the elements it announces, if one comes next.
[[nodiscard]] bool SkipBlock(TLVDescriptor& stream, StreamTag tag);

// Both refuse a value that does not fit an element.
[[nodiscard]] bool WriteRecord(TLVDescriptor& stream, StreamTag tag,
                               std::span<const std::uint8_t> value);
[[nodiscard]] bool WriteText(TLVDescriptor& stream, StreamTag tag, std::u16string_view text);

// Lets each of the objects write itself, up to the first that fails.
template <typename Pointers>
[[nodiscard]] bool SaveAll(const Pointers& objects, TLVDescriptor& stream) {
  for (const auto& object : objects) {
    if (!object->SaveToStream(stream)) return false;
  }
  return true;
}

// Records hold their counts in 16 bits.
constexpr bool FitsRecordCount(std::size_t count) { return count <= UINT16_MAX; }

}  // namespace tsdb
