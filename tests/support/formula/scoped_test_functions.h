#pragma once

#include <string_view>

#include "formula/runtime/user_functions/manager.h"
#include "foundation/files/search_path.h"
#include "foundation/system/folders.h"

namespace tsdb {

// While it lives, the formula interfaces that are initialised get a test build of the manager: by
// default the one with the functions of support/user_functions/test_libraries.cpp.
class ScopedTestFunctions {
 public:
  explicit ScopedTestFunctions(std::u16string_view build = u"test_functions")
      : status_(FLUserFunctionManager::BindLibrary(FolderOf(build))) {}
  ScopedTestFunctions(const ScopedTestFunctions&) = delete;
  ScopedTestFunctions& operator=(const ScopedTestFunctions&) = delete;
  ~ScopedTestFunctions() { FLUserFunctionManager::UnloadLibrary(); }

  Status status() const { return status_; }

  static KStringW FolderOf(std::u16string_view build) {
    KStringW folder = CKGetModuleDirectory();
    CKAppendPathPart(folder, build);
    return folder;
  }

 private:
  Status status_;
};

}  // namespace tsdb
