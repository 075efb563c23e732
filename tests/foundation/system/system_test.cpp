/*
 * Checks the wrappers around system services: registry texts, language marks, folders and
 * environment, the event log, starting programs, and dialog and bitmap resources. A scoped root
 * stands in for the disk and registry where a test writes to them, and a fixed clock makes the log
 * lines predictable. The dialog tests build templates byte by byte and compare whole results, so a
 * misplaced field or wrong padding shows as a difference.
 */
#include <gtest/gtest.h>

#include "foundation/bytes/byte_writer.h"
#include "foundation/files/file_system.h"
#include "foundation/system/dialog_font.h"
#include "foundation/system/event_log.h"
#include "foundation/system/folders.h"
#include "foundation/system/locale.h"
#include "foundation/system/programs.h"
#include "foundation/system/registry.h"
#include "foundation/system/resources.h"
#include "platform/system/process.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

constexpr char16_t kKey[] = u"Software\\TsdbTest\\Values";

void Store(HKEY root, const char16_t* name, std::u16string_view unterminated) {
  // The value is stored as raw bytes, two per unit, without a terminator, so the readers under
  // test have to add one themselves.
  ASSERT_EQ(RegSetValueExW(RegistryKey::Create(root, kKey).get(), name, 0, REG_BINARY,
                           unterminated.data(), static_cast<DWORD>(2 * unterminated.size())),
            ERROR_SUCCESS);
}

TEST(RegistryTexts, TheUserComesBeforeTheMachine) {
  const ScopedSystemRoot root;
  EXPECT_FALSE(CKRegKeyExists(HKEY_CURRENT_USER, kKey));
  Store(HKEY_CURRENT_USER, u"both", u"user");
  Store(HKEY_LOCAL_MACHINE, u"both", u"machine");
  Store(HKEY_LOCAL_MACHINE, u"one", u"machine");

  EXPECT_EQ(CKReadRegistryString(u"Software\\TsdbTest", u"Values", u"both").value(), u"user");
  // A leading backslash in the second part does not spoil the joined path.
  EXPECT_EQ(CKReadRegistryString(u"Software\\TsdbTest", u"\\Values", u"one").value(), u"machine");
  EXPECT_FALSE(CKReadRegistryString(kKey, nullptr, u"none"));
  // The value does exist under kKey, yet an empty first part finds nothing.
  EXPECT_FALSE(CKReadRegistryString(u"", kKey, u"one"));
}

TEST(RegistryTexts, ABufferIsAlwaysTerminated) {
  const ScopedSystemRoot root;
  Store(HKEY_LOCAL_MACHINE, u"fits", u"abc");
  Store(HKEY_LOCAL_MACHINE, u"full", u"abcd");
  // Four units hold "abc" and its terminator. "abcd" would need a fifth, so that call fails and
  // leaves an empty text rather than a cut one.
  char16_t buffer[] = {u'x', u'x', u'x', u'x'};
  EXPECT_TRUE(CKReadRegistryText(kKey, nullptr, u"fits", buffer));
  EXPECT_EQ(KStringW(buffer), u"abc");
  EXPECT_FALSE(CKReadRegistryText(kKey, nullptr, u"full", buffer));
  EXPECT_EQ(buffer[0], 0);
}

TEST(Locale, TheFirstMarkInTheTableNamesTheLanguage) {
  EXPECT_EQ(CKFindUiLanguageMark(), 0);
  CKAddUiLanguageMark(9);
  CKAddUiLanguageMark(7);
  // The mark 7 was added last but is found first: the order of the table counts, not that of
  // adding.
  EXPECT_EQ(CKFindUiLanguageMark(), 7);
  CKDeleteUiLanguageMark(7);
  EXPECT_EQ(CKFindUiLanguageMark(), 9);
  // Marks outlast the calls that add them, so the last one is removed to leave none for other
  // tests.
  CKDeleteUiLanguageMark(9);

  EXPECT_EQ(CKGetLocaleLanguageAbbreviation(0x0409).value(), u"ENU");
  EXPECT_FALSE(CKGetLocaleInfo(0xFFFF));
}

TEST(Folders, AnswersOfAnyLengthArriveWhole) {
  // 1000 units are well beyond MAX_PATH, so a fixed buffer of that size would cut the value.
  const std::u16string value(1000, u'x');
  SetEnvironmentVariableW(u"TSDB_LONG_VALUE", value.c_str());
  EXPECT_EQ(CKGetEnvironmentVariable(u"TSDB_LONG_VALUE").view(), value);
  SetEnvironmentVariableW(u"TSDB_LONG_VALUE", nullptr);

  EXPECT_TRUE(CKGetModuleDirectory().view().ends_with(u"\\bin\\"));
  EXPECT_EQ(CKGetLongPathName(u"no\\such\\file"), u"no\\such\\file");
}

TEST(EventLog, AFileRollsOverToTheFirstFreeName) {
  const ScopedSystemRoot root;
  const FixedClock clock(2001, 2, 3, 4, 5, 6);
  // event.l00 is taken, so the first rollover has to go to event.l01.
  root.Write(u"event.l00", "");
  EventLog log(KStringW(root.Write(u"event.log", "old\r\n")), 20);
  EXPECT_FALSE(log.ReportText(u"closed"));

  ASSERT_TRUE(log.Open());
  EXPECT_TRUE(log.ReportText(u"100% done"));
  // The new line takes the file past its limit of 20, and it is renamed after the write, so the
  // old and the new line move together. The percent sign is written as it stands. The next report
  // passes the limit again and gives event.l02.
  EXPECT_EQ(root.Read(u"event.l01"), "old\r\n2/3/2001, 4:05:06 AM, 4, 0, 100% done\r\n");
  EXPECT_TRUE(log.ReportText(u"again"));
  EXPECT_TRUE(log.Close());
  EXPECT_EQ(root.Files(),
            (std::vector<std::string>{"event.l00", "event.l01", "event.l02", "event.log"}));
}

TEST(EventLog, WithoutAPathNoFileIsTouched) {
  const ScopedSystemRoot root;
  EventLog log(std::nullopt, 0);
  EXPECT_TRUE(log.Open(nullptr, u"tsdb_test"));
  EXPECT_TRUE(log.Close());
  EXPECT_FALSE(log.ReportText(u"closed"));
  EXPECT_TRUE(root.TemporaryFiles().empty());
}

TEST(Programs, RunToTheirEndOrNotAtAll) {
  const ScopedSystemRoot root;
  EXPECT_FALSE(CKRunProgram(root.Path(u"none.exe"), u"", 0, true));

  // The test runs on both kinds of system, so the shell and its syntax are picked by what is found
  // at run time.
  const bool posix = CKFileExists(u"/proc/self") && CKGetEnvironmentVariable(u"ComSpec").empty();
  const KStringW shell = posix ? u"/bin/sh" : CKGetEnvironmentVariable(u"ComSpec");
  const KStringW arguments = posix
                                 ? u"-c \"echo >" + CKAnsiToNewWide(root.NativePath(u"ran")) + u'"'
                                 : u"/c echo >" + KStringW(root.Path(u"ran"));
  // A program name holding quotes is refused instead of being placed in the command line.
  EXPECT_FALSE(CKRunProgram(shell + u"\" \"", arguments, 0, true));
  EXPECT_TRUE(CKRunProgram(shell, arguments, 0, true));
  // The file is looked for right after the call, so CKRunProgram must have waited for the shell to
  // end.
  EXPECT_EQ(root.Files(), std::vector<std::string>{"ran"});
}

// A dialog with a numbered menu, the title "T" and four bytes of items.
std::vector<std::uint8_t> Dialog(bool extended, std::u16string_view face = {}, WORD points = 0) {
  ByteWriter out;
  if (extended) out.U32(0xFFFF0001).Zeros(8);
  // The bit 0x40, DS_SETFONT, announces the font fields and is set only when a face is given. The
  // zeros cover the item count and the rectangle, plus the extended style in the plain form, which
  // has it after the style.
  out.U32(face.empty() ? 0x80 : 0xC0).Zeros(extended ? 10 : 14);
  out.U16(0xFFFF).U16(7).U16(0).WideText(u"T");
  if (!face.empty()) out.U16(points).Zeros(extended ? 4 : 0).WideText(face);
  // The parts written so far have even lengths, so the remainder is 0 or 2, and adding that many
  // zeros reaches a multiple of four, where the items must start.
  return out.Zeros(out.size() % 4).U32(0x12345678).Take();
}

TEST(Resources, ADialogGetsTheSystemsFontWhereItNeedsIt) {
  const DialogFont system{u"Gothic", 9};
  for (const bool extended : {false, true}) {
    const auto adapted = Dialog(extended, u"Gothic", 9);
    EXPECT_EQ(CKAdaptDialogFont(Dialog(extended), false, system), adapted);
    // A size of 8 becomes the system's 9, while the 12 in the next check is kept and only the face
    // changes.
    EXPECT_EQ(CKAdaptDialogFont(Dialog(extended, u"MS Sans Serif", 8), true, system), adapted);
    EXPECT_EQ(CKAdaptDialogFont(Dialog(extended, u"Helv", 12), true, system),
              Dialog(extended, u"Gothic", 12));
    // Without the flag a dialog that has a font is left alone; with it, a face such as "Other"
    // still is. No result means there is nothing to replace.
    EXPECT_FALSE(CKAdaptDialogFont(Dialog(extended, u"Helv", 8), false, system));
    EXPECT_FALSE(CKAdaptDialogFont(Dialog(extended, u"Other", 8), true, system));
    // Twenty bytes end inside the template, so it is refused rather than read beyond its end.
    EXPECT_FALSE(CKAdaptDialogFont(ByteSpan(adapted).first(20), true, system));
  }
}

TEST(Resources, OnlyButtonColoursAreMapped) {
  EXPECT_EQ(CKMapButtonColour(0x808080, false), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(CKMapButtonColour(0x808080, true), 0xFFFFFFu);
  // A colour that is not one of the button greys comes back unchanged.
  EXPECT_EQ(CKMapButtonColour(0x0000FF, true), 0x0000FFu);
  EXPECT_FALSE(CKLoadSysColourBitmap(u"none"));
  EXPECT_TRUE(CKLoadDialogTemplate(1).empty());
}

}  // namespace
}  // namespace tsdb
