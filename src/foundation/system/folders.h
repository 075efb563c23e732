// Where things are on this machine. Each answer is empty when the system has none.
#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// These two end with a backslash.
KStringW CKGetModuleDirectory();
KStringW CKGetTempPath();

KStringW CKGetWindowsFolder();
KStringW CKGetSystemFolder();
KStringW CKGetDocumentsFolder();

// `folder` is a CSIDL_ value.
KStringW CKGetSpecialFolderPath(int folder);
bool CKSpecialFolderExists(int folder);

// Whether the shell offers web folders.
bool CKHasWebFolders();

// The path without short names; the path as given when the system cannot tell.
KStringW CKGetLongPathName(std::u16string_view path);

KStringW CKGetEnvironmentVariable(const char16_t* name);

}  // namespace tsdb
