// From rows to dBASE files, and from those to the container.

#include <algorithm>

#include "dictionary/storage/container.h"
#include "dictionary/storage/dictionary_open_file.h"
#include "dictionary/storage/member_paths.h"
#include "dictionary_builder/builder.h"
#include "foundation/files/file.h"
#include "foundation/files/temporary_file.h"
#include "foundation/tlv/tlv.h"
#include "platform/text/utf8.h"

namespace tsdb::builder {
namespace {

// An empty file counts as unreadable: a length of zero or less leaves the buffer empty, and the
// throw comes before any read. A member that gets past here therefore has at least one byte.
std::vector<std::uint8_t> ReadWholeFile(std::u16string_view path) {
  CKFile file;
  if (file.Open(path, CFile::kModeRead) != kOk) throw BuildError("cannot open", path);
  const FileOffset length = std::max<FileOffset>(file.GetLength(), 0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  if (bytes.empty() || file.ReadExactly(bytes) != kOk) throw BuildError("cannot read", path);
  return bytes;
}

// Writes each list of rows as a real table on disk through the dictionary's own storage code, then
// reads the resulting files back as bytes. Members pile up in the order of the Add calls until
// Take moves them out, so Take has to be the last call.
class MemberMaker {
 public:
  MemberMaker() {
    if (base_.Create() != kOk) throw BuildError("cannot create a temporary file", {});
  }

  template <typename Row>
  void Add(DictTableId id, const std::vector<Row>& rows) {
    TableFile<Row> table(id);
    const std::u16string_view code = table.GetSchema().code;
    table.SetDisabled(false);
    if (!OpenDictTable(table, base_.path(), OpenMode::kWrite)) {
      throw BuildError("cannot create the table", code);
    }
    for (const Row& row : rows) {
      // Checked before the insert, so that a text that does not fit stops the build with its table
      // and column named.
      if (const ColumnSchema* cut = table.FindCutColumn(row)) {
        throw BuildError("a text is too long for the column", Text(code) + u"." + cut->name);
      }
      if (!table.Insert(row)) throw BuildError("cannot add a row to the table", code);
    }
    // The close has to succeed before the files are read back below, or they might not hold all
    // the rows yet.
    if (!table.Close(OpenMode::kWrite)) throw BuildError("cannot write the table", code);

    for (const MemberFile& file : ListMemberFiles(table.GetSchema(), table.GetWritePath())) {
      members_.push_back({file.tag, ReadWholeFile(file.path)});
    }
  }

  std::vector<Member> Take() { return std::move(members_); }

 private:
  ScopedTempFile base_;  // the tables are made beside it
  std::vector<Member> members_;
};

}  // namespace

BuildError::BuildError(std::string_view problem, std::u16string_view subject)
    : std::runtime_error(std::string(problem) + (subject.empty() ? "" : ": ") + ToUtf8(subject)) {}

std::vector<Member> MakeMembers(const Rows& rows) {
  using enum DictTableId;
  // The order of these calls is the order of the members in the result, and so of the elements in
  // the container.
  MemberMaker maker;
  maker.Add(kTsy, rows.tsy);
  maker.Add(kVw, rows.vw);
  maker.Add(kVtb, rows.vtb);
  maker.Add(kVqr, rows.vqr);
  maker.Add(kVgp, rows.vgp);
  maker.Add(kVlk, rows.vlk);
  maker.Add(kTbl, rows.tbl);
  maker.Add(kQry, rows.qry);
  maker.Add(kGph, rows.gph);
  maker.Add(kLnk, rows.lnk);
  maker.Add(kTfd, rows.tfd);
  maker.Add(kLfd, rows.lfd);
  maker.Add(kLdx, rows.ldx);
  maker.Add(kFld, rows.fld);
  maker.Add(kPtb, rows.ptb);
  maker.Add(kPsv, rows.psv);
  maker.Add(kPtf, rows.ptf);
  maker.Add(kPtx, rows.ptx);
  maker.Add(kQxx, rows.qxx);
  maker.Add(kPxf, rows.pxf);
  maker.Add(kPfd, rows.pfd);
  maker.Add(kPfm, rows.pfm);
  maker.Add(kPpm, rows.ppm);
  maker.Add(kPtp, rows.ptp);
  maker.Add(kScr, rows.scr);
  maker.Add(kDta, rows.dta);
  return maker.Take();
}

void WriteContainer(std::u16string_view path, const std::vector<Member>& members) {
  // An empty member takes no element, so the container does not hold it.
  std::vector<ContainerEntry> contents;
  for (const Member& member : members) {
    if (member.bytes.empty()) continue;
    const auto listed =
        std::find_if(contents.begin(), contents.end(),
                     [&](const ContainerEntry& entry) { return entry.tag == member.tag; });
    // Members that share a tag get one entry with their sizes added up: 300 and 200 bytes under
    // one tag are listed as 500.
    if (listed == contents.end()) {
      contents.push_back({member.tag, static_cast<std::uint32_t>(member.bytes.size())});
    } else {
      listed->size += static_cast<std::uint32_t>(member.bytes.size());
    }
  }

  TLVDescriptorPtr container;
  Status status = TLVOpenFile(path, CFile::kModeCreate | CKFile::kReadWriteExclusive, container);
  if (status == kOk) status = WriteContainerContents(*container, contents);
  for (const Member& member : members) {
    ByteSpan rest = member.bytes;
    // An element holds at most kTLVMaxLength bytes, so a longer member is split into consecutive
    // elements with the same tag. If the limit were 100, 250 bytes would go out as 100, 100 and
    // 50. After a failure, status keeps the remaining members from being written too.
    while (status == kOk && !rest.empty()) {
      const std::size_t length = std::min(rest.size(), kTLVMaxLength);
      status = container->WriteElement(member.tag, rest.first(length));
      rest = rest.subspan(length);
    }
  }
  if (status != kOk || TLVClose(std::move(container)) != kOk)
    throw BuildError("cannot write", path);
}

}  // namespace tsdb::builder
