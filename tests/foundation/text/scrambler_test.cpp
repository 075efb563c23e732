#include "foundation/text/scrambler.h"

#include <gtest/gtest.h>

#include "foundation/text/six_bit_code.h"

namespace tsdb {
namespace {

TEST(SixBitCode, CarriesTheLengthAndThreeBytesInEachGroup) {
  EXPECT_EQ(CKSixBitEncodeString(u"Man!"), u"0004CF5^8@00");
  EXPECT_EQ(CKSixBitDecodeString(u"0004CF5^8@00"), u"Man!");
  for (const std::u16string_view damaged : {u"0004CF5^", u"0001~000", u"00"}) {
    char16_t output[16];
    std::size_t capacity = std::size(output);
    EXPECT_FALSE(CKSixBitDecode(damaged, output, capacity));
    EXPECT_EQ(capacity, 0u);
  }
}

TEST(Scrambler, EveryFormComesBack) {
  for (const std::u16string_view text : {u"", u"a", u"ab", u"abc", u"Crème brûlée"}) {
    EXPECT_EQ(CKUnscrambleString(CKScrambleAndPackString(text)), text);
    EXPECT_EQ(CKUnscrambleString(CKScramblePacked514(text)), text);
    EXPECT_EQ(CKUnscrambleString(CKScrambleString(text, 514)), text);
    EXPECT_EQ(CKScrambleString(CKScrambleString(text)), text);
  }
  EXPECT_NE(CKScrambleString(u"abc", 514), CKScrambleString(u"abc", 600));
  EXPECT_EQ(CKScrambleAndPackString(u"abc").Left(5), u"z0003");
  EXPECT_EQ(CKScrambleAndPackString(u""), u"");
}

TEST(Scrambler, TellsTheRoomItNeedsWithoutWriting) {
  std::size_t capacity = 11;
  EXPECT_FALSE(CKScrambleAndPack(u"abc", nullptr, capacity));
  EXPECT_EQ(capacity, 12u);
  capacity = 5;
  EXPECT_FALSE(CKUnscrambleText(u"z00030000", nullptr, capacity));
  EXPECT_EQ(capacity, 6u);
}

}  // namespace
}  // namespace tsdb
