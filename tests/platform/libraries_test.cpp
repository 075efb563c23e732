/*
 * Checks module handles, paths, exports and string tables with a probe library that the fixture
 * loads for each test and frees afterwards. The probe's exports run code inside the library, which
 * shows whether it shares the program's message boxes, clock and wait cursor.
 */
#include "platform/system/libraries.h"

#include <gtest/gtest.h>

#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/string_table.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

std::u16string PathOf(HMODULE module) {
  char16_t path[MAX_PATH];
  return {path, GetModuleFileNameW(module, path, MAX_PATH)};
}

class Libraries : public testing::Test {
 protected:
  // A fatal assertion can't stand in a constructor, so the load made by the member initialiser is
  // checked here.
  void SetUp() override { ASSERT_TRUE(probe_); }
  ~Libraries() override { FreeLibrary(probe_); }

  template <typename Result>
  Result Call(const char* name) {
    return FindExport<Result (*)()>(probe_, name)();
  }

  HMODULE probe_ = LoadLibraryW(u"PROBE_LIBRARY");
};

TEST_F(Libraries, KnowThemselves) {
  EXPECT_EQ(Call<HMODULE>("ProbeModule"), probe_);
  EXPECT_EQ(GetModuleHandleW(u"Probe_Library.dll"), probe_);
  EXPECT_EQ(CurrentModule(), GetModuleHandleW(nullptr));
  EXPECT_EQ(GetProcAddress(probe_, "Absent"), nullptr);

  const std::u16string program = PathOf(nullptr);
  std::u16string library = PathOf(probe_);
  EXPECT_EQ(library.erase(library.rfind(u'\\')), program.substr(0, program.rfind(u'\\')));
  char16_t cut[4];
  // When the path doesn't fit, the result is the capacity itself.
  EXPECT_EQ(GetModuleFileNameW(probe_, cut, 4), 4u);
}

TEST_F(Libraries, LoadByPathAndUnload) {
  const ScopedSystemRoot root;
  EXPECT_FALSE(LoadLibraryW(root.Path(u"copy.dll").c_str()));
  EXPECT_FALSE(LoadLibraryW(root.Write(u"text.dll", "not a library").c_str()));

  ASSERT_TRUE(CopyFileW(PathOf(probe_).c_str(), root.Path(u"copy.dll").c_str(), true));
  const HMODULE copy = LoadLibraryW(root.Path(u"COPY.DLL").c_str());
  ASSERT_TRUE(copy);
  // The copy has the same content but is a module of its own. Its single load is undone by one
  // FreeLibrary.
  EXPECT_NE(copy, probe_);
  EXPECT_TRUE(FreeLibrary(copy));
  EXPECT_FALSE(GetModuleHandleW(u"copy.dll"));
}

TEST_F(Libraries, EachHasItsOwnStrings) {
  constexpr StringTableEntry kOwn[] = {{7, u"mine"}, {8, u"eight"}};
  const StringTable previous = SetModuleStringTable(kOwn);
  EXPECT_TRUE(FindModuleString(nullptr, 7) == u"mine");
  EXPECT_TRUE(FindModuleString(probe_, 7) == u"seven");
  // The program has a string 8 and the probe has not, so a lookup must not fall back to the
  // program's table.
  EXPECT_TRUE(FindModuleString(probe_, 8).empty());
  // The array behind kOwn ends with this test, so the previous table has to be put back.
  SetModuleStringTable(previous);
  EXPECT_TRUE(FindModuleString(CurrentModule(), 7).empty());
}

TEST_F(Libraries, ShareTheProgramsBoxesClockAndCursor) {
  BoxRecorder recorder;
  recorder.Answer(IDYES);
  EXPECT_EQ(Call<int>("ProbeAsk"), IDYES);
  // Only one answer was prepared, so the second question gets IDNO.
  EXPECT_EQ(Call<int>("ProbeAsk"), IDNO);
  ASSERT_EQ(recorder.boxes().size(), 2u);
  EXPECT_EQ(recorder.boxes()[0].text, u"Go on?");

  {
    const FixedClock clock(1999, 12, 31);
    EXPECT_EQ(Call<int>("ProbeYear"), 1999);
    // 31 December 1999 was a Friday, day 5 counting from Sunday as 0.
    EXPECT_EQ(LocalTimeNow().wDayOfWeek, 5);
  }
  EXPECT_GT(Call<int>("ProbeYear"), 2020);

  const WaitCursorWatcher cursor;
  Call<void>("ProbeWait");
  EXPECT_EQ(cursor.timesShown(), 1);
  EXPECT_FALSE(cursor.showing());
}

}  // namespace
}  // namespace tsdb
