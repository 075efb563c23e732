#include "query/values/typed_value.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/automation/variant.h"
#include "query/values/ole_dates.h"
#include "query/values/qualified_name.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

constexpr Status kFailure = 14596;

template <class T>
T To(Variant variant, DbValueType type) {
  T value{};
  bool isNull = true;
  EXPECT_EQ(VariantToValue(variant, &value, type, sizeof value, isNull), kOk);
  EXPECT_FALSE(isNull);
  return value;
}

template <class T>
Variant From(T value, DbValueType type) {
  Variant variant;
  EXPECT_EQ(ValueToVariant(&value, type, variant), kOk);
  return variant;
}

TEST(TypedValue, NumbersAreScaledExactlyAndWithoutAllocating) {
  const AllocationCounter allocations;
  EXPECT_EQ(To<double>(Variant::Currency({123400}), kDbCurrency), 1234.0);
  EXPECT_EQ(To<double>(Variant::Currency({INT64_MAX}), kDbNumber), 922337203685477.5807 * 100);
  EXPECT_EQ(To<double>(Variant::Decimal({.scale = 3, .Lo64 = 12345}), kDbNumber), 1234.5);
  EXPECT_EQ(To<double>(Variant::Decimal({.scale = 1, .Lo64 = 11}), kDbNumber), 110.0);
  EXPECT_EQ(To<double>(Variant::Int32(-7), kDbNumber), -700.0);
  EXPECT_EQ(To<std::int8_t>(Variant::Double(-5), kDbInt8), -5);
  EXPECT_EQ(To<std::int16_t>(Variant::Bool(true), kDbBoolean), 1);
  EXPECT_EQ(From(1250.0, kDbNumber).dblVal, 12.5);
  EXPECT_EQ(From(1234.0, kDbCurrency).cyVal.int64, 123400);
  EXPECT_EQ(From(std::int16_t{2}, kDbBoolean).boolVal, -1);
  EXPECT_EQ(From(std::uint16_t{65535}, kDbUInt16).vt, VT_UI2);
  EXPECT_EQ(allocations.count(), 0u);
}

TEST(TypedValue, DatesAreDayNumbersAndSeconds) {
  EXPECT_EQ(From(2451544, kDbDate).date, 36526.0);
  EXPECT_EQ(From(-1, kDbDate).vt, VT_DATE);
  // 4 October 1582, the day before the reform, keeps its year, month and day.
  EXPECT_EQ(From(2299159, kDbDate).date, -115869.0);
  EXPECT_EQ(To<CKDay>(Variant::Date(-115869), kDbDate), 2299159);
  EXPECT_EQ(From(CKDateToDay(100, 1, 1), kDbDate).date, -657434.0);
  EXPECT_EQ(From(CKDateToDay(99, 12, 31), kDbDate).date, 0.0);  // before the first OLE date
  EXPECT_EQ(From(CKDateTime{2415017, 21600}, kDbDateTime).date, -1.25);
  EXPECT_EQ(From(43200, kDbTime).date, 0.5);
  EXPECT_EQ(To<CKDateTime>(Variant::Date(-1.25), kDbDateTime), (CKDateTime{2415017, 21600}));
  EXPECT_EQ(To<CKDateTime>(Variant::Date(36526.9999999999), kDbDateTime), (CKDateTime{2451545, 0}));
  EXPECT_EQ(To<CKSeconds>(Variant::Decimal({.Hi32 = 5, .Lo64 = 60ull << 32}), kDbTime), 60);
  // A text gives the day of the OLE date that it names.
  EXPECT_EQ(To<CKDay>(Variant::Text(u"1582/10/04 06:00:00"), kDbDate), 2299159);
  EXPECT_EQ(To<CKDateTime>(Variant::Text(u"1582/10/04 06:00:00"), kDbDateTime),
            (CKDateTime{2299159, 21600}));
  EXPECT_EQ(To<CKDay>(Variant::Text(u"2000/01/01"), kDbDate), 2451544);

  const CKDay negative = -2;
  Variant variant;
  EXPECT_EQ(ValueToVariant(&negative, kDbDate, variant), kFailure);
}

TEST(TypedValue, TextIsCutAndTheRestIsZeroed) {
  using Four = std::array<char16_t, 4>;
  EXPECT_EQ(To<Four>(Variant::Text(u"0123456789"), kDbString), (Four{u'0', u'1', u'2', 0}));
  const auto date = To<std::array<char16_t, 30>>(Variant::Date(36526.5), kDbString);
  EXPECT_EQ(std::u16string(date.data()), u"2000/01/01 12:00:00.00");

  std::int64_t wide = -1;
  Variant variant = Variant::Int16(-1);
  bool isNull = true;
  EXPECT_EQ(VariantToValue(variant, &wide, kDbInt16, sizeof wide, isNull), kOk);
  EXPECT_EQ(wide, 0xFFFF);
}

TEST(TypedValue, ANullOrAFailureLeavesTheBufferAlone) {
  struct {
    Variant source;
    DbValueType type;
    std::size_t size;
    Status expected;
  } cases[] = {
      {Variant::Null(), kDbNumber, 8, kOk},
      {Variant::Text(u"abc"), kDbNumber, 8, kFailure},
      {Variant::Int32(300), kDbUInt8, 1, kFailure},
      {Variant::Double(1), kDbNumber, 7, kFailure},
      {Variant::Text(u"a"), kDbString, 1, kFailure},
      {Variant::Date(NAN), kDbDate, 4, kFailure},
      {Variant::Date(-657435), kDbDateTime, 8, kFailure},
      {Variant::Date(2958466), kDbString, 8, kFailure},
  };
  for (auto& row : cases) {
    std::int64_t buffer = 42;
    bool isNull = false;
    EXPECT_EQ(VariantToValue(row.source, &buffer, row.type, row.size, isNull), row.expected);
    EXPECT_TRUE(isNull);
    EXPECT_EQ(buffer, 42);
  }
}

TEST(QualifiedName, ADotGoesBeforeAColon) {
  EXPECT_TRUE(SplitQualifiedName(u"a:b.c.d")->table == u"a:b");
  EXPECT_TRUE(SplitQualifiedName(u"a:b")->field == u"b");
  EXPECT_FALSE(SplitQualifiedName(u"ab"));
}

}  // namespace
}  // namespace tsdb
