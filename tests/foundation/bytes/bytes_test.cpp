/*
 * Checks the byte order and the text endings that ByteWriter and ByteReader share, what a reader
 * does at the end of its bytes, and the size limit of CountedBuffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/bytes/counted_buffer.h"

namespace tsdb {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Bytes, FieldsAreLittleEndianAndTextsTerminated) {
  const Bytes stored = {0xFE, 0xFF, 1,    2,    3,   4, 0,    0,    0,   0, 0, 0, 0xF0,
                        0x3F, 0xE9, 0x80, 0x00, 'a', 0, 0xAC, 0x20, 'x', 0, 0, 0};
  ByteWriter out;
  // The counts include the terminator: of the narrow text two characters fit into 3, of the wide
  // one three into 4.
  out.I16(-2).U32(0x04030201).F64(1).NarrowText(u"é€cut", 3).WideText(u"a€xcut", 4);
  EXPECT_EQ(out.Take(), stored);

  ByteReader in(stored);
  EXPECT_EQ(in.I16(), -2);
  EXPECT_EQ(in.U32(), 0x04030201u);
  EXPECT_EQ(in.F64(), 1);
  EXPECT_EQ(in.NarrowText(3), u"é€");
  EXPECT_EQ(in.WideText(), u"a€x");
  EXPECT_TRUE(in.ok() && in.AtEnd());
}

TEST(Bytes, AReaderNeverPassesTheEnd) {
  const Bytes stored = {'a', 'b', 'c'};
  EXPECT_EQ(ByteReader(stored).NarrowText(2), u"ab");
  EXPECT_EQ(ByteReader(stored).WideText(), u"\u6261");
  // Twice this count wraps round to 2, so a bound checked on the product would accept it.
  EXPECT_EQ(ByteReader(stored).WideText(SIZE_MAX / 2 + 2), u"");

  ByteReader in(stored);
  EXPECT_EQ(in.U32(), 0u);
  in.Seek(0);
  // A failure sticks: even a byte that is there reads as 0 after the seek.
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.ok());
}

TEST(CountedBuffer, GrowsWithZerosUpToItsLimit) {
  CountedBuffer buffer;
  ASSERT_TRUE(buffer.AssignText(u"ab"));
  EXPECT_EQ(buffer.GetLength(), 6);
  ASSERT_TRUE(buffer.Resize(2));
  ASSERT_TRUE(buffer.Resize(65532));
  EXPECT_FALSE(buffer.Resize(65533));
  EXPECT_EQ(buffer.text(), u"a");

  // With its terminator this text takes 32766 * 2 = 65532 bytes, just the limit; one character
  // more fails and empties the buffer.
  EXPECT_TRUE(buffer.AssignText(std::u16string(32765, u'x')));
  EXPECT_FALSE(buffer.AssignText(std::u16string(32766, u'x')));
  EXPECT_TRUE(buffer.empty());
}

}  // namespace
}  // namespace tsdb
