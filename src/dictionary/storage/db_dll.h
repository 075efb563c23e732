// A sibling database library.
#pragma once

#include <string_view>

#include "foundation/modules/dll.h"

namespace tsdb {

// Unlike a plain CKDLL it does not remember a failure: every Load tries again.
class DBDLL : public CKDLL {
 public:
  // Raises the invalid-argument exception for a file name of fewer than two characters.
  explicit DBDLL(std::u16string_view configuredName);

  // The configured name without drive and folder.
  const KStringW& GetFileName() const { return fileName_; }
  // The file that is loaded: the second character of a sibling's name tells its generation, and
  // this driver works with generation '2'.
  const KStringW& GetLoadName() const { return loadName_; }

  Status Load() override { return LoadFromSearchPath({}); }
  // Records and answers kLibraryNotLoaded, or answers the status of OnLoad. From here on the system
  // shows the process no boxes about missing files and drives.
  Status LoadFromSearchPath(std::u16string_view extraFolders);

  // Like Bind, but tells the user of a missing export unless it is optional.
  template <class Function>
  void GetEntryPoint(Function*& entry, const char* exportName, bool optional = false) const {
    if (!Bind(entry, exportName) && !optional) ShowMissingEntryPoint(exportName);
  }

 private:
  void ShowMissingEntryPoint(const char* exportName) const;

  KStringW fileName_;
  KStringW loadName_;
};

// The status for the error type that a database library reports. The gravest are also shown, with
// `argument`.
Status MapDllErrorToMessage(int errorType, std::u16string_view argument);

// The same with the argument of the thread's current error.
Status MapLastDllError(int errorType);

}  // namespace tsdb
