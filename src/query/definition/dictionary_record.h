// The first record of a saved definition: which dictionary, and which view of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/object_id.h"
#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class TLVDescriptor;

// The oldest stored form has only the two short names; the full paths were added beside them.
struct DictionaryRecord {
  // The widths of the stored fields, in characters and with the terminator.
  static constexpr std::size_t kNameWidth = 80;
  static constexpr std::size_t kPathWidth = 260;

  // Each sets a path and its short name, cut to their widths.
  void SetDictionaryPath(std::u16string_view path);
  void SetRelativePath(std::u16string_view path);

  KStringW pathName;
  KStringW relativeName;
  ObjectId viewId = 0;
  KStringW dictionaryPath;
  // The way from the report's folder to the dictionary, followed by its file name.
  KStringW relativePath;
};

// The stored form: texts in the ANSI code page, cut between characters and zero-filled.
std::vector<std::uint8_t> NarrowDictionaryRecord(const DictionaryRecord& record);

// Reads the next element, whatever its tag, in the form that its size tells. The texts are cleared
// first. kFailure when there is no element or no form of that size.
Status ReadDictionaryRecord(TLVDescriptor& stream, DictionaryRecord& record);

// Where a stored relative path leads from the report's folder, if anywhere.
std::optional<KStringW> ResolveStoredRelativePath(std::u16string_view reportFolder,
                                                  std::u16string_view relativePath);

}  // namespace tsdb
