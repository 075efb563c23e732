// What physical tables offer to a database library.
#include <gtest/gtest.h>

#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/parameters/param_description.h"
#include "dictionary/physical/physical_db_table.h"
#include "dictionary/physical/physical_sql_table.h"

namespace tsdb {
namespace {

// A table behind a library that opens every file.
class AttachedTable : public PhysicalDBTable {
 public:
  using PhysicalDBTable::PhysicalDBTable;

 private:
  // Reporting the file as opened is enough for Open to succeed, so the row tests need no file on
  // disk.
  Status OpenFileHook(std::u16string_view, std::int32_t, bool& opened) override {
    opened = true;
    return kOk;
  }
};

// The three fields have lengths of 4, 10 and 8 bytes, which the row sizes and offsets in the tests
// are computed from. The table is declared after the dictionary because it refers to that
// dictionary's physical part.
class DriverInterface : public testing::Test {
 protected:
  DriverInterface() {
    const DriverFieldEntry fields[] = {{u"Id", kDbInt32, 4, u"###", 2, true, {1, 0, 3, 0}},
                                       {u"Name", kDbString, 10, u"", 1, false, {2, 3, 9, 0}},
                                       {u"Price", kDbNumber, 8, u"", 2, true, {3, 12, 7, 2}}};
    table.SetFieldsFromDescriptors(fields);
  }

  PhysicalField& Field(std::size_t position) { return *table.GetField(position); }

  KestrelDictionary dictionary{u"Sales", u"D:\\sales.dc5", u"", {1, 1, 'B'}, 100};
  PhysicalDictionary& physical = dictionary.GetPhysicalDictionary();
  AttachedTable table{physical, LocationInfo(u"D:\\goods.dbf"), {}, kNewObjectId};
};

// Descriptors made by one table are fed to a second one, passing through both the short and the
// long record form. Whatever the copy reports must therefore have survived each conversion.
TEST_F(DriverInterface, FieldsAndIndexesComeBackFromTheirDescriptors) {
  // The old record gives only uniqueness, the key positions and a tag name. Ascending order and
  // case sensitivity, expected further down, are filled in by the conversion.
  DriverIndexRecord<DriverShortIndexEntry> old;
  old.indexes = {{.unique = true, .keyPositions = {2, 0}, .defaultTagName = u"T"}};
  DriverIndexDescriptor indexes;
  CopyIndexRecord(old, indexes, false);
  ASSERT_EQ(table.SetIndexesFromDescriptors(indexes.indexes), kOk);

  PhysicalDBTable copy(physical, LocationInfo(u"D:\\other.dbf"), {}, kPendingObjectId);
  const auto fields = CopyTableRecordToShort(table.BuildFieldDescriptors());
  copy.InitAliasFromDescriptor(fields);
  copy.SetFieldsFromDescriptors(CopyTableRecordToShort(CopyTableRecordToLong(fields)).fields);
  ASSERT_EQ(copy.SetIndexesFromDescriptors(table.BuildIndexDescriptors().indexes), kOk);

  const PhysicalFieldInfo& id = copy.GetField(0)->GetFieldInfo();
  // The alias is other, from the copy's own file, although the descriptor was built by the table
  // for goods.dbf.
  EXPECT_TRUE(copy.GetField(0)->GetQualifiedName() == u"other.Id" && id.picture == u"###");
  EXPECT_TRUE(id.valueType == kDbInt32 && id.byteLength == 4 && id.alignment == 2 && id.sortable);
  EXPECT_EQ(copy.GetField(2)->GetFieldInfo().privateInfo.nativeOffset, 12);
  EXPECT_EQ(copy.GetField(2)->GetID(), 1);
  const PhysicalIndexInfo& index = copy.GetIndex(0)->GetIndexInfo();
  // Key positions count from zero and keep their order, so {2, 0} reads Price, then Id.
  EXPECT_TRUE(index.GetExpressionText() == u"Price, Id" && index.defaultTagName == u"T");
  EXPECT_TRUE(index.unique && index.ascending && index.caseSensitive);

  // With three fields the last valid position is 2.
  indexes.indexes[0].keyPositions = {3};
  EXPECT_EQ(copy.SetIndexesFromDescriptors(indexes.indexes), 14596);
}

TEST_F(DriverInterface, RowsHoldTheChosenFieldsInListOrder) {
  // Price is chosen before Id and then once more. Neither shows in the result: the row has two
  // fields in the order of the table's list, Id at offset 0 and Price at offset 4, 4 + 8 = 12
  // bytes in all.
  for (const std::size_t position : {2, 0, 2}) {
    table.SelectField(Field(position));
    table.SelectKeyField(Field(position));
  }
  // The filler is neither 42 nor 0, so both values expected in byte 15 later must have been
  // written by ReadValue.
  std::vector<std::uint8_t> buffer(16, 0xEE);
  std::size_t count = 0;
  EXPECT_EQ(Field(2).ReadValue(buffer, count), 14596) << "not laid out yet";

  ASSERT_EQ(table.LayOutSelectedFields(), kOk);
  ASSERT_EQ(table.LayOutKeyFields(), kOk);
  const DriverTableDescriptor descriptor = table.BuildFieldDescriptors();
  EXPECT_TRUE(descriptor.selectedCount == 2 && descriptor.rowSize == 12 &&
              descriptor.keyRowSize == 12);
  EXPECT_TRUE(Field(2).GetRowNumber() == 1 && Field(2).GetRowOffset() == 4);
  EXPECT_TRUE(Field(2).GetKeyNumber() == 1 && Field(2).GetKeyOffset() == 4);

  MutableByteSpan value;
  // Name was never selected and has no place in the row, which gives a different error from a row
  // that is not laid out yet.
  EXPECT_EQ(Field(1).GetValuePointer(value), 28827);
  ASSERT_EQ(Field(2).GetValuePointer(value), kOk);
  value[15] = 42;
  // The caller's buffer needs 16 bytes although the count reported for this field is 8; one byte
  // less is refused before the full read succeeds.
  EXPECT_EQ(Field(2).ReadValue(MutableByteSpan(buffer).first(15), count), 14596);
  ASSERT_EQ(Field(2).ReadValue(buffer, count), kOk);
  EXPECT_TRUE(count == 8 && buffer[15] == 42);

  ASSERT_EQ(Field(0).OpenForDriver(), kOk);
  // Preparing the rows clears the 42 written above, so the next read succeeds with a count of 0
  // and a zero in byte 15.
  ASSERT_EQ(table.PrepareRows(false), kOk);
  ASSERT_EQ(Field(2).ReadValue(buffer, count), kOk);
  EXPECT_TRUE(count == 0 && buffer[15] == 0);
  Field(0).CloseForDriver();
  // CloseForDriver has already closed the table that OpenForDriver opened, so another Close fails
  // as it does for a table that was never opened.
  EXPECT_EQ(table.Close(), 14596);

  // 65530 + 8 is 65538, more than a 16-bit row size can hold, so the layout must fail instead of
  // wrapping around to 2.
  Field(0).GetFieldInfo().byteLength = 65530;
  EXPECT_EQ(table.LayOutSelectedFields(), 14594);
}

TEST_F(DriverInterface, WithoutALibraryAFileTableDoesNotOpen) {
  PhysicalDBTable plain(physical, LocationInfo(u"D:\\goods.dbf"), {}, kNewObjectId);
  EXPECT_EQ(plain.Open(), 28803);
  // OpenAlternate succeeds without leaving the table open, as the failing Close after it shows.
  EXPECT_EQ(plain.OpenAlternate(0, 0), kOk);
  EXPECT_EQ(plain.Close(), 14596);
}

// Limit holds a 4-byte integer and Since has no value, which is stored as length 0. The list built
// from the stored parameters must still equal the given one, so a missing value survives as
// missing.
TEST_F(DriverInterface, AStoredProcedureKeepsItsParameters) {
  ParamDescription limit({SqlType::kInteger, 10, 2}, u"Limit");
  ASSERT_TRUE(limit.ParseText(u"12"));
  ParamDescriptionList given;
  given.Append(limit);
  given.Append(ParamDescription({SqlType::kDate}, u"Since"));

  PhysicalSQLTable procedure(physical, kNewObjectId);
  ASSERT_EQ(procedure.LoadParams(given), kOk);
  EXPECT_EQ(procedure.GetParam(0)->GetValueLength(), 4);
  EXPECT_EQ(procedure.GetParam(1)->GetValueLength(), 0);
  EXPECT_TRUE(procedure.GetParamValues().IsEqual(given));
}

// Old and new ids are paired by position, and the new ones are passed first. The first record, {6,
// 5}, becomes {60, 50}; the second stops the run at the unknown 7. Records already changed are not
// restored, so after an error a caller holds a partly remapped array.
TEST(DriverRecords, IdsAreRemappedUntilOneIsUnknown) {
  const ObjectId oldIds[] = {5, 6};
  const ObjectId newIds[] = {50, 60};
  std::array<ObjectId, 2> records[] = {{6, 5}, {7, 5}};
  EXPECT_EQ(RemapRecordIds(newIds, oldIds, records), 14596);
  EXPECT_EQ(records[0], (std::array<ObjectId, 2>{60, 50}));
}

}  // namespace
}  // namespace tsdb
