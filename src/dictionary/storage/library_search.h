// Finding the file of a sibling library.
#pragma once

#include <string_view>

#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

// Tries the Windows folder, the system's own search for `name`, the folders of the list and the
// driver's own folder. Null when none has it; the system shows no box.
HMODULE LoadLibraryFromFolders(std::u16string_view name, std::u16string_view folderList);

// Tries only the folders of the list, which are separated by ";".
HMODULE LoadLibraryFromList(std::u16string_view fileName, std::u16string_view folderList);

// Takes the next item that is not empty off such a list; false when none is left.
bool NextListItem(std::u16string_view& list, std::u16string_view& item);

// Puts a backslash between the two unless the folder is empty or ends with a separator.
KStringW JoinPath(std::u16string_view folder, std::u16string_view file);

// The path's drive and folder, or with `keep` all of it.
KStringW GetPathFolder(std::u16string_view path, bool keep);

// The path's name and extension.
KStringW GetPathFile(std::u16string_view path);

}  // namespace tsdb
