// Which family of systems this is.
#pragma once

namespace tsdb {

// Asks the system at every call; the others ask once.
bool CKIsWindowsNT();

bool CKIsWindows9x();
bool CKIsWindowsNTFamily();
bool CKIsWindows2000OrLater();

// Of the NT family, and of the version major + minor / 100 unless that is given as 0.
bool CKIsWindowsNTVersion(double version);

}  // namespace tsdb
