/*
 * A parameter description takes a value as text, as stored bytes or as a formula value, and the
 * tests read it back through FormatParamValue or convert it again. They cover which inputs each
 * SQL type refuses, how null is told apart from text, and what survives the trip through the
 * record forms used for drivers.
 */
#include "dictionary/parameters/param_description.h"

#include <gtest/gtest.h>

#include "dictionary/parameters/driver_param_records.h"
#include "dictionary/parameters/stored_value.h"
#include "foundation/bytes/byte_writer.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

using enum SqlType;

// The "(none)" stands for a missing result and keeps it distinct from an empty text, which is a
// valid value for kLongVarChar.
std::string Shown(const ParamDescription& description) {
  return ToUtf8(FormatParamValue(description).value_or(u"(none)"));
}

// Two routes must agree: ParseText on a fresh description and SetValueFromText on one that already
// holds a value. One value afterwards proves that the old one was replaced, and none after a
// refusal proves that it was not kept.
TEST(ParamDescription, ParsesAndFormatsEachTypeWhetherCheckedOrSet) {
  const std::u16string tooLong(255, u'x');
  // For kDecimal 5, 2 the limits are enforced: 123.456 has too many decimals and 123456 too many
  // digits. kNumeric with the same limits accepts 123456.789. Dates are checked for form only, so
  // February 30 passes while slashes do not. Numbers may be rounded for display: 123.45 as kDouble
  // shows three significant digits, 123, and 0.126 as kReal shows 0.13.
  const struct {
    ParamType type;
    std::u16string_view text;
    const char* shown;  // null for a refusal
  } cases[] = {
      {{kDecimal, 5, 2}, u"123.45", "123.45"},
      {{kDecimal, 5, 2}, u"-.5", "-.5"},
      {{kDecimal, 5, 2}, u"123.456", nullptr},
      {{kDecimal, 5, 2}, u"123456", nullptr},
      {{kNumeric, 5, 2}, u"123456.789", "123456.789"},
      {{kNumeric, 5, 2}, u"1.2.3", nullptr},
      {{kVarChar}, u"", nullptr},
      {{kVarChar}, tooLong, nullptr},
      {{kLongVarChar}, u"", ""},
      {{kInteger}, u"-70000", "-70000"},
      {{kSmallInt}, u"12x", "12"},
      {{kBit}, u"1", "1"},
      {{kDouble}, u"1.2345e2", "123"},
      {{kDouble}, u"12345678", "1.23E+07"},
      {{kDouble}, u"1e999", nullptr},
      {{kReal}, u"0.126", "0.13"},
      {{kDate}, u"2024-02-30", "2024-02-30"},
      {{kDate}, u"2024/02/20", nullptr},
      {{kTime}, u"7:05:09", nullptr},
      {{kTimestamp}, u"2024-02-03 07:05:09.040", "2024-02-03 07:05:09.040"},
      {{kBinary}, u"00", nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(ToUtf8(each.text));
    ParamDescription checked(each.type);
    ParamDescription set(each.type);
    set.AddValue({StoreText(u"earlier")});
    ASSERT_EQ(checked.ParseText(each.text), each.shown != nullptr);
    ASSERT_EQ(set.SetValueFromText(each.text), each.shown != nullptr);
    for (const ParamDescription* description : {&checked, &set}) {
      EXPECT_EQ(description->GetValues().size(), each.shown ? 1u : 0u);
      if (each.shown) {
        EXPECT_EQ(Shown(*description), each.shown);
      }
    }
  }
}

TEST(ParamDescription, OnlyANullableParameterTakesTheNullText) {
  ParamDescription nullable({kDate}, u"When", kDbDate, true);
  // The null text is recognised in any case here and shown in its fixed spelling.
  EXPECT_TRUE(nullable.SetValueFromText(u"tsxnull"));
  EXPECT_EQ(Shown(nullable), "TSXNull");

  ParamDescription required({kVarChar});
  // Without the nullable flag the same word is an ordinary text. SetNull(false) then shows it
  // unchanged, which proves that it was stored as the value.
  EXPECT_TRUE(required.SetValueFromText(u"tsxnull"));
  required.SetNull(false);
  EXPECT_EQ(Shown(required), "tsxnull");
  // SetNull does not consult the nullable flag, so even this parameter can be made null.
  required.SetNull(true);
  EXPECT_EQ(Shown(required), "TSXNull");
}

TEST(ParamDescription, AValueTooShortForItsTypeIsNoValue) {
  ParamDescription description({kTimestamp});
  EXPECT_FALSE(description.SetValueFromText(u"now"));
  // With no usable value the formatter returns the pattern of the type instead of nothing.
  EXPECT_EQ(Shown(description), "yyyy-mm-dd hh:mm:ss.fff");
  // The stored bytes of "now" are fewer than a timestamp needs, so the conversion reports no value
  // rather than reading past them.
  EXPECT_FALSE(ParamValueToFormulaValue(kTimestamp, StoreText(u"now")));
  EXPECT_TRUE(description.IsEqual(description));
}

// Formula numbers are held as hundredths: 1250 is shown as 12.50, and the byte 0xFB, which is -5
// as a plain integer, comes back as -500. Converting to kInteger drops the fraction, so 790
// becomes 7 and returns as 700. Refused are a number too large for the type, a number given for a
// date, and two bytes given for a 32-bit integer.
TEST(ParamDescription, ConvertsFormulaValuesBothWays) {
  // A date-time is a day number followed by the seconds of the day; 3661 is 3600 + 60 + 1, hence
  // 01:01:01.
  const ParamBytes moment = ByteWriter().I32(2451544).I32(3661).Take();
  const struct {
    ParamType type;
    DbValueType valueType;
    ParamBytes value;
    const char* shown;  // null for a refusal
    ParamBytes back;
  } cases[] = {
      {{kDecimal, 7, 2},
       kDbNumber,
       ByteWriter().F64(1250).Take(),
       "12.50",
       ByteWriter().F64(1250).Take()},
      {{kDouble}, kDbInt8, {0xFB}, "-5", ByteWriter().F64(-500).Take()},
      {{kInteger}, kDbCurrency, ByteWriter().F64(790).Take(), "7", ByteWriter().F64(700).Take()},
      {{kTimestamp}, kDbDateTime, moment, "2000-01-01 01:01:01.000", moment},
      {{kInteger}, kDbNumber, ByteWriter().F64(1e30).Take(), nullptr},
      {{kDate}, kDbNumber, ByteWriter().F64(100).Take(), nullptr},
      {{kDouble}, kDbInt32, {1, 2}, nullptr},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    ParamDescription description(each.type);
    ASSERT_EQ(description.SetValuesFromHost(each.valueType, {{each.value}}), each.shown != nullptr);
    // A refused case has no first value to convert back, so it must stop here.
    if (!each.shown) continue;
    EXPECT_EQ(Shown(description), each.shown);
    EXPECT_EQ(ParamValueToFormulaValue(each.type.sqlType, description.GetValues()[0].first),
              each.back);
  }
}

TEST(ParamRecords, CarryAsManyValuesAsTheirFormHasRoomFor) {
  ParamDescription one({kInteger}, u"One", kDbNumber);
  ASSERT_TRUE(one.ParseText(u"7"));
  ParamDescription two = one;
  // The second value is a pair of bounds, which needs more room than the single value in the first
  // parameter.
  two.AddValue({{1, 0, 0, 0}, {9, 0, 0, 0}, true});
  ParamDescriptionList list;
  list.Append(one);
  list.Append(two);

  auto full =
      ParamDescriptionList::From(ParamRecordArray<DriverParamInfoRecord>::FromList(list).records);
  EXPECT_TRUE(full->IsEqual(list));

  ParamDescriptionList shortened =
      ParamDescriptionList::From(ShortParamRecordArray::FromList(list).records);
  EXPECT_TRUE(shortened.At(0)->IsEqual(one));
  // The short form cannot hold both values, so the parameter comes back as null instead of keeping
  // only its first value.
  EXPECT_TRUE(shortened.At(1)->IsNull());
  EXPECT_FALSE(shortened.IsEqual(list));

  DriverParamRecordArray tagged = DriverParamRecordArray::FromList(list);
  EXPECT_TRUE(ParamDescriptionList::From(tagged.records)->At(0)->IsEqual(one));
  // One wrong size makes the whole list fail, although the first record is still intact.
  --tagged.records[1].size;
  EXPECT_FALSE(ParamDescriptionList::From(tagged.records));
}

}  // namespace
}  // namespace tsdb
