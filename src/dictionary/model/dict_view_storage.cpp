// The stored forms of a view.
#include <algorithm>
#include <utility>

#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/member_walk.h"
#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {
namespace {

// Appends the view's first `count` members that `list` names, each made from its row of `details`.
template <typename Member, typename Row>
bool LoadMembers(DictView& view, std::size_t count, TableFile<MemberRow>& list,
                 TableFile<Row>& details, MemberList<Member>& members) {
  std::vector<MemberRow> entries;
  if (!ReadMemberRows(list, view.GetID(), count, entries)) return false;

  for (const MemberRow& entry : entries) {
    const std::optional<Row> row = details.Find(entry.memberId);
    if (!row) return false;
    members.Add(std::make_unique<Member>(view, kPendingObjectId)).LoadFromRecord(*row);
  }
  return true;
}

}  // namespace

bool DictView::LoadFromRecord(const ViewRow& row) {
  SetID(row.id);
  SetName(row.name);
  SetHelpText(row.helpText);
  return LoadTables(row.tableCount) && LoadQueries(row.queryCount) &&
         LoadGraphics(row.graphicCount) && LoadLinks(row.linkCount);
}

bool DictView::LoadTables(std::size_t count) {
  DictionaryTables& stored = dictionary_.GetTables();
  return LoadMembers(*this, count, stored.vtb, stored.tbl, tables_);
}

bool DictView::LoadQueries(std::size_t count) {
  DictionaryTables& stored = dictionary_.GetTables();
  return LoadMembers(*this, count, stored.vqr, stored.qry, queries_);
}

bool DictView::LoadGraphics(std::size_t count) {
  DictionaryTables& stored = dictionary_.GetTables();
  return LoadMembers(*this, count, stored.vgp, stored.gph, graphics_);
}

bool DictView::LoadLinks(std::size_t count) {
  DictionaryTables& stored = dictionary_.GetTables();
  return LoadMembers(*this, count, stored.vlk, stored.lnk, links_);
}

bool DictView::LoadFromStream(TLVDescriptor& stream) {
  std::vector<std::uint8_t> header;
  KStringW name;
  KStringW helpText;
  if (!ReadRecord(stream, StreamTag::kView, header) ||
      !ReadText(stream, StreamTag::kViewName, name) ||
      !ReadText(stream, StreamTag::kViewHelp, helpText)) {
    return false;
  }

  ByteReader in(header);
  SetID(in.I32());
  const auto tableCount = static_cast<std::uint16_t>(in.U32());  // the high half does not count
  in.U32();                                                      // reserved
  const std::uint16_t linkCount = in.U16();
  SetName(name);
  SetHelpText(helpText);
  return in.ok() && LoadTablesFromStream(stream, tableCount) && CompileFormulaFields() &&
         LoadLinksFromStream(stream, linkCount) && SkipOptionalBlock(stream);
}

bool DictView::LoadTablesFromStream(TLVDescriptor& stream, std::size_t count) {
  for (; count > 0; --count) {
    auto table = std::make_unique<DictTable>(*this, kPendingObjectId);
    if (!table->LoadFromStream(stream)) return false;
    AddTable(std::move(table));
  }
  return true;
}

// Not while a table is read: a formula of the default view can name its own table, or a later one.
bool DictView::CompileFormulaFields() const {
  return std::all_of(tables_.begin(), tables_.end(), [](const auto& table) {
    return ForEachFormulaField(table->GetFields(), [](DictField& field) {
      return field.AsFormulaField()->FindCompiledFormula() != nullptr;
    });
  });
}

bool DictView::LoadLinksFromStream(TLVDescriptor& stream, std::size_t count) {
  for (; count > 0; --count) {
    auto link = std::make_unique<DictTableLink>(*this, kPendingObjectId);
    if (!link->LoadFromStream(stream)) return false;
    if (link->GetFromTable()) AddLink(std::move(link));
  }
  return true;
}

bool DictView::SkipOptionalBlock(TLVDescriptor& stream) const {
  return !dictionary_.GetVersion().HasOptionalBlocks() || SkipBlock(stream, StreamTag::kViewBlock);
}

std::vector<DictTable*> DictView::GetTablesToSave() const {
  const bool all = !dictionary_.IsSelectedViewsOnly();
  return tables_.Filter([all](const DictTable& table) { return all || table.HasSelection(); });
}

void DictView::LoadForSaving() {
  for (DictTable* table : GetTablesToSave()) table->GetFieldsToSave();
  for (const auto& link : links_) const ScopedOpen open(*link);
}

bool DictView::SaveToStream(TLVDescriptor& stream) {
  const bool all = !dictionary_.IsSelectedViewsOnly();
  const std::vector<DictTable*> tables = GetTablesToSave();
  const std::vector<DictTableLink*> links =
      links_.Filter([all](DictTableLink& link) { return all || link.HasSelection(); });
  if (!FitsRecordCount(tables.size()) || !FitsRecordCount(links.size())) return false;

  ByteWriter header;
  header.I32(GetID()).U32(static_cast<std::uint32_t>(tables.size())).U32(0);
  header.U16(static_cast<std::uint16_t>(links.size()));
  return WriteRecord(stream, StreamTag::kView, header.bytes()) &&
         WriteText(stream, StreamTag::kViewName, name_) &&
         WriteText(stream, StreamTag::kViewHelp, GetHelpText()) && SaveAll(tables, stream) &&
         SaveAll(links, stream);
}

}  // namespace tsdb
