/*
 * Checks conversion, comparison and arrays of automation variants against the platform's error and
 * result codes. Conversion and comparison run from tables of cases, where the message on a failed
 * row gives its position. Conversion results are first brought to one textual form, so that a row
 * can expect a value or a failure with the same kind of string. The array tests follow an element
 * from its index to its place in memory and check who owns it after a copy.
 */
#include "platform/automation/variant.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/automation/safe_array.h"

namespace tsdb {
namespace {

// What a conversion gave, as text or as the name of its failure.
std::string Converted(const Variant& source, VARTYPE type) {
  // The copy is converted in place, with one variant as both source and destination. The untouched
  // row is what the failure branch compares against: a refused conversion must leave the type as
  // it was.
  Variant value = source;
  const HRESULT result = VariantChangeType(&value, &value, 0, type);
  if (FAILED(result)) {
    EXPECT_EQ(value.vt, source.vt);
    return result == DISP_E_OVERFLOW       ? "overflow"
           : result == DISP_E_TYPEMISMATCH ? "mismatch"
                                           : "?";
  }
  EXPECT_EQ(value.vt, type);
  // A second conversion, to text, lets results of every type be compared as strings. A Boolean
  // true therefore appears as "-1".
  EXPECT_EQ(VariantChangeType(&value, &value, 0, VT_BSTR), S_OK);
  const std::u16string_view text = BstrView(value.bstrVal);
  return {text.begin(), text.end()};
}

// The value is units divided by ten to the power of scale, with the sign kept apart: (12345, 2) is
// 123.45 and (35, 1, DECIMAL_NEG) is -3.5.
Variant Decimal(ULONGLONG units, BYTE scale, BYTE sign = 0) {
  return Variant::Decimal({.scale = scale, .sign = sign, .Lo64 = units});
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding comes before the range
// check: 2147483647.4 still fits VT_I4, while 2147483647.5 overflows. Currency counts
// ten-thousandths, so 25000 is 2.5. Minus one overflows VT_UI2 but wraps to 4294967295 in VT_UI4.
// In a date the fraction is the time of day, so 36526.75 is 6 PM, and as an integer it rounds up
// to 36527.
TEST(VariantChangeType, ConvertsAmongNumbersDatesAndText) {
  const struct {
    Variant source;
    VARTYPE type;
    const char* expected;
  } cases[] = {
      {Variant::Double(2.5), VT_I4, "2"},
      {Variant::Double(3.5), VT_I2, "4"},
      {Variant::Double(-2.5), VT_I1, "-2"},
      {Variant::Double(255.5), VT_UI1, "overflow"},
      {Variant::Double(2147483647.4), VT_I4, "2147483647"},
      {Variant::Double(2147483647.5), VT_I4, "overflow"},
      {Variant::Double(1e300), VT_I8, "overflow"},
      {Variant::Double(1e39), VT_R4, "overflow"},
      {Variant::Double(1.0 / 3), VT_R4, "0.3333333"},
      {Variant::Double(1.0 / 3), VT_BSTR, "0.333333333333333"},
      {Variant::Double(1e20), VT_BSTR, "1E+20"},
      {Variant::Double(12.34567), VT_CY, "12.3457"},
      {Variant::Double(1e15), VT_CY, "overflow"},
      {Variant::Double(-12.625), VT_DECIMAL, "-12.625"},
      {Variant::Double(1e29), VT_DECIMAL, "overflow"},
      {Variant::Double(0.1), VT_BOOL, "-1"},
      {Variant::Double(3e6), VT_DATE, "overflow"},
      {Variant::Int32(-1), VT_UI2, "overflow"},
      {Variant::Int32(-1), VT_UI4, "4294967295"},
      {Variant::Int32(32768), VT_I2, "overflow"},
      {Variant::Int32(36526), VT_DATE, "1/1/2000"},
      {Variant::Int64(INT64_MAX), VT_DECIMAL, "9223372036854775807"},
      {Variant::Bool(true), VT_R8, "-1"},
      {Variant::Bool(true), VT_UI1, "255"},
      {Variant::Currency({123400}), VT_R8, "12.34"},
      {Variant::Currency({25000}), VT_I4, "2"},
      {Variant::Currency({-5}), VT_DECIMAL, "-0.0005"},
      {Decimal(35, 1, DECIMAL_NEG), VT_I4, "-4"},
      {Decimal(12345, 2), VT_CY, "123.45"},
      {Decimal(12345, 2), VT_R8, "123.45"},
      {Variant::Date(36526.75), VT_BSTR, "1/1/2000 6:00:00 PM"},
      {Variant::Date(0), VT_BSTR, "12:00:00 AM"},
      {Variant::Date(36526.75), VT_I4, "36527"},
      {Variant::Text(u" 1,234.5 "), VT_R8, "1234.5"},
      {Variant::Text(u"($12.50)"), VT_CY, "-12.5"},
      {Variant::Text(u"12-"), VT_I4, "-12"},
      {Variant::Text(u"2.5"), VT_I4, "2"},
      {Variant::Text(u"1.5e3"), VT_I2, "1500"},
      {Variant::Text(u"&HFF"), VT_I4, "255"},
      {Variant::Text(u"18446744073709551615"), VT_UI8, "18446744073709551615"},
      {Variant::Text(u"123456789012345678901.25"), VT_DECIMAL, "123456789012345678901.25"},
      {Variant::Text(u"70000"), VT_I2, "overflow"},
      {Variant::Text(u"1e999"), VT_R8, "overflow"},
      {Variant::Text(u"TRUE"), VT_BOOL, "-1"},
      {Variant::Text(u"2003-01-02"), VT_DATE, "1/2/2003"},
      {Variant::Text(u"abc"), VT_R8, "mismatch"},
      {Variant::Text(u"12abc"), VT_I4, "mismatch"},
      {Variant::Text(u""), VT_I4, "mismatch"},
      {Variant(), VT_I4, "0"},
      {Variant(), VT_BSTR, ""},
      {Variant::Null(), VT_I4, "mismatch"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Converted(each.source, each.type), each.expected) << "case " << &each - cases;
  }
}

// The outer variant points to a variant that itself points to the number, so conversion has to
// follow two steps. Both only borrow what they point to, which is why the number is declared first
// and outlives them.
TEST(VariantChangeType, ReadsThroughReferences) {
  double number = 7.5;
  Variant reference;
  reference.pdblVal = &number;
  reference.vt = VT_BYREF | VT_R8;
  Variant outer;
  outer.pvarVal = &reference;
  outer.vt = VT_BYREF | VT_VARIANT;

  EXPECT_EQ(Converted(reference, VT_I4), "8");
  EXPECT_EQ(Converted(outer, VT_CY), "7.5");
}

// True sorts below false because it counts as -1. Text is not read as a number here: "1" ranks
// above 2. Case decides only between otherwise equal letters, so "a" comes before "B" although its
// code unit is larger. An empty variant equals zero, but a null one gives VARCMP_NULL instead of
// an order.
TEST(VarCmp, OrdersValuesOfDifferentTypes) {
  constexpr ULONG kIgnoreCase = 1;
  const struct {
    Variant left, right;
    ULONG flags;
    HRESULT expected;
  } cases[] = {
      {Variant::Int32(2), Variant::Double(2.5), 0, VARCMP_LT},
      {Variant::Currency({25000}), Variant::Double(2.5), 0, VARCMP_EQ},
      {Decimal(3000000000, 0), Variant::Int32(5), 0, VARCMP_GT},
      {Variant::Bool(true), Variant::Bool(false), 0, VARCMP_LT},
      {Variant::Text(u"a"), Variant::Text(u"B"), 0, VARCMP_LT},
      {Variant::Text(u"a"), Variant::Text(u"A"), 0, VARCMP_LT},
      {Variant::Text(u"a"), Variant::Text(u"A"), kIgnoreCase, VARCMP_EQ},
      {Variant::Text(u"1"), Variant::Int32(2), 0, VARCMP_GT},
      {Variant(), Variant::Int32(0), 0, VARCMP_EQ},
      {Variant::Null(), Variant::Int32(0), 0, VARCMP_NULL},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(VarCmp(&each.left, &each.right, LOCALE_USER_DEFAULT, each.flags), each.expected)
        << "case " << &each - cases;
  }
}

TEST(SafeArray, ACopyOwnsItsElements) {
  using namespace std::string_view_literals;
  // The vector starts at 5 and has two elements, so 5 and 6 are valid indices and 7 is the first
  // one refused.
  Variant original = Variant::AdoptArray(VT_VARIANT, SafeArrayCreateVector(VT_VARIANT, 5, 2));
  // The view literal keeps all three characters. A view made from a plain literal would end at the
  // embedded null and the test would lose its point.
  const Variant text = Variant::Text(u"a\0b"sv);
  const LONG last = 6;
  const LONG beyond = 7;
  ASSERT_EQ(SafeArrayPutElement(original.parray, &last, &text), S_OK);
  EXPECT_EQ(SafeArrayPutElement(original.parray, &beyond, &text), DISP_E_BADINDEX);

  const Variant copy = original;
  // Clearing the original before reading the copy shows that the array and its string were
  // duplicated, not shared.
  original.Clear();

  const SafeArrayElements<VARIANT> elements(copy.parray);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].vt, VT_EMPTY);
  EXPECT_TRUE(BstrView(elements[1].bstrVal) == u"a\0b"sv);
  // The element view is still in scope and holds a lock, so destruction is refused. Being declared
  // after the copy, the view goes first and releases the lock before the copy is cleaned up.
  EXPECT_EQ(SafeArrayDestroy(copy.parray), DISP_E_ARRAYISLOCKED);
}

TEST(SafeArray, KeepsTheBoundsOfEachDimension) {
  // Each bound is a count and then a lowest index: the first dimension runs from 1 to 2, the
  // second from 10 to 12.
  const SAFEARRAYBOUND bounds[] = {{2, 1}, {3, 10}};
  const SafeArrayPtr array(SafeArrayCreate(VT_I4, 2, bounds));
  LONG bound = 0;
  EXPECT_EQ(SafeArrayGetUBound(array.get(), 1, &bound), S_OK);
  EXPECT_EQ(bound, 2);
  EXPECT_EQ(SafeArrayGetLBound(array.get(), 2, &bound), S_OK);
  EXPECT_EQ(bound, 10);
  // Dimensions are numbered from 1, so 3 is past the end of this array.
  EXPECT_EQ(SafeArrayGetLBound(array.get(), 3, &bound), DISP_E_BADINDEX);

  const LONG indices[] = {2, 11};
  const LONG value = 42;
  ASSERT_EQ(SafeArrayPutElement(array.get(), indices, &value), S_OK);
  // The first dimension varies fastest in memory: (2 - 1) + (11 - 10) * 2 = 3.
  EXPECT_EQ(static_cast<LONG*>(array->pvData)[3], 42);
}

}  // namespace
}  // namespace tsdb
