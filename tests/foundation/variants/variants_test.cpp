#include <gtest/gtest.h>

#include <cmath>

#include "foundation/variants/currency.h"
#include "foundation/variants/safe_arrays.h"
#include "foundation/variants/variant_compare.h"
#include "foundation/variants/variant_values.h"
#include "platform/com/com_object.h"

namespace tsdb {
namespace {

template <typename T>
SAFEARRAY* ArrayOf(VARTYPE type, std::initializer_list<T> values) {
  SAFEARRAY* array = SafeArrayCreateVector(type, 5, static_cast<ULONG>(values.size()));
  std::copy(values.begin(), values.end(), SafeArrayElements<T>(array).begin());
  return array;
}

VARIANT ReferenceTo(VARIANT* target) {
  VARIANT reference{};
  reference.vt = VT_VARIANT;
  reference.pvarVal = target;
  return reference;
}

TEST(VariantDates, ReadAsTextToTheHundredth) {
  const std::pair<DATE, std::u16string_view> cases[] = {
      {36526.5, u"2000/01/01 12:00:00.00"},
      {36526 + 1.239 / 86400, u"2000/01/01 00:00:01.23"},
      {36526 + 1.9996 / 86400, u"2000/01/01 00:00:02.00"},
      {36526.9999999999, u"2000/01/02 00:00:00.00"},
      {-1.25, u"1899/12/29 06:00:00.00"},
      {-1.9999999999, u"1899/12/30 00:00:00.00"},
      // Before the epoch the year, month and day that the platform names; of the days that the
      // reform skipped, 14 October reads as 24 October.
      {-115858.5, u"1582/10/15 12:00:00.00"},
      {-115859, u"1582/10/24 00:00:00.00"},
      {-115869, u"1582/10/04 00:00:00.00"},
      {-657434, u"0100/01/01 00:00:00.00"},
      {2958465.5, u"9999/12/31 12:00:00.00"},
      {2958466, u""},
      {-1e300, u""},
      {NAN, u""},
  };
  for (const auto& [date, text] : cases) EXPECT_EQ(CKVariantDateToText(date), text) << date;
}

TEST(VariantValues, FollowReferencesAndRaiseFailedConversions) {
  Variant text = Variant::Text(u"12");
  VARIANT reference = ReferenceTo(&text);
  EXPECT_TRUE(CKVariantIsBstr(reference));
  EXPECT_EQ(CKVariantToLong(reference), 12);
  EXPECT_EQ(CKVariantToString(reference), u"12");
  EXPECT_EQ(CKVariantToString(Variant::Int32(12)), u"");
  EXPECT_THROW(CKVariantToULong(Variant::Double(-1)), ComError);

  EXPECT_EQ(CKVariantToDouble(ReferenceTo(nullptr)), 0);
  reference.pvarVal = &reference;
  EXPECT_FALSE(CKVariantToBool(reference));
}

TEST(VariantValues, HoldAnObjectByItsIdentity) {
  struct Object : DispatchObject<IDispatch> {};
  Variant value;
  CKVariantSetUnknown(value, MakeComObject<Object>().get());
  CKVariantSetUnknown(value, value.punkVal);

  EXPECT_TRUE(CKVariantSupportsInterface(value, IDispatch::kIid));
  EXPECT_FALSE(CKVariantSupportsInterface(value, IClassFactory::kIid));
  EXPECT_TRUE(CKSameComObject(CKVariantInterface(value), QueryAs<IDispatch>(value.punkVal).get()));
  EXPECT_FALSE(CKSameComObject(value.punkVal, MakeComObject<Object>().get()));
  EXPECT_FALSE(CKSameComObject(value.punkVal, nullptr));
}

TEST(VariantValues, CurrencyRoundsToWholeNumbers) {
  EXPECT_EQ(CKCurrencyToWord({25000}), 2);
  EXPECT_EQ(CKCurrencyToWord({-20000}), 0);
  EXPECT_EQ(CKCurrencyDiv20ToInt({2400000}), 12);
  EXPECT_EQ(CKIntToCurrencyDiv20(210).int64, 105000);
}

TEST(VariantCompare, NormalisesBeforeComparing) {
  Variant large = Variant::Int32(-1);
  large.vt = VT_UI4;
  struct {
    Variant left;
    Variant right;
    bool caseSensitive;
    HRESULT expected;
  } cases[] = {
      {large, Variant::Int32(1), true, VARCMP_GT},
      {Variant::Double(0.1 + 0.2), Variant::Double(0.3), true, VARCMP_EQ},
      {Variant::Date(-1.25), Variant::Date(-1.5), true, VARCMP_LT},
      {Variant::Date(-1.5), Variant::Date(-2.25), true, VARCMP_GT},
      {Variant::Date(-0.5), Variant::Date(0.25), true, VARCMP_GT},
      {Variant::Date(-0.5), Variant::Date(0.5), true, VARCMP_EQ},
      {Variant::Text(u"a"), Variant::Text(u"A"), false, VARCMP_EQ},
      {Variant::Text(u"a"), Variant::Text(u"A"), true, VARCMP_LT},
      {Variant::Null(), Variant::Int32(1), true, VARCMP_NULL},
  };
  for (auto& row : cases) {
    EXPECT_EQ(CKVariantCompare(row.left, row.right, row.caseSensitive), row.expected)
        << &row - cases;
  }
  EXPECT_EQ(cases[0].left.vt, VT_DECIMAL);
}

TEST(SafeArrays, AreWalkedOnlyAsWhatTheyAre) {
  const SafeArrayPtr array(ArrayOf<SHORT>(VT_I2, {1, -2, 4}));
  const CKElementCallback sumToNegative = [](VARIANT& element, void* sum) {
    *static_cast<int*>(sum) += CKVariantToLong(element);
    return element.iVal < 0 ? E_ABORT : S_OK;
  };
  int sum = 0;
  EXPECT_EQ(CKSafeArrayForEach(array.get(), VT_I2, sumToNegative, &sum, false), S_OK);
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(CKSafeArrayForEach(array.get(), VT_I2, sumToNegative, &sum, true), E_ABORT);
  EXPECT_EQ(CKSafeArrayForEach(array.get(), VT_R8, sumToNegative, &sum, true), E_UNEXPECTED);
  EXPECT_EQ(CKSafeArrayForEach(nullptr, VT_I2, sumToNegative, &sum, true), E_POINTER);
  EXPECT_EQ(sum, 2);
  EXPECT_EQ(array->cLocks, 0u);

  const SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
  EXPECT_EQ(CKSafeArrayCount(SafeArrayPtr(SafeArrayCreate(VT_I2, 2, bounds)).get()), -1);
}

TEST(SafeArrays, AListOfTextsBecomesAnArrayOfVariants) {
  const KStringW texts[] = {u"a", u"b"};
  SafeArrayPtr array;
  EXPECT_EQ(CKStringListToSafeArray({}, array), E_INVALIDARG);
  ASSERT_EQ(CKStringListToSafeArray(texts, array), S_OK);

  SAFEARRAY* converted = array.release();
  EXPECT_EQ(CKSafeArrayToVariantArray(converted, VT_I2), E_UNEXPECTED);
  EXPECT_EQ(CKSafeArrayToVariantArray(converted, VT_BSTR), S_OK);
  EXPECT_EQ(CKVariantToString(SafeArrayElements<VARIANT>(converted)[1]), u"b");

  const SafeArrayPtr nested(ArrayOf<VARIANT>(
      VT_VARIANT, {Variant::Null().Detach(), Variant::AdoptArray(VT_VARIANT, converted).Detach()}));
  EXPECT_EQ(CKSafeArrayElementType(nested.get(), VT_VARIANT), VT_BSTR);
}

TEST(SafeArrays, KeepTheirObjectsAlive) {
  struct Object : DispatchObject<IDispatch> {};
  SafeArrayPtr array;
  {
    const auto object = MakeComObject<Object>();
    IUnknown* const objects[] = {nullptr, object.get()};
    ASSERT_EQ(CKUnknownListToSafeArray(objects, array), S_OK);
  }
  CKSafeArrayWalker walker(array.get(), VT_UNKNOWN);
  EXPECT_EQ(CKVariantInterface(walker.Current()), nullptr);
  EXPECT_EQ(walker.Next(), S_OK);
  EXPECT_TRUE(CKVariantSupportsInterface(walker.Current(), IDispatch::kIid));
  EXPECT_EQ(walker.Next(), E_INVALIDARG);
}

TEST(SafeArrays, OneThatHoldsItselfHasNoElementType) {
  const SafeArrayPtr array(SafeArrayCreateVector(VT_VARIANT, 0, 1));
  SAFEARRAY* self = array.get();
  VARIANT reference{};
  reference.vt = VT_ARRAY | VT_BYREF | VT_VARIANT;
  reference.pparray = &self;
  SafeArrayElements<VARIANT>(array.get())[0] = reference;
  EXPECT_EQ(CKSafeArrayElementType(self, VT_VARIANT), VT_VARIANT);
}

TEST(SafeArrays, BytesAreCopiedOrSpelledOut) {
  Variant value = Variant::AdoptArray(VT_UI1, ArrayOf<BYTE>(VT_UI1, {0x0A, 0xFF}));
  std::vector<std::uint8_t> bytes;
  EXPECT_EQ(CKSafeArrayToBytes(CKVariantArray(value), bytes), S_OK);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x0A, 0xFF}));
  EXPECT_EQ(CKVariantBytesToHex(value), S_OK);
  EXPECT_EQ(CKVariantToString(value), u"0aff");
  EXPECT_EQ(CKVariantBytesToHex(value), E_INVALIDARG);
}

}  // namespace
}  // namespace tsdb
