#include "foundation/system/version.h"

#include <cmath>

#include "platform/system/process.h"

namespace tsdb {
namespace {

constexpr DWORD kWindows2000 = 5;

OSVERSIONINFOW AskVersion() {
  OSVERSIONINFOW version;
  return GetVersionExW(&version) ? version : OSVERSIONINFOW();
}

const OSVERSIONINFOW& Version() {
  static const OSVERSIONINFOW version = AskVersion();
  return version;
}

}  // namespace

bool CKIsWindowsNT() { return AskVersion().dwPlatformId == VER_PLATFORM_WIN32_NT; }

bool CKIsWindows9x() { return Version().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS; }

bool CKIsWindowsNTFamily() { return Version().dwPlatformId == VER_PLATFORM_WIN32_NT; }

bool CKIsWindows2000OrLater() {
  return CKIsWindowsNTFamily() && Version().dwMajorVersion >= kWindows2000;
}

bool CKIsWindowsNTVersion(double version) {
  const double hundredths = Version().dwMajorVersion * 100.0 + Version().dwMinorVersion;
  return CKIsWindowsNTFamily() && (version == 0 || std::round(version * 100) == hundredths);
}

}  // namespace tsdb
