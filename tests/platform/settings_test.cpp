// Profile files, the registry, and the application object over both.

#include <gtest/gtest.h>

#include "platform/classlib/application.h"
#include "platform/system/profile.h"
#include "platform/system/registry.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

// Quotes are removed but keep the spaces inside them, while bare values are trimmed. A number is
// read up to the first unit that doesn't fit, so "-12 apples" gives -12 and "some text" gives 0. A
// missing or empty value gives the default 7. The byte 0xE9 is read in the ANSI code page as é.
TEST(Profile, ReadsTextsAndNumbers) {
  const ScopedSystemRoot root;
  const std::u16string file = root.Write(u"a.ini",
                                         "[First]\r\n  Plain = some text  \r\nQuoted=\" x \"\n"
                                         ";Hidden=1\nEmpty=\nNumber=-12 apples\nHex=0x1F\n"
                                         "[Second]\nPlain=caf\xE9");
  const struct {
    const char16_t *section, *key;
    const char* text;
    int number;
  } cases[] = {
      {u"FIRST", u"plain", "some text", 0},     {u"First", u"Quoted", " x ", 0},
      {u"First", u"Hidden", "none", 7},         {u"First", u"Empty", "", 7},
      {u"First", u"Number", "-12 apples", -12}, {u"First", u"Hex", "0x1F", 31},
      {u"Second", u"Plain", "café", 0},         {u"Second", u"Hex", "none", 7},
      {u"Third", u"Plain", "none", 7},
  };
  char16_t text[32];
  for (const auto& c : cases) {
    GetPrivateProfileStringW(c.section, c.key, u"none", text, 32, file.c_str());
    EXPECT_EQ(ToUtf8(text), c.text);
    // The call returns an unsigned number, so the cast brings back negative values.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(c.section, c.key, 7, file.c_str())), c.number);
  }
  // A capacity of 5 leaves room for four units and the terminator. The result counts only the
  // four.
  EXPECT_EQ(GetPrivateProfileStringW(u"First", u"Plain", u"", text, 5, file.c_str()), 4u);
  EXPECT_EQ(ToUtf8(text), "some");
}

TEST(Profile, WritingChangesOnlyItsOwnLine) {
  const ScopedSystemRoot root;
  const std::u16string file = root.Write(u"a.ini", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nx=3");
  // Section and key are found in any case, and the file keeps its own spelling of both.
  EXPECT_TRUE(WritePrivateProfileStringW(u"a", u"x", u"one", file.c_str()));
  // A null value removes the whole line.
  EXPECT_TRUE(WritePrivateProfileStringW(u"A", u"y", nullptr, file.c_str()));
  // A new key goes at the end of its section, before "[B]", and not at the end of the file.
  EXPECT_TRUE(WritePrivateProfileStringW(u"A", u"z", u"4", file.c_str()));
  // The last line had no line ending, so one must be added before the new section, or the header
  // would run on behind "x=3".
  EXPECT_TRUE(WritePrivateProfileStringW(u"C", u"x", u"5", file.c_str()));
  EXPECT_EQ(root.Read(u"a.ini"), "[A]\r\nx=one\r\nz=4\r\n[B]\r\nx=3\r\n[C]\r\nx=5\r\n");
}

TEST(Registry, KeepsTypedValuesUnderKeysOfAnyCase) {
  const ScopedSystemRoot root;
  // Only the backslash separates keys. The slash and the two dots are ordinary characters of key
  // names and must not be taken for parts of a file path.
  constexpr char16_t kPath[] = u"Software\\Maker/9.0\\..";
  EXPECT_FALSE(RegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, kPath));
  // The size is in bytes and includes the terminator: four units of two bytes. The temporary key
  // stays open until the call returns.
  ASSERT_EQ(RegSetValueExW(RegistryKey::Create(HKEY_LOCAL_MACHINE, kPath).get(), u"Folder", 0,
                           REG_SZ, u"abc", 8),
            ERROR_SUCCESS);
  EXPECT_FALSE(RegistryKey::OpenForReading(HKEY_CURRENT_USER, kPath));

  const RegistryKey key =
      RegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, u"SOFTWARE\\maker/9.0\\..");
  ASSERT_TRUE(key);
  char16_t text[4];
  DWORD type = 0;
  DWORD size = 6;
  // Six bytes are too few, so the call fails but puts the needed 8 into `size`, which the next
  // call then uses as its capacity.
  EXPECT_EQ(RegQueryValueExW(key.get(), u"FOLDER", nullptr, &type, text, &size), ERROR_MORE_DATA);
  ASSERT_EQ(size, 8u);
  ASSERT_EQ(RegQueryValueExW(key.get(), u"FOLDER", nullptr, &type, text, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(ToUtf8(text), "abc");
  EXPECT_EQ(RegQueryValueExW(key.get(), u"Other", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  // The key was opened for reading, so it can't be written through.
  EXPECT_EQ(RegSetValueExW(key.get(), u"Other", 0, REG_SZ, u"", 2), ERROR_ACCESS_DENIED);
  // If the two dots had led upwards, the value would now be found here.
  EXPECT_EQ(RegQueryValueExW(RegistryKey::OpenForReading(HKEY_LOCAL_MACHINE, u"Software").get(),
                             u"Folder", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
}

TEST(Application, KeepsItsProfileInAFileOrInTheRegistry) {
  const ScopedSystemRoot root;
  CWinApp application;
  EXPECT_EQ(CWinApp::Current(), &application);
  // Each round starts from defaults and then stores its own values. The second sees defaults again
  // because its store is separate from the first one.
  for (const char16_t* registryKey : {u"", u"Maker"}) {
    application.SetRegistryKey(registryKey);
    EXPECT_EQ(application.GetProfileInt(u"View", u"Grid", 120), 120);
    EXPECT_EQ(application.GetProfileString(u"View", u"Name", u"none"), u"none");
    EXPECT_TRUE(application.WriteProfileInt(u"View", u"Grid", -15));
    EXPECT_TRUE(application.WriteProfileString(u"View", u"Name", u"é"));
    EXPECT_EQ(application.GetProfileInt(u"View", u"Grid", 120), -15);
    EXPECT_EQ(application.GetProfileString(u"View", u"Name", u"none"), u"é");
  }
  // The file is named after the program and is given without a folder, so this lookup has to find
  // the same place that the application used.
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(u"View", u"Grid", 0, u"platform_tests.ini")),
            -15);
  EXPECT_TRUE(
      RegistryKey::OpenForReading(HKEY_CURRENT_USER, u"Software\\Maker\\platform_tests\\View"));
}

}  // namespace
}  // namespace tsdb
