#include <filesystem>

#include "platform/system/native_path.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {

void ScopedSystemRoot::Redirect() {
  const std::string root = tsdb::NativePath(root_);
  std::filesystem::create_directories(root + "/system/windows/system32");
  std::filesystem::create_directories(root + "/system/drives/c");
  SetVariable(u"TSDB_SYSTEM_ROOT", FromUtf8(root + "/system"));
  SetVariable(u"TMPDIR", FromUtf8(root + "/temp"));
}

// The variables are all there is to it.
void ScopedSystemRoot::Restore() {}

}  // namespace tsdb
