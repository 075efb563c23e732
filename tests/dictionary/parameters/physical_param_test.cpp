/*
 * A stored parameter is filled from a table row, written to a stream as one fixed-size record and
 * read back into a second parameter. The tests pin the layout of that record and the different
 * size limits that apply to rows, to setters and to the stream.
 */
#include "dictionary/parameters/physical_param.h"

#include <gtest/gtest.h>

#include "../physical/recording_stream.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/storage/table_rows.h"
#include "foundation/tlv/tlv_memory.h"

namespace tsdb {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Copy(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

class PhysicalParamTest : public testing::Test {
 protected:
  bool Load(const Bytes& bytes) {
    TLVMemory in(bytes);
    return loaded.LoadFromStream(in);
  }

  // The order of these members matters: the table refers to the dictionary and both parameters
  // refer to the table. The table owns param, while loaded stands alone with a pending id, so an
  // id of 11 in it must have come from the stream.
  KestrelDictionary dictionary;
  PhysicalSQLTable table{dictionary.GetPhysicalDictionary(), 10};
  PhysicalParam& param = table.AddParam(std::make_unique<PhysicalParam>(table, 11));
  PhysicalParam loaded{table, kPendingObjectId};
};

TEST_F(PhysicalParamTest, GoesFromARowToTheStreamAndBack) {
  ASSERT_TRUE(param.LoadFromRecord({11, u"P", 0xFFF9, 3, 10, 2, "ab"}));
  RecordingStream stream;
  ASSERT_TRUE(param.SaveToStream(stream));
  // Four bytes of tag and length precede the record. Its 654 bytes are 14 of numbers, 128 for the
  // name and 512 for the value.
  ASSERT_EQ(stream.bytes().size(), 4U + 654U);
  EXPECT_EQ(Copy(stream.bytes().subspan(4, 18)),
            (Bytes{11, 0, 0, 0, 0xF9, 0xFF, 3, 0, 10, 0, 0, 0, 2, 0, 'P', 0, 0, 0}));

  ASSERT_TRUE(Load(Copy(stream.bytes())));
  EXPECT_EQ(loaded.GetID(), 11);
  EXPECT_EQ(loaded.GetName(), u"P");
  // 0xFFF9 in the row is read as a signed 16-bit number, which is -7.
  EXPECT_EQ(loaded.GetValueType(), -7);
  // The row's length of 3 counts the zero byte after "ab".
  EXPECT_EQ(Copy(loaded.GetValue()), (Bytes{'a', 'b', 0}));
}

TEST_F(PhysicalParamTest, RefusesWhatItsStoredFormsHaveNoRoomFor) {
  EXPECT_TRUE(param.LoadFromRecord({.id = 11, .valueLength = 327}));
  EXPECT_FALSE(param.LoadFromRecord({.id = 11, .valueLength = 328}));
  // The setters differ: SetValue refuses what is too long, SetName cuts to 63 characters and
  // leaves room for the closing zero, and SetValueLength accepts the number and leaves the check
  // to saving.
  EXPECT_FALSE(param.SetValue(Bytes(326)));

  param.SetName(std::u16string(70, u'n'));
  EXPECT_EQ(param.GetName().size(), 63U);
  param.SetValueLength(512);
  RecordingStream stream;
  ASSERT_TRUE(param.SaveToStream(stream));
  const Bytes full = Copy(stream.bytes());
  EXPECT_TRUE(Load(full));

  Bytes longValue = full, longName = full, shortRecord = full;
  // The length 512 is stored as 0 2, so a low byte of 1 makes it 513, one too many.
  longValue[4 + 6] = 1;
  // Byte 126 of the name is its 64th character, the closing zero; overwriting it leaves the name
  // without an end.
  longName[4 + 14 + 126] = 'n';
  // This lowers the element's length from 654 to 653.
  --shortRecord[2];
  for (const Bytes& damaged : {longValue, longName, shortRecord}) EXPECT_FALSE(Load(damaged));

  param.SetValueLength(513);
  EXPECT_FALSE(param.SaveToStream(stream));
}

}  // namespace
}  // namespace tsdb
