// Files by name. Only what answers no status may throw, and then only std::bad_alloc.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/messages/status.h"
#include "platform/automation/types.h"

namespace tsdb {

// Whether a file or folder has the path.
bool CKFileExists(std::u16string_view path);
inline bool QEFileExists(std::u16string_view path) { return CKFileExists(path); }

// None when nothing has the path.
std::optional<bool> CKPathIsDirectory(std::u16string_view path);

// Neither a network path nor one with a drive; surrounding white space does not count.
bool CKIsRelativePath(std::u16string_view path);

Status CKDeleteFile(std::u16string_view path);
// Never replaces a file.
Status CKRenameFile(std::u16string_view from, std::u16string_view to);

// Local times; one that is no OLE date is missing.
struct CKFileTimes {
  std::optional<DATE> created;
  std::optional<DATE> accessed;
  std::optional<DATE> written;
};

// Of the first file that matches. The time of writing stands in for a time that was not kept.
std::optional<CKFileTimes> CKGetFileTimes(std::u16string_view pattern);
std::optional<DATE> CKFileTimeToDateTime(const FILETIME& time);

}  // namespace tsdb
