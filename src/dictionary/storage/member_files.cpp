#include "dictionary/storage/member_files.h"

#include <algorithm>
#include <map>

#include "dictionary/storage/container.h"
#include "dictionary/storage/dictionary_open_file.h"
#include "dictionary/storage/member_paths.h"
#include "foundation/files/file.h"
#include "foundation/files/file_system.h"
#include "foundation/tlv/tlv.h"

namespace tsdb {
namespace {

// What becomes of a dictionary that lacks a member.
enum class Need {
  kOptional,    // it loads all the same
  kForLoading,  // AllMemberFilesExist says no
  kRequired,    // ExtractMembers fails
};

struct Member {
  MemberFile file;
  Need need;
};

Need NeedOf(const TableSchema& table, const MemberFile& file) {
  switch (table.id) {
    case DictTableId::kPpm:
    case DictTableId::kPtp: return Need::kOptional;
    case DictTableId::kScr: return Need::kForLoading;
    case DictTableId::kDta:
      return file.tag == table.DataMemberTag() ? Need::kForLoading : Need::kRequired;
    default: return Need::kRequired;
  }
}

bool ExistsInLegacyMode(const TableSchema& table, const MemberFile& file) {
  return file.tag == table.DataMemberTag() && table.id != DictTableId::kScr &&
         table.id != DictTableId::kDta;
}

std::vector<Member> ListMembers(std::u16string_view prefix, bool legacy) {
  std::vector<Member> members;
  for (const TableSchema& table : AllTableSchemas()) {
    for (const MemberFile& file : ListMemberFiles(table, MakeTablePath(prefix, table))) {
      if (!legacy || ExistsInLegacyMode(table, file)) {
        members.push_back({file, NeedOf(table, file)});
      }
    }
  }
  return members;
}

bool IsSatisfied(const Member& member, const ExtractedMembers& extracted) {
  if (member.need == Need::kOptional) return true;
  const auto held = extracted.find(member.file.tag);
  return held != extracted.end() ? held->second : member.need != Need::kRequired;
}

bool CreateEmptyTable(const TableSchema& schema, std::u16string_view prefix) {
  const KStringW path = MakeTablePath(prefix, schema);
  // The folder is shared, so the names are claimed before the library writes to them.
  for (const MemberFile& member : ListMemberFiles(schema, path)) {
    if (CKFileExists(member.path)) CKDeleteFile(member.path);
    CKFile file;
    if (!CreateMemberFile(file, member.path)) return false;
  }
  DictionaryOpenFile table(schema);
  table.SetDisabled(false);
  return table.Create(path);
}

}  // namespace

bool MemberFiles::MakeTempBase() { return HasBasePath() || base_.Create({}, u"") == kOk; }

KStringW MemberFiles::GetMemberPrefix() const { return StripExtension(GetBasePath()); }

bool MemberFiles::ExtractMembers(std::u16string_view containerPath, bool legacy) {
  if (!HasBasePath()) return false;
  TLVDescriptorPtr container;
  if (TLVOpenFile(containerPath, CFile::kModeRead | CFile::kShareDenyWrite, container) != kOk) {
    return false;
  }

  DeleteMemberFiles();
  const KStringW prefix = GetMemberPrefix();
  const std::vector<Member> members = ListMembers(prefix, legacy);
  std::map<std::uint16_t, KStringW> paths;
  for (const Member& member : members) {
    members_.emplace_back(member.file.path);
    paths.emplace(member.file.tag, member.file.path);
  }

  const std::optional<ExtractedMembers> extracted = ExtractContainer(*container, paths);
  if (!extracted) return false;
  for (const Member& member : members) {
    if (!IsSatisfied(member, *extracted)) return false;
  }

  // A security table that the container holds is never replaced, however incomplete: its rows may
  // forbid the open.
  const TableSchema& security = SchemaOf(DictTableId::kScr);
  return legacy || extracted->contains(security.DataMemberTag()) ||
         CreateEmptyTable(security, prefix);
}

bool MemberFiles::AllMemberFilesExist(bool legacy) const {
  if (!HasBasePath()) return false;
  const std::vector<Member> members = ListMembers(GetMemberPrefix(), legacy);
  return std::all_of(members.begin(), members.end(), [](const Member& member) {
    return member.need == Need::kOptional || CKFileExists(member.file.path);
  });
}

}  // namespace tsdb
