// Writes dictionary files, which the driver itself only reads.
//
// The work has three steps, and a test can spoil the result of each: a description becomes the rows
// of the 26 tables, the rows become dBASE files, and those are packed into one container.
// Every failure is a BuildError.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "dictionary_builder/description.h"

namespace tsdb::builder {

class BuildError : public std::runtime_error {
 public:
  BuildError(std::string_view problem, std::u16string_view subject);
};

// Named like the members of DictionaryTables. Rows may stand in any order.
struct Rows {
  std::vector<HeaderRow> tsy;
  std::vector<ViewRow> vw;
  std::vector<MemberRow> vtb, vqr, vgp, vlk, tfd, ldx, ptf, ptx, pxf, ptp;
  std::vector<TableRow> tbl;
  std::vector<FileReferenceRow> qry, gph;
  std::vector<LinkRow> lnk;
  std::vector<LinkFieldRow> lfd;
  std::vector<FieldRow> fld;
  std::vector<PhysicalTableRow> ptb;
  std::vector<ServerRow> psv;
  std::vector<PhysicalIndexRow> qxx;
  std::vector<PhysicalFieldRow> pfd;
  std::vector<FormulaRow> pfm;
  std::vector<ParamRow> ppm;
  std::vector<SecurityRow> scr;
  std::vector<BrowseValueRow> dta;
};

// One dBASE file, under its tag in the container.
struct Member {
  std::uint16_t tag;
  std::vector<std::uint8_t> bytes;
};

// The default view gets id 1, the named views 2 and up, and all other objects the ids after those.
// Refuses a name that the description does not define, and a path that the ANSI code page
// cannot spell.
Rows MakeRows(const Description& description);

// Needs the xBase library. Refuses a text that its column would cut.
std::vector<Member> MakeMembers(const Rows& rows);

void WriteContainer(std::u16string_view path, const std::vector<Member>& members);

inline void BuildDictionary(std::u16string_view path, const Description& description) {
  WriteContainer(path, MakeMembers(MakeRows(description)));
}

}  // namespace tsdb::builder
