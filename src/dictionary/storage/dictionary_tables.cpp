#include "dictionary/storage/dictionary_tables.h"

#include <algorithm>
#include <span>

namespace tsdb {
namespace {

using Id = DictTableId;

constexpr Id kPhysicalTables[] = {Id::kPtb, Id::kPsv, Id::kPtf, Id::kPtp, Id::kPtx,
                                  Id::kPxf, Id::kQxx, Id::kPfd, Id::kPpm, Id::kPfm};

constexpr Id kViewTables[] = {Id::kVw,  Id::kVtb, Id::kVqr, Id::kVgp, Id::kVlk,
                              Id::kTbl, Id::kQry, Id::kGph, Id::kLnk, Id::kTfd,
                              Id::kLfd, Id::kLdx, Id::kScr, Id::kFld, Id::kDta};

constexpr Id kFieldTables[] = {Id::kTfd, Id::kLfd, Id::kLdx, Id::kFld, Id::kPtf,
                               Id::kPtp, Id::kPtx, Id::kQxx, Id::kPxf, Id::kPfd,
                               Id::kPpm, Id::kScr, Id::kDta, Id::kPfm};

bool OpenGroup(DictionaryTables& tables, std::span<const Id> group, std::u16string_view base,
               OpenMode mode) {
  return std::all_of(group.begin(), group.end(),
                     [&](Id id) { return OpenDictTable(tables.Get(id), base, mode); });
}

// After a failure, be it an answer or an exception, the tables opened so far are closed again.
bool OpenAllOrNone(DictionaryTables& tables, std::span<const Id> group, OpenMode mode) {
  struct Undo {
    DictionaryTables& tables;
    OpenMode mode;
    std::span<const Id> opened;
    ~Undo() {
      for (const Id id : opened) tables.Get(id).Close(mode);
    }
  } undo{tables, mode, {}};

  for (const Id id : group) {
    if (!tables.Get(id).Open(mode)) return false;
    undo.opened = group.first(undo.opened.size() + 1);
  }
  undo.opened = {};
  return true;
}

}  // namespace

void DictionaryTables::SetLegacy(bool legacy) {
  legacy_ = legacy;
  for (DictionaryOpenFile* table : All()) {
    if (table != &ptp && table != &ppm) table->SetDisabled(legacy);
  }
}

void DictionaryTables::SetVersionLetter(char letter) {
  pfm.SetSchema(letter == 0 ? ShortFormulaSchema() : SchemaOf(Id::kPfm));
}

bool DictionaryTables::OpenPhysicalTables(std::u16string_view base, OpenMode mode) {
  return OpenGroup(*this, kPhysicalTables, base, mode);
}

bool DictionaryTables::OpenViewTables(std::u16string_view base, OpenMode mode) {
  return OpenGroup(*this, kViewTables, base, mode);
}

bool DictionaryTables::OpenFieldTables(OpenMode mode) {
  return OpenAllOrNone(*this, kFieldTables, mode);
}

void DictionaryTables::CloseFieldTables(OpenMode mode) {
  for (const Id id : kFieldTables) Get(id).Close(mode);
}

void DictionaryTables::CloseTables(OpenMode mode) {
  for (DictionaryOpenFile* table : All()) table->Close(mode);
}

void DictionaryTables::DeleteWorkingCopies() {
  for (DictionaryOpenFile* table : All()) table->DeleteWorkingCopy();
}

std::array<DictionaryOpenFile*, kDictTableCount> DictionaryTables::All() {
  return {&tsy, &vw,  &vtb, &vqr, &vgp, &vlk, &tbl, &qry, &gph, &lnk, &tfd, &lfd, &ldx,
          &fld, &ptb, &psv, &ptf, &ptx, &qxx, &pxf, &pfd, &pfm, &ppm, &ptp, &scr, &dta};
}

DictionaryOpenFile& DictionaryTables::Get(DictTableId id) {
  const auto tables = All();
  return **std::find_if(tables.begin(), tables.end(), [id](const DictionaryOpenFile* table) {
    return table->GetSchema().id == id;
  });
}

}  // namespace tsdb
