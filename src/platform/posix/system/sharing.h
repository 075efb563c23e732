// Share modes, within and between processes.
//
// An open file marks what it does and what it forbids with read locks on bytes far beyond any real
// file's end. The locks belong to the open file and go with it. On a file system without locks
// every open is allowed.
#pragma once

#include "platform/types.h"

namespace tsdb::posix {

// Marks a readable descriptor. False when another open of the file conflicts with it.
bool ClaimSharing(int descriptor, DWORD access, DWORD share);

// Whether CreateFileW holds the file open, in any process.
bool IsInUse(const char* name);

}  // namespace tsdb::posix
