// The 26 tables of one dictionary, and the groups in which they are opened.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "dictionary/storage/dictionary_open_file.h"

namespace tsdb {

inline constexpr std::size_t kDictTableCount = 26;

class DictionaryTables {
 public:
  // Tables start out in legacy mode, which disables them all. Leaving it enables all but ptp and
  // ppm, which no dictionary reads.
  void SetLegacy(bool legacy);
  bool IsLegacy() const { return legacy_; }

  // Chooses pfm's layout; call it once the header is read, before OpenPhysicalTables.
  void SetVersionLetter(char letter);

  // Each runs OpenDictTable on a group and stops at the first failure; what it opened stays open.
  // `base` is the member files' base path without its extension.
  [[nodiscard]] bool OpenPhysicalTables(std::u16string_view base, OpenMode mode);
  [[nodiscard]] bool OpenViewTables(std::u16string_view base, OpenMode mode);

  // Opens once more the tables that hold fields, indexes and formulas; all of them or none.
  // ScopedFieldTables pairs this with its close.
  [[nodiscard]] bool OpenFieldTables(OpenMode mode);
  void CloseFieldTables(OpenMode mode);

  // Closes every table once.
  void CloseTables(OpenMode mode);

  void DeleteWorkingCopies();

  // In the order of their ids.
  std::array<DictionaryOpenFile*, kDictTableCount> All();
  DictionaryOpenFile& Get(DictTableId id);

  TableFile<HeaderRow> tsy{DictTableId::kTsy};
  TableFile<ViewRow> vw{DictTableId::kVw};
  TableFile<MemberRow> vtb{DictTableId::kVtb};
  TableFile<MemberRow> vqr{DictTableId::kVqr};
  TableFile<MemberRow> vgp{DictTableId::kVgp};
  TableFile<MemberRow> vlk{DictTableId::kVlk};
  TableFile<TableRow> tbl{DictTableId::kTbl};
  TableFile<FileReferenceRow> qry{DictTableId::kQry};
  TableFile<FileReferenceRow> gph{DictTableId::kGph};
  TableFile<LinkRow> lnk{DictTableId::kLnk};
  TableFile<MemberRow> tfd{DictTableId::kTfd};
  TableFile<LinkFieldRow> lfd{DictTableId::kLfd};
  TableFile<MemberRow> ldx{DictTableId::kLdx};
  TableFile<FieldRow> fld{DictTableId::kFld};
  TableFile<PhysicalTableRow> ptb{DictTableId::kPtb};
  TableFile<ServerRow> psv{DictTableId::kPsv};
  TableFile<MemberRow> ptf{DictTableId::kPtf};
  TableFile<MemberRow> ptx{DictTableId::kPtx};
  TableFile<PhysicalIndexRow> qxx{DictTableId::kQxx};
  TableFile<MemberRow> pxf{DictTableId::kPxf};
  TableFile<PhysicalFieldRow> pfd{DictTableId::kPfd};
  TableFile<FormulaRow> pfm{DictTableId::kPfm};
  TableFile<ParamRow> ppm{DictTableId::kPpm};
  TableFile<MemberRow> ptp{DictTableId::kPtp};
  TableFile<SecurityRow> scr{DictTableId::kScr};
  TableFile<BrowseValueRow> dta{DictTableId::kDta};

 private:
  bool legacy_ = true;
};

// Holds the field tables open for reading. It nests, and leaves all other tables alone.
class ScopedFieldTables {
 public:
  explicit ScopedFieldTables(DictionaryTables& tables)
      : tables_(tables), open_(tables.OpenFieldTables(OpenMode::kRead)) {}
  ScopedFieldTables(const ScopedFieldTables&) = delete;
  ScopedFieldTables& operator=(const ScopedFieldTables&) = delete;
  ~ScopedFieldTables() {
    if (open_) tables_.CloseFieldTables(OpenMode::kRead);
  }

  explicit operator bool() const { return open_; }

 private:
  DictionaryTables& tables_;
  bool open_;
};

}  // namespace tsdb
