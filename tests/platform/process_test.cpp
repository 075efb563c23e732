/*
 * Checks memory blocks, atoms, threads, shell folders, child processes and messages through the
 * Windows calls that programs use. The process test starts this same test program again with a
 * filter, so its outcome depends on the Atoms test too.
 */
#include "platform/system/process.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/system/atoms.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/libraries.h"
#include "platform/system/memory.h"
#include "platform/system/message_box.h"
#include "platform/system/windowing.h"
#include "platform/system_kind.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

TEST(GlobalMemory, IsZeroedSizedAndLockCounted) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, 5);
  EXPECT_EQ(GlobalSize(block), 5u);
  EXPECT_EQ(static_cast<const char*>(GlobalLock(block))[4], 0);
  GlobalLock(block);
  // Two locks need two unlocks. The first returns true because one lock remains, and the second
  // returns false because the block is now unlocked, which is no failure. GlobalFree then returns
  // null for success.
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalFree(block));

  const HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  // A movable block of size 0 has no memory to lock.
  EXPECT_FALSE(GlobalLock(empty));
  GlobalFree(empty);
  // A size this close to the limit must fail and not wrap round to a small block.
  EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX - 4));
}

TEST(Atoms, AreCountedAndIgnoreCase) {
  const ATOM atom = GlobalAddAtomW(u"PlatformTestMark");
  ASSERT_NE(atom, 0);
  EXPECT_EQ(GlobalAddAtomW(u"PLATFORMTESTMARK"), atom);
  GlobalDeleteAtom(atom);
  // The name was added twice, so the atom outlives the first deletion and goes with the second.
  EXPECT_EQ(GlobalFindAtomW(u"platformtestmark"), atom);
  GlobalDeleteAtom(atom);
  EXPECT_EQ(GlobalFindAtomW(u"PlatformTestMark"), 0);
}

TEST(Threads, HaveTheirOwnIdAndLastError) {
  SetLastError(ERROR_DISK_FULL);
  DWORD other = 0;
  std::thread([&] {
    other = GetCurrentThreadId();
    SetLastError(ERROR_NOT_READY);
  }).join();
  // Only the other thread's value is excluded, since starting and joining a thread may change this
  // thread's own last error.
  EXPECT_NE(GetLastError(), DWORD{ERROR_NOT_READY});
  EXPECT_NE(other, GetCurrentThreadId());
}

TEST(Shell, TurnsPlacesIntoPaths) {
  char16_t expected[MAX_PATH];
  char16_t path[MAX_PATH];
  ITEMIDLIST* place = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &place), 0);
  EXPECT_TRUE(SHGetPathFromIDListW(place, path));
  // Making the path full changes nothing, which shows that it was absolute and normalised already.
  GetFullPathNameW(path, MAX_PATH, expected, nullptr);
  EXPECT_EQ(ToUtf8(path), ToUtf8(expected));
  ILFree(place);

  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &place), 0);
  // The list of drives is a place without a folder on disk, so it has no path.
  EXPECT_FALSE(SHGetPathFromIDListW(place, path));
  ILFree(place);
}

TEST(Programs, StartWithTheirArgumentsAndAreAwaited) {
  const ScopedSystemRoot root;
  char16_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  // The filter leaves out this test, so the child doesn't start children of its own. The report's
  // name holds a space and a semicolon to check that a quoted argument arrives whole.
  std::u16string line = u'"' + std::u16string(self) +
                        u"\" --gtest_brief=1 --gtest_filter=Atoms.* " + u"\"--gtest_output=xml:" +
                        FromUtf8(root.NativePath(u"a b;c.xml")) + u'"';
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started;
  // CreateProcessW needs a writable command line. The lambda refers to `line`, so the second call
  // uses the text assigned later.
  const auto start = [&] {
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, false, NORMAL_PRIORITY_CLASS,
                          nullptr, nullptr, &startup, &started);
  };

  ASSERT_TRUE(start());
  EXPECT_EQ(WaitForSingleObject(started.hProcess, 60'000), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(started.hThread) && CloseHandle(started.hProcess));
  EXPECT_EQ(root.Files(), std::vector<std::string>{"a b;c.xml"});

  line = u'"' + root.Path(u"absent.exe") + u'"';
  EXPECT_FALSE(start());
}

TEST(Messages, TheQuitMessageEndsALoop) {
  MSG message;
  PostQuitMessage(3);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
  // GetMessageW returns 0 for the quit message, which ends a usual loop, and wParam carries the
  // exit code. Peeking before had left the message in place.
  EXPECT_EQ(GetMessageW(&message, nullptr, 0, 0), 0);
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE));
}

TEST(Messages, AQuestionThatNobodySeesIsDeclined) {
  if (!IsLinuxLayer()) GTEST_SKIP() << "Windows would wait for the user";
  testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox(nullptr, u"Drop é?", u"Report", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Report: Drop é?\n");
}

}  // namespace
}  // namespace tsdb
