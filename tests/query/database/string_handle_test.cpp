/*
 * Checks text handles, a registry lookup and the copying of texts to global memory. A handle is
 * either null or holds a text, and its tests turn on that difference, on the length limit and on
 * what a failed call leaves in the handle.
 */
#include "query/database/string_handle.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/system/memory.h"
#include "platform/system/registry.h"
#include "query/database/global_text.h"
#include "query/database/registry_value.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

TEST(StringHandle, ComparesWithOrWithoutCaseAndOuterBlanks) {
  // Only spaces count as blanks, so a leading tab makes a difference; two texts of nothing but
  // spaces are equal once trimmed.
  const struct {
    const char16_t* a;
    const char16_t* b;
    QECase letterCase;
    QEBlanks blanks;
    bool equal;
  } cases[] = {
      {u"  word ", u"word", QECase::kMatch, QEBlanks::kIgnore, true},
      {u"  word ", u"word", QECase::kMatch, QEBlanks::kKeep, false},
      {u"\tword", u"word", QECase::kMatch, QEBlanks::kIgnore, false},
      {u"WORD", u"word", QECase::kIgnore, QEBlanks::kKeep, true},
      {u"WORD", u"word", QECase::kMatch, QEBlanks::kKeep, false},
      {u"   ", u" ", QECase::kMatch, QEBlanks::kIgnore, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QECompareStrings(c.a, c.b, c.letterCase, c.blanks), c.equal) << &c - cases;
  }
}

TEST(StringHandle, TheNullHandleIsNotTheEmptyText) {
  const QEStringHandle null;
  bool equal = true;
  // Comparing null with null fails, and clears the result that was true before.
  EXPECT_EQ(QECompareStringHandles(null, null, QECase::kIgnore, QEBlanks::kKeep, equal), 14596);
  EXPECT_FALSE(equal);
  EXPECT_FALSE(QECompareTextWithString(u"", null, QECase::kIgnore));
  std::vector<std::uint8_t> narrow;
  EXPECT_EQ(QEWideToNarrowString(null, narrow), 14596);
}

TEST(StringHandle, HoldsAtMost32765Characters) {
  QEStringHandle handle;
  EXPECT_EQ(QENewString(std::u16string(32765, u'x'), handle), kOk);
  // A refused text leaves the x's in place, here and in the narrow conversion, while QENewString
  // below ends with a null handle.
  EXPECT_EQ(QESetString(handle, std::u16string(32766, u'y')), 14594);
  EXPECT_EQ(QENarrowToWideString(std::vector<std::uint8_t>(32766, 'y'), handle), 14596);
  EXPECT_EQ(handle, std::u16string_view(std::u16string(32765, u'x')));
  EXPECT_EQ(QENewString(std::u16string(32766, u'x'), handle), 14594);
  EXPECT_FALSE(handle);
}

TEST(StringHandle, IsStoredWithTwoZerosAndReadWithoutAny) {
  std::vector<std::uint8_t> narrow;
  ASSERT_EQ(QEWideToNarrowString(KStringW(u"Zoë"), narrow), kOk);
  EXPECT_EQ(narrow, (std::vector<std::uint8_t>{'Z', 'o', 0xEB, 0, 0}));

  QEStringHandle handle;
  // Hands over the three letters without the zeros that writing added.
  ASSERT_EQ(QENarrowToWideString(ByteSpan(narrow).first(3), handle), kOk);
  EXPECT_EQ(handle, u"Zoë");
}

TEST(RegistryValue, TheUsersValueGoesBeforeTheMachines) {
  const ScopedSystemRoot root;
  const auto set = [](HKEY hive, std::uint8_t value) {
    const RegistryKey key = RegistryKey::Create(hive, u"Software\\tsdb test\\Query");
    ASSERT_EQ(RegSetValueExW(key.get(), u"Value", 0, REG_BINARY, &value, 1), ERROR_SUCCESS);
  };
  std::array<std::uint8_t, 1> value{};
  const auto get = [&](MutableByteSpan buffer) {
    // The two parts are joined as they stand, Qu and ery to Query, with no separator put between
    // them.
    return QEGetRegistryValue(u"Software\\tsdb test\\Qu", u"ery", u"Value", buffer);
  };
  EXPECT_FALSE(get(value));
  set(HKEY_LOCAL_MACHINE, 1);
  EXPECT_TRUE(get(value) && value[0] == 1);
  set(HKEY_CURRENT_USER, 2);
  EXPECT_TRUE(get(value) && value[0] == 2);
  // The value is one byte long and does not fit an empty buffer.
  EXPECT_FALSE(get({}));
}

TEST(GlobalText, IsCountedWithItsTerminator) {
  const auto text = CopyTextToGlobalMemory(u"abc");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->count, 4);
  // The view ends at the first zero, so equality shows that the terminator was copied. The caller
  // has to free the block.
  EXPECT_EQ(std::u16string_view(static_cast<char16_t*>(GlobalLock(text->block))), u"abc");
  GlobalUnlock(text->block);
  GlobalFree(text->block);
  EXPECT_FALSE(CopyTextToGlobalMemory(nullptr));
}

}  // namespace
}  // namespace tsdb
