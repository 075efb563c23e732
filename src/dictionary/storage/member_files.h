// A dictionary file is a container of dBASE files, its members. While the dictionary is open they
// lie in the temporary folder, named after a base file that reserves their common prefix.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/files/temporary_file.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Deletes the members and the base file when it goes. In legacy mode a dictionary has no index and
// memo members, and no scr and dta.
class MemberFiles {
 public:
  // Creates the base file, unless there is one.
  [[nodiscard]] bool MakeTempBase();

  bool HasBasePath() const { return static_cast<bool>(base_); }
  const KStringW& GetBasePath() const { return base_.path(); }

  // The base path without its extension, as OpenDictTable takes it.
  KStringW GetMemberPrefix() const;

  // Lays the members out beside the base file. Fails when the container cannot be read to its end
  // or lacks a required member. A dictionary without a security table is given an empty one.
  [[nodiscard]] bool ExtractMembers(std::u16string_view containerPath, bool legacy);

  // Whether every file is there that loading will open.
  bool AllMemberFilesExist(bool legacy) const;

  void DeleteMemberFiles() noexcept { members_.clear(); }

 private:
  ScopedTempFile base_;
  std::vector<ScopedTempFile> members_;
};

}  // namespace tsdb
