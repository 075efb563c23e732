/*
 * Compares the stored table descriptions with literal numbers, then checks the layout computed
 * from them. The first test walks the expected rows, AllTableSchemas() and DictionaryTables by one
 * index, so the three must keep the same order. Both tests build an XBaseLayout from a schema to
 * see which columns and byte offsets its fields and keys turn into.
 */
#include "dictionary/storage/table_schema.h"

#include <gtest/gtest.h>

#include "dictionary/storage/dictionary_tables.h"
#include "dictionary/storage/xbase_layout.h"

namespace tsdb {
namespace {

TEST(TableSchema, EveryTableHasItsStoredTagsAndRecordLength) {
  const struct {
    std::u16string_view code;
    int dataTag;
    std::size_t recordLength;
    std::size_t tags;
    int memoTag = 0;
  } expected[] = {
      {u"tsy", 0x4000, 523, 1},          {u"vw", 0x4001, 526, 1},
      {u"vtb", 0x4002, 10, 3},           {u"vqr", 0x4004, 10, 3},
      {u"vgp", 0x4005, 10, 3},           {u"vlk", 0x4006, 10, 3},
      {u"tbl", 0x4007, 522, 1},          {u"qry", 0x4009, 644, 1},
      {u"gph", 0x400A, 644, 1},          {u"lnk", 0x400B, 534, 1},
      {u"tfd", 0x400C, 10, 3},           {u"lfd", 0x400D, 74, 4},
      {u"ldx", 0x400E, 10, 3},           {u"fld", 0x400F, 590, 1},
      {u"ptb", 0x4010, 1298, 1},         {u"psv", 0x4011, 388, 1},
      {u"ptf", 0x4012, 10, 3},           {u"ptx", 0x4013, 10, 3},
      {u"qxx", 0x4014, 980, 1},          {u"pxf", 0x4015, 10, 3},
      {u"pfd", 0x4016, 470, 1},          {u"pfm", 0x4017, 1920, 1, 0x7001},
      {u"ppm", 0x4018, 405, 1, 0x7000},  {u"ptp", 0x4019, 10, 3},
      {u"scr", 0x401C, 1084, 1, 0x7002}, {u"dta", 0x401D, 260, 1},
  };
  DictionaryTables tables;
  // The rows are matched by position, so unequal lengths must stop the test before the loop
  // indexes past the shorter list.
  ASSERT_EQ(std::size(expected), AllTableSchemas().size());
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const TableSchema& schema = tables.All()[i]->GetSchema();
    // The addresses are compared, so a table must refer to the listed schema itself and not to an
    // equal copy.
    EXPECT_EQ(&schema, &AllTableSchemas()[i]);
    EXPECT_TRUE(schema.code == expected[i].code);
    EXPECT_EQ(schema.DataMemberTag(), expected[i].dataTag);
    // The index member lies 0x2000 above the data member, so 0x4000 pairs with 0x6000.
    EXPECT_EQ(schema.IndexMemberTag(), expected[i].dataTag + 0x2000);
    EXPECT_EQ(schema.memoMemberTag, expected[i].memoTag);
    EXPECT_EQ(schema.RecordLength(), expected[i].recordLength);
    ASSERT_EQ(schema.tags.size(), expected[i].tags);

    // A misspelt key column would silently stand for the first column.
    const XBaseLayout layout(schema);
    for (std::size_t tag = 0; tag < schema.tags.size(); ++tag) {
      const DictIndexTagDef& def = layout.tags()[tag];
      const TagSchema& named = schema.tags[tag];
      EXPECT_TRUE(CKTextView(def.keyColumns[0]->name) == named.firstColumn);
      if (named.secondColumn) {
        EXPECT_TRUE(CKTextView(def.keyColumns[1]->name) == named.secondColumn);
      }
    }
  }
}

std::vector<int> Offsets(const TableSchema& schema) {
  const XBaseLayout layout(schema);
  std::vector<int> offsets;
  for (const DictFieldBinding& binding : layout.bindings()) offsets.push_back(binding.offset);
  return offsets;
}

TEST(TableSchema, FieldsAndKeyPartsLieBackToBack) {
  // The gaps between the offsets are the field widths: 256, 256, 2, 2, 1 and 4 bytes.
  EXPECT_EQ(Offsets(SchemaOf(DictTableId::kTsy)), (std::vector{0, 256, 512, 514, 516, 517, 521}));
  EXPECT_EQ(Offsets(SchemaOf(DictTableId::kPfm)), (std::vector{0, 64, 1600, 1664}));
  // Here the second field takes 320 - 64 = 256 bytes, where in kPfm it takes 1600 - 64 = 1536.
  EXPECT_EQ(Offsets(ShortFormulaSchema()), (std::vector{0, 64, 320, 384}));

  const XBaseLayout lfd(SchemaOf(DictTableId::kLfd));
  ASSERT_EQ(lfd.keyLayout(0).partCount, 2);
  EXPECT_EQ(lfd.keyLayout(0).parts[1]->offset, 4);
  EXPECT_EQ(lfd.keyLayout(0).parts[1]->width, 2);
  EXPECT_EQ(lfd.tags()[0].keyLength, 16);
  EXPECT_EQ(lfd.keyLayout(3).parts[0]->width, 64);
  // The key is one byte longer than its 64-byte first part, so a key length cannot be taken from
  // the field width alone.
  EXPECT_EQ(lfd.tags()[3].keyLength, 65);
}

}  // namespace
}  // namespace tsdb
