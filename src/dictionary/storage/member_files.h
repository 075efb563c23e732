// A dictionary file is a container of dBASE files, its members. While the dictionary is open they
// lie in the temporary folder, named after a base file that reserves their common prefix.
//
// The container is a stream of tagged elements. A member is one or more consecutive elements with
// its tag (see table_schema.h), joined in order. Members come in any order, and elements with
// other tags are skipped.
#pragma once

#include <string_view>
#include <vector>

#include "dictionary/storage/member_paths.h"

namespace tsdb {

// In legacy mode a dictionary has no index and memo members, and no scr and dta.
class MemberFiles {
 public:
  MemberFiles() = default;
  MemberFiles(const MemberFiles&) = delete;
  MemberFiles& operator=(const MemberFiles&) = delete;

  // Deletes the members and the base file.
  ~MemberFiles();

  // Creates the base file, unless there is one.
  [[nodiscard]] bool MakeTempBase();

  bool HasBasePath() const;
  const KStringW& GetBasePath() const { return basePath_; }

  // The base path without its extension, as OpenDictTable takes it.
  KStringW GetMemberPrefix() const;

  // Lays the members out beside the base file. Fails when the container cannot be read to its end
  // or lacks a required member. A dictionary without a security table is given an empty one.
  [[nodiscard]] bool ExtractMembers(std::u16string_view containerPath, bool legacy);

  // Whether every file is there that loading will open.
  bool AllMemberFilesExist(bool legacy) const;

  void DeleteMemberFiles() noexcept;

 private:
  bool CreateEmptySecurityTable();

  KStringW basePath_;
  std::vector<MemberFile> members_;  // of all tables, extracted or not; empty without a base path
};

}  // namespace tsdb
