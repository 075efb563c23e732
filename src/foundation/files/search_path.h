// Looking for a file along a list of folders.
#pragma once

#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

// Gives every match in every folder, in the order of the list.
class CKSearchPath {
 public:
  CKSearchPath() = default;
  CKSearchPath(const CKSearchPath&) = delete;
  CKSearchPath& operator=(const CKSearchPath&) = delete;
  ~CKSearchPath() { CloseFind(); }

  // Starts a search for a name, which may hold wildcards. `folders` are separated by ';' and
  // followed by the folder that the machine's registry value names, the Windows folders and PATH.
  Status Init(std::u16string_view fileName, std::u16string_view folders, bool addWindowsFolders,
              bool addPathVariable, const char16_t* registryKey = nullptr,
              const char16_t* registryValue = nullptr);

  // The next match, as a name or a full path; kNoMoreFiles and an empty text after the last.
  Status FindNext(KStringW& path, bool fullPath);

  const KStringW& GetFoundName() const { return foundName_; }

 private:
  bool Advance();
  void CloseFind();

  KStringW fileName_;
  KStringW folders_;
  std::u16string_view unvisited_;  // the rest of folders_
  std::u16string_view folder_;
  HANDLE find_ = nullptr;
  KStringW foundName_;
};

// Takes the first non-empty entry off a ';'-separated list; empty when there is none.
std::u16string_view CKNextListEntry(std::u16string_view& list);

// Joins with a backslash, unless the folder is empty or ends in a separator.
void CKAppendPathPart(KStringW& folder, std::u16string_view name);

// Each of these adds to a ';'-separated list whatever it finds.
void CKAppendRegistryPath(KStringW& list, const char16_t* machineKey, const char16_t* value);
void CKAppendWindowsFolders(KStringW& list);
void CKAppendEnvPath(KStringW& list);

}  // namespace tsdb
