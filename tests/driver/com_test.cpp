/*
 * Checks the COM side of the driver in three groups: reading and making variants, passing errors
 * and change notifications, and removing registry entries. The variant tests go in both
 * directions, so a day and second pair can be compared with the platform's fractional date. The
 * registration tests first create keys by hand and then look at what an unregistering call leaves
 * behind, so the order of their steps is part of what they test.
 */
#include <gtest/gtest.h>

#include "driver/com/com_services.h"
#include "driver/com/registration.h"
#include "driver/com/variant_arguments.h"
#include "driver/values/global_block.h"
#include "platform/com/com_object.h"
#include "platform/com/error_info.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

// The registry test below spells this id as text, so the two must change together. The bytes 0x83
// and 1 form the fourth group, 8301, and the other six the last one.
constexpr GUID kId = {0x7A3B00FE, 0x1111, 0x4222, {0x83, 1, 2, 3, 4, 5, 6, 7}};

TEST(VariantArguments, AreTestedAndReadThroughReferences) {
  using enum ArgumentKind;
  SHORT number = -7;
  // A variant with VT_BYREF points at number and does not own it, so number has to outlive the
  // reads below.
  Variant reference;
  reference.piVal = &number;
  reference.vt = VT_BYREF | VT_I2;
  EXPECT_TRUE(IsArgumentOfKind(reference, kInteger, false));
  EXPECT_FALSE(IsArgumentOfKind(reference, kIntegerArray, true));
  EXPECT_FALSE(IsArgumentOfKind(Variant::Double(1), kInteger, true));
  EXPECT_TRUE(IsArgumentOfKind(Variant::AdoptArray(VT_VARIANT, nullptr), kStringArray, false));
  // The last argument says whether an empty variant may stand for the kind. It does not loosen the
  // test for a variant that has a value: the double above is refused even with true.
  EXPECT_TRUE(IsArgumentOfKind(Variant(), kDate, true));
  EXPECT_FALSE(IsArgumentOfKind(Variant(), kDate, false));

  EXPECT_EQ(IntegerArgument(reference), -7);
  // The value is cut to its low 16 bits: 0x10002 becomes 2, with no error for the lost part.
  EXPECT_EQ(ShortArgument(Variant::Int32(0x10002)), 2);
  EXPECT_TRUE(StringArgument(Variant::Text(u"x")) == u"x" && StringArgument(reference).empty());
}

TEST(VariantArguments, DatesBecomeDayNumbersAndBack) {
  EXPECT_EQ(DateTimeArgument(Variant::Text(u"1/1/2000 6:00")), (CKDateTime{2451544, 21600}));
  // Half a day without a date gives day 0 and 43200 seconds, while text that is no date gives -1
  // for both parts.
  EXPECT_EQ(DateTimeArgument(Variant::Date(0.5)), (CKDateTime{0, 43200}));
  EXPECT_EQ(DateTimeArgument(Variant::Text(u"soon")), (CKDateTime{-1, -1}));
  // Day 2451544 is 36526 in the platform's count, and 21600 of 86400 seconds is the .25.
  EXPECT_EQ(DateTimeToVariant(2451544, 21600).date, 36526.25);
  // The year 99 stands for 1999, so the result is the day before 36526, which is 1 January 2000.
  EXPECT_EQ(DayToVariant(CKDateToDay(99, 12, 31)).date, 36525);
  EXPECT_EQ(SecondsToVariant(43200).date, 0.5);
  EXPECT_EQ(DayToVariant(-1).vt, VT_EMPTY);
  EXPECT_EQ(DayToVariant(kLastDay + 1).vt, VT_EMPTY);

  // Before the epoch a date keeps its year, month and day; 14 October 1582, which the reform
  // skipped, reads as 24 October.
  EXPECT_EQ(DateTimeArgument(Variant::Date(-115869.25)), (CKDateTime{2299159, 21600}));
  EXPECT_EQ(DateTimeArgument(Variant::Date(-115858)), (CKDateTime{2299160, 0}));
  EXPECT_EQ(DateTimeArgument(Variant::Date(-115859)), (CKDateTime{2299169, 0}));
  EXPECT_EQ(DateTimeArgument(Variant::Text(u"10/4/1582 6:00")), (CKDateTime{2299159, 21600}));
  // The second before midnight of 28 February 1500 rounds up to 1 March, as the platform reads it.
  EXPECT_EQ(DateTimeArgument(Variant::Date(-146037.99999999)), (CKDateTime{2268992, 0}));
  // In a negative platform date the fraction still counts forward from midnight, so -115869.25 is
  // 6:00 on day -115869 and not 18:00 on the day before. Across the reform the platform's count
  // moves by 11, from -115869 to -115858, while the day number moves by 1, from 2299159 to
  // 2299160.
  EXPECT_EQ(DateTimeToVariant(2299159, 21600).date, -115869.25);
  EXPECT_EQ(DayToVariant(2299160).date, -115858);
}

TEST(ComServices, AnErrorReachesTheThreadAndABlockGivesUpItsText) {
  // The block holds two 16-bit characters and no terminator, so the length of the text has to come
  // from the block.
  const std::uint8_t bytes[] = {'N', 0, 'o', 0};
  // The code 3 is added to 0x80040200, where codes defined by an interface begin.
  EXPECT_EQ(SetComErrorInfo(kId, 3, GlobalTextToString(NewGlobalBlock(bytes))),
            MakeHResult(0x80040203));
  ComPtr<IErrorInfo> info;
  ASSERT_EQ(GetErrorInfo(0, info.Receive()), S_OK);
  Bstr description;
  info->GetDescription(description.Receive());
  EXPECT_TRUE(description.view() == u"No");
}

// One object plays both the container and its connection point, so finding the point leads back to
// the same object.
struct Notifier : ComObject<IConnectionPointContainer, IConnectionPoint> {
  HRESULT WINAPI EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT WINAPI GetConnectionInterface(IID*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetConnectionPointContainer(IConnectionPointContainer**) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI FindConnectionPoint(const IID& iid, IConnectionPoint** point) override {
    // The caller releases the point it receives, so the pointer must go out with a reference of
    // its own. Asking for another interface fails, which shows if the wrong sink type is looked
    // up.
    return iid == IID_IPropertyNotifySink ? ComPtr(this).CopyTo(point) : E_FAIL;
  }
  HRESULT WINAPI Advise(IUnknown*, DWORD* cookie) override {
    *cookie = 9;
    return S_OK;
  }
  // Accepting the cookie 9 alone proves that the value from Advise was handed back and carried to
  // Unadvise.
  HRESULT WINAPI Unadvise(DWORD cookie) override { return cookie == 9 ? S_OK : E_INVALIDARG; }
};

TEST(ComServices, ASinkIsAdvisedThroughThePointForPropertyChanges) {
  const ComPtr<IConnectionPoint> object = MakeComObject<Notifier>();
  const auto plain = MakeComObject<ComObject<IUnknown>>();
  DWORD cookie = 0;
  EXPECT_EQ(AdviseNotifySink(*plain, *plain, cookie), E_NOINTERFACE);
  EXPECT_EQ(AdviseNotifySink(*object, *plain, cookie), S_OK);
  EXPECT_EQ(UnadviseNotifySink(*object, cookie), S_OK);
}

TEST(Registration, AClassWithA16BitServerKeepsItsKeyAndNames) {
  const ScopedSystemRoot root;
  const KStringW key = u"CLSID\\{7A3B00FE-1111-4222-8301-020304050607}";
  const KStringW library = u"TypeLib\\{7A3B00FE-1111-4222-8301-020304050607}";
  const auto exists = [](const KStringW& path) {
    return static_cast<bool>(RegistryKey::OpenForReading(HKEY_CLASSES_ROOT, path.c_str()));
  };
  for (const KStringW& path :
       {key + u"\\InprocServer", key + u"\\InprocServer32\\a/b%", KStringW(u"Shop.Till\\CLSID"),
        KStringW(u"Shop.Till.1"), library + u"\\1.0"}) {
    const RegistryKey made = RegistryKey::Create(HKEY_CLASSES_ROOT, path.c_str());
    // The size is in bytes: one 16-bit character and its terminator make 4.
    ASSERT_EQ(RegSetValueExW(made.get(), u"v", 0, REG_SZ, u"x", 4), ERROR_SUCCESS);
  }

  // As long as the InprocServer key exists, the class key and its names stay and the
  // InprocServer32 tree goes, including a subkey with a slash and a percent sign in its name.
  EXPECT_TRUE(UnregisterProgId(u"Shop", u"Till", u"1", kId));
  EXPECT_TRUE(!exists(key + u"\\InprocServer32") && exists(key) && exists(u"Shop.Till"));

  EXPECT_TRUE(DeleteRegistryTree(HKEY_CLASSES_ROOT, key + u"\\InprocServer"));
  // With InprocServer gone, the same call now removes the class key and both names as well.
  EXPECT_TRUE(UnregisterProgId(u"Shop", u"Till", u"1", kId));
  EXPECT_FALSE(exists(key) || exists(u"Shop.Till") || exists(u"Shop.Till.1"));
  EXPECT_TRUE(UnregisterTypeLib(kId));
  EXPECT_FALSE(UnregisterTypeLib(kId));
}

TEST(Registration, TheNamesOfAClassThatIsGoneAreStillRemoved) {
  const ScopedSystemRoot root;
  for (const char16_t* name : {u"Shop.Till", u"Shop.Till.1"}) {
    const RegistryKey made = RegistryKey::Create(HKEY_CLASSES_ROOT, name);
    ASSERT_EQ(RegSetValueExW(made.get(), u"v", 0, REG_SZ, u"x", 4), ERROR_SUCCESS);
  }
  EXPECT_TRUE(UnregisterProgId(u"Shop", u"Till", u"1", kId));
  // The first call found names to remove although there was no class key; the second finds nothing
  // and says so.
  EXPECT_FALSE(UnregisterProgId(u"Shop", u"Till", u"1", kId));
}

}  // namespace
}  // namespace tsdb
