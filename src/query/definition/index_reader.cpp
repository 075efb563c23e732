/*
 * Decodes single indexes from the records of an older definition. ReadIndex serves both kinds of
 * index, and the set of tags handed to it decides which kind it looks for. It takes a run of
 * 16-bit values from one record, and those values decide which key, file name and tag name records
 * are read after it. A failure stays in the RecordReader and the index comes back incomplete, so
 * the reader's status has to be asked before the index is used.
 */
#include "query/definition/index_reader.h"

#include "foundation/bytes/byte_reader.h"

namespace tsdb {
namespace {

// Own and additional indexes differ only in their tags.
struct IndexTags {
  DefinitionTag record;
  DefinitionTag keyFields;
  DefinitionTag expression;
  DefinitionTag keyLength;
  DefinitionTag fileName;
  DefinitionTag tagName;
};

// Tags are matched to the members by position, so both sets must keep the order of IndexTags.
constexpr IndexTags kOwnIndexTags = {
    DefinitionTag::kIndex,          DefinitionTag::kIndexKeyFields, DefinitionTag::kIndexExpression,
    DefinitionTag::kIndexKeyLength, DefinitionTag::kIndexFileName,  DefinitionTag::kIndexTagName};
constexpr IndexTags kAdditionalIndexTags = {
    DefinitionTag::kAdditionalIndex,           DefinitionTag::kAdditionalIndexKeyFields,
    DefinitionTag::kAdditionalIndexExpression, DefinitionTag::kAdditionalIndexKeyLength,
    DefinitionTag::kAdditionalIndexFileName,   DefinitionTag::kAdditionalIndexTagName};

// Must count exactly the values that ReadIndex takes from the record. Letter 'C' gives 2 values or
// 4 bytes, 'E' gives 4 or 8 bytes, and 'I' gives 7 or 14 bytes.
std::size_t IndexRecordSize(DefinitionLayoutSwitches layout) {
  std::size_t values = 2;
  if (layout.Has(LayoutFeature::kIndexFileFlags)) values += 2;
  if (layout.Has(LayoutFeature::kIndexOption1)) values += 1;
  if (layout.Has(LayoutFeature::kIndexOptions3And4)) values += 2;
  return values * sizeof(std::uint16_t);
}

void ReadKey(RecordReader& in, const IndexTags& tags, std::size_t keyCount, QEIndexRecord& index) {
  if (keyCount == 0) {
    index.keyExpression = in.Text(tags.expression);
    index.keyLength = in.U16(tags.keyLength);
    return;
  }
  const TLVElement element = in.Fixed(tags.keyFields, 0);
  // Checked here and not as a minimum for Fixed, so that a short record fails the read and is not
  // passed over in search of a longer one. Three key fields need 6 bytes.
  if (element.size() < keyCount * sizeof(std::uint16_t)) return in.Fail();
  ByteReader record(element.value());
  while (index.keyFields.size() < keyCount) index.keyFields.push_back(record.U16());
}

QEIndexRecord ReadIndex(RecordReader& in, DefinitionLayoutSwitches layout, const IndexTags& tags) {
  const TLVElement element = in.Fixed(tags.record, IndexRecordSize(layout));
  ByteReader record(element.value());
  // Advances through the record only when the layout has the value, so the calls below must stay
  // in stored order.
  const auto value = [&](LayoutFeature feature, std::uint16_t otherwise = 1) {
    return layout.Has(feature) ? record.U16() : otherwise;
  };

  QEIndexRecord index;
  index.kind = record.U16();
  const std::size_t keyCount = record.U16();
  index.inTableFile = value(LayoutFeature::kIndexFileFlags) != 0;
  index.option2 = value(LayoutFeature::kIndexFileFlags);
  // Without a stored value this follows from inTableFile. Letter 'E' with a file flag of 0 gives
  // 2; letter 'C' has no flag either, so inTableFile is true and this is 1.
  index.option1 = value(LayoutFeature::kIndexOption1, index.inTableFile ? 1 : 2);
  index.option3 = value(LayoutFeature::kIndexOptions3And4);
  index.option4 = value(LayoutFeature::kIndexOptions3And4);

  ReadKey(in, tags, keyCount, index);
  if (!index.inTableFile) index.fileName = in.Text(tags.fileName);
  if (index.option2 == 0) index.tagName = in.Text(tags.tagName);
  return index;
}

}  // namespace

std::uint16_t ReadTableFlagRecord(RecordReader& in) { return in.U16(DefinitionTag::kIndexCount); }

QEIndexRecord ReadOlderLinkRecord(RecordReader& in, DefinitionLayoutSwitches layout) {
  return ReadIndex(in, layout, kOwnIndexTags);
}

std::uint16_t ReadOptionalCountRecord(RecordReader& in) {
  constexpr DefinitionTag kTag = DefinitionTag::kAdditionalIndexCount;
  return in.NextIs(kTag) ? in.U16(kTag) : 0;
}

QEIndexRecord ReadOlderLinkRecord2(RecordReader& in, DefinitionLayoutSwitches layout) {
  return ReadIndex(in, layout, kAdditionalIndexTags);
}

}  // namespace tsdb
