/*
 * Writes and reads the records that close a saved definition. Both directions take the parts in
 * the same order and skip the extra texts when the catalogue is in dictionary mode, so a change to
 * one must be made in the other. Descriptions carry no table name and are matched by position, so
 * the tables must be in the catalogue, in their stored order, before ReadDefinitionTrailer runs.
 */
#include "query/definition/definition_trailer.h"

#include "query/database/database.h"
#include "query/definition/common_records.h"
#include "query/definition/table_attachments.h"

namespace tsdb {
namespace {

// For a constant Database and for one that is being read.
template <typename AnyDatabase>
auto& BlockOf(AnyDatabase& database) {
  return database.UsesDictionary() ? database.GetDefinitionBlock() : database.GetCatalogue().block;
}

void WriteExtraTexts(RecordWriter& out, const DefinitionBlock& block) {
  if (!block.hasExtraTexts) return;
  for (const QEStringHandle& text : block.extraTexts)
    out.PaddedText(DefinitionTag::kBlockText, text);
}

void ReadExtraTexts(RecordReader& in, DefinitionBlock& block) {
  for (QEStringHandle& text : block.extraTexts) {
    // The first gap ends the texts: with two stored, the first two are set and the rest keep what
    // they had.
    if (!in.NextIs(DefinitionTag::kBlockText)) return;
    text = ReadBlockString(in);
    block.hasExtraTexts = true;
  }
}

void WriteTableDescriptions(RecordWriter& out, const QETableList& tables) {
  for (const auto& table : tables) {
    // A table without a description gets a record too; leaving it out would shift the later
    // descriptions to the wrong tables.
    out.TextOrEmpty(DefinitionTag::kTableDescription, table->description);
  }
}

KStringW ReadTableDescription(RecordReader& in) {
  constexpr DefinitionTag kTag = DefinitionTag::kTableDescription;
  return in.Seek(kTag) ? QECopyString(in.Text(kTag)) : KStringW();
}

void ReadTableDescriptions(RecordReader& in, QETableList& tables) {
  for (const auto& table : tables) table->description = ReadTableDescription(in);
}

}  // namespace

void WriteDefinitionTrailer(RecordWriter& out, const Database& database) {
  const DBDictionary& catalogue = database.GetCatalogue();
  if (!catalogue.dictionaryMode) WriteExtraTexts(out, BlockOf(database));
  WriteServerBlocks(out, catalogue.tables);
  WriteTableDescriptions(out, catalogue.tables);
}

void ReadDefinitionTrailer(RecordReader& in, Database& database) {
  DBDictionary& catalogue = database.GetCatalogue();
  if (!catalogue.dictionaryMode) ReadExtraTexts(in, BlockOf(database));
  ReadServerBlocks(in, catalogue.tables);
  ReadTableDescriptions(in, catalogue.tables);
}

}  // namespace tsdb
