/*
 * Checks how typed values held in raw memory are converted to other types, compared, copied, and
 * carried to and from variants. Small templates wrap the calls under test so that a case fits on
 * one line, and they take a value by its address together with a type tag. Expected results are
 * written as literals, which pins scaling, truncation and the numeric result codes exactly. The
 * tests share only one constant moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driver/values/compare.h"
#include "driver/values/convert.h"
#include "driver/values/date_time.h"
#include "driver/values/global_block.h"
#include "driver/values/variants.h"
#include "platform/com/com_object.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

// Day 2451544 is 1 January 2000, and 43200 is 12 × 3600 seconds. The third member counts
// nanoseconds, and -1 in one of the first two marks a part that is absent.
constexpr DbDateTime kNoon2000 = {2451544, 43200, 0};

// The type tag, not the C++ type, tells the converter how to read the source, so the two must
// agree. A string literal binds as an array, whose address is that of its first character.
template <class Target, class Source>
Target Convert(const Source& source, DbValueType type, DbValueType target) {
  Target value{};
  EXPECT_EQ(ConvertHostValue({&source, type}, &value, target, sizeof value), kDbOk);
  return value;
}

// The text, or else the result code.
template <class Source>
std::string Text(const Source& source, DbValueType type) {
  // A failed conversion leaves this pointer empty, so a refusal shows up as "error 600" in the
  // same comparison that would check the text.
  HostValuePtr text;
  const DbResultCode result = ConvertHostValueToNew({&source, type}, text, kDbString);
  return text ? ToUtf8(static_cast<char16_t*>(text.get())) : "error " + std::to_string(result);
}

// Both values have one type T. For literals T is an array, so two strings must have equal length
// for it to be deduced.
template <class T>
int Compare(const T& a, const T& b, DbValueType type, bool caseSensitive = true) {
  return CompareHostValues(&a, &b, type, caseSensitive);
}

TEST(ConvertHostValue, BetweenNumbers) {
  // Currency counts ten-thousandths: 12345678 is 1234.5678, and conversion to an integer drops the
  // fraction. A DECIMAL keeps its sign apart, so the negated amount still has a positive Lo64.
  const std::int64_t money = 12345678;
  EXPECT_EQ(Convert<double>(money, kDbCurrency, kDbNumber), 1234.5678);
  EXPECT_EQ(Convert<std::int32_t>(money, kDbCurrency, kDbInt32), 1234);
  EXPECT_EQ(Convert<DECIMAL>(-money, kDbCurrency, kDbDecimal).Lo64, 12345678u);
  EXPECT_EQ(Convert<std::int64_t>(-2.5, kDbNumber, kDbCurrency), -25000);
  EXPECT_EQ(Convert<double>(UINT64_MAX, kDbUInt64, kDbNumber), 0x1p64);
  // Integers are cut to their low bits, 0x1FF to 0xFF, but a boolean is tested against zero:
  // 0x10000 gives 1 although its low 16 bits are clear.
  EXPECT_EQ(Convert<std::uint8_t>(0x1FF, kDbInt32, kDbUInt8), 255);
  EXPECT_EQ(Convert<DbFlag>(0x10000, kDbInt32, kDbBoolean), 1);
  EXPECT_EQ(Convert<std::int64_t>(u" -12x", kDbString, kDbInt64), -12);
  EXPECT_EQ(Convert<double>(u"+1.5e2", kDbMemo, kDbNumber), 150);
  // "Nancy" and "-Info" begin like the "nan" and "inf" that the C library's number parser accepts.
  // They must read as 0, like other text without leading digits.
  EXPECT_EQ(Convert<double>(u"Nancy", kDbString, kDbNumber), 0);
  EXPECT_EQ(Convert<double>(u"-Info", kDbString, kDbNumber), 0);
  EXPECT_EQ(Convert<std::int32_t>(u"+-5", kDbString, kDbInt32), 0);
  EXPECT_EQ(Convert<std::int64_t>(u"1.25", kDbString, kDbCurrency), 12500);
  EXPECT_EQ(Convert<DECIMAL>(u"none", kDbString, kDbDecimal).Lo64, 0u);
  // Hi32 = 1 makes the magnitude 2^64, and scale 2 divides it by 100: 184467440737095516.16,
  // negative by the sign byte, cut toward zero.
  const DECIMAL large = {.scale = 2, .sign = 0x80, .Hi32 = 1};
  EXPECT_EQ(Convert<std::int64_t>(large, kDbDecimal, kDbInt64), -184467440737095516);
}

TEST(ConvertHostValue, BetweenDatesAndTimes) {
  EXPECT_EQ(Convert<DbDateTime>(kNoon2000, kDbDateTime, kDbDate), (DbDateTime{2451544, -1, 0}));
  EXPECT_EQ(Convert<DbDateTime>(kNoon2000, kDbDateTime, kDbTime), (DbDateTime{-1, 43200, 0}));
  // Read as a date, the same bytes have no time of day, so the result is midnight and not 43200
  // seconds.
  EXPECT_EQ(Convert<DbDateTime>(kNoon2000, kDbDate, kDbTime), (DbDateTime{-1, 0, 0}));
  EXPECT_EQ(Convert<DbDateTime>(90.7, kDbNumber, kDbTime), (DbDateTime{-1, 90, 0}));
  EXPECT_EQ(Convert<std::int32_t>(kNoon2000, kDbTime, kDbInt32), 43200);

  EXPECT_EQ(MakeDateTime({2000, 1, 1}, {12, 0, 0}), kNoon2000);
  // 2001 has no 29 February, so the day becomes -1, while 25 hours are kept as 90000 seconds.
  EXPECT_EQ(MakeDateTime({2001, 2, 29}, {25, 0, 0}), (DbDateTime{-1, 90000, 0}));
  EXPECT_EQ(FromSystemTime(ToSystemTime(kNoon2000)), kNoon2000);
  // The fraction times 86400 is half a second, and OLE day 0 is day 2415018.
  EXPECT_EQ(FromOleDate(0.0000057870370), (DbDateTime{2415018, 0, 500'000'000}));
  EXPECT_EQ(ToOleDate({-1, 43200, 0}), 0.5);
  // Below zero the time is subtracted from the whole day: day -1 at 21600 seconds, a quarter of a
  // day, gives -1 - 0.25.
  EXPECT_EQ(ToOleDate({2415017, 21600, 0}), -1.25);
}

TEST(ConvertHostValue, ToText) {
  EXPECT_EQ(Text(1.5, kDbNumber), "1.50");
  EXPECT_EQ(Text(0.0, kDbNumber), "0.00");
  EXPECT_EQ(Text(-1e-80, kDbNumber), "0.00");
  // 2e74 has 75 digits, and the point with two decimals makes 78 characters. One more digit is
  // refused.
  EXPECT_EQ(Text(2e74, kDbNumber).size(), 78u);
  EXPECT_EQ(Text(2e75, kDbNumber), "error 600");
  EXPECT_EQ(Text(-1, kDbOpaque32), "4294967295");
  EXPECT_EQ(Text(UINT64_MAX, kDbUInt64), "18446744073709551615");
  EXPECT_EQ(Text(std::int64_t{-12500}, kDbCurrency), "-1.25");
  EXPECT_EQ(Text(kNoon2000, kDbDateTime), "1/1/2000 12:00:00 PM");

  // Eight bytes hold three UTF-16 units and the terminator. Cutting the text still counts as
  // success.
  char16_t cut[4];
  EXPECT_EQ(ConvertHostValue({"caf\xE9s", kDbString, TextEncoding::kAnsi}, cut, kDbString, 8), 0);
  EXPECT_EQ(ToUtf8(cut), "caf");
}

TEST(ConvertHostValue, Refusals) {
  const double nan = NAN;
  DbDateTime out;
  EXPECT_EQ(ConvertHostValue({nullptr, kDbInt32}, &out, kDbInt32, 12), 12);
  EXPECT_EQ(ConvertHostValue({&nan, kDbNumber}, &out, kDbBlob, 12), 12);
  // Eleven bytes are one short of a DbDateTime. That gives 601, whereas a NaN with enough room
  // gives 600.
  EXPECT_EQ(ConvertHostValue({&nan, kDbNumber}, &out, kDbDate, 11), 601);
  EXPECT_EQ(ConvertHostValue({&nan, kDbNumber}, &out, kDbInt32, 12), 600);
  EXPECT_EQ(ConvertHostValue({u"2000-01-01", kDbString}, &out, kDbDateTime, 12), 600);
}

TEST(CompareHostValues, OrdersEachTypeWithNullLast) {
  EXPECT_EQ(Compare(-1, 1, kDbInt32), -1);
  // Read as unsigned, -1 is 4294967295 and so the greater.
  EXPECT_EQ(Compare(-1, 1, kDbUInt32), 1);
  EXPECT_EQ(Compare<double>(NAN, 1, kDbNumber), 1);
  EXPECT_EQ(Compare<DbFlag>(-1, 1, kDbBoolean), 0);
  EXPECT_EQ(Compare(u"abc", u"ABC", kDbString, false), 0);
  EXPECT_NE(Compare(u"abc", u"ABC", kDbString, true), 0);
  EXPECT_EQ(Compare(kNoon2000, {2451544, 43200, 1}, kDbDateTime), -1);
  // 20 at scale 1 is 2.0, so decimals compare by value and not by representation.
  EXPECT_EQ(Compare(DECIMAL{.scale = 1, .Lo64 = 20}, DECIMAL{.Lo64 = 2}, kDbDecimal), 0);
  EXPECT_EQ(CompareHostValues(nullptr, u"z", kDbString, true), 1);
}

TEST(HostValue, ABlobIsCopiedAndAnInterfaceCounted) {
  const std::uint8_t bytes[] = {1, 'B', 'M'};
  // The host value stores just the handle. Duplicating it has to copy the block behind it, hence
  // different handles with equal contents.
  const HostValuePtr blob = NewHostValue(kDbBlob, sizeof(HGLOBAL));
  StoreHostValue(NewGlobalBlock(bytes), blob.get());
  const HostValuePtr copy = DuplicateHostValue(blob.get(), kDbBlob);
  EXPECT_NE(LoadHostValue<HGLOBAL>(copy.get()), LoadHostValue<HGLOBAL>(blob.get()));
  EXPECT_EQ(CompareHostValues(blob.get(), copy.get(), kDbBlob, true), 0);
  EXPECT_EQ(FindBitmapSignature(LoadHostValue<HGLOBAL>(copy.get())), 1u);

  const auto object = MakeComObject<ComObject<IUnknown>>();
  HostValuePtr held;
  ASSERT_EQ(VariantToNewHostValue(Variant::Unknown(object.get()), held), kDbOk);
  EXPECT_EQ(TypeOf(held), kDbInterface);
  held = DuplicateHostValue(held.get(), kDbInterface);
  // The three references are the one in object, the one in held after the assignment dropped its
  // predecessor, and the one just added. Release takes the last back.
  EXPECT_EQ(object->AddRef(), 3u);
  object->Release();
}

TEST(HostValue, ToAndFromVariants) {
  Variant variant;
  const DbFlag minusOne = -1;
  ASSERT_EQ(DbValueToVariant(&minusOne, kDbBoolean, variant), kDbOk);
  EXPECT_EQ(variant.boolVal, -1);

  const std::int64_t minusFive = -5;
  ASSERT_EQ(DbValueToVariant(&minusFive, kDbInt64, variant), kDbOk);
  // A 64-bit integer travels as a DECIMAL with sign and magnitude apart: 0x80 and 5.
  EXPECT_TRUE(variant.vt == VT_DECIMAL && variant.decVal.sign == 0x80 && variant.decVal.Lo64 == 5);
  EXPECT_EQ(HostValueToVariant(&minusFive, kDbOpaque32, variant), kDbFailed);

  DbDateTime moment;
  DbValueType type;
  bool isNull;
  EXPECT_EQ(VariantToHostValue(Variant::Date(36526.5), &moment, 11, type, isNull), 601);
  EXPECT_EQ(VariantToHostValue(Variant::Int64(1), &moment, 12, type, isNull), 600);
  EXPECT_EQ(VariantToHostValue(Variant::Date(36526.5), &moment, 12, type, isNull), 0);
  EXPECT_EQ(moment, kNoon2000);
}

}  // namespace
}  // namespace tsdb
