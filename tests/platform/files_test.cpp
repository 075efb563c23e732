/*
 * Drives the Windows file calls, CFile and CArchive, mostly against a scratch system root that the
 * fixture owns. Names go in as Windows paths made by root_.Path, and the outcome is checked by
 * reading the root's files back. Helpers turn exceptions and last errors into plain values, so
 * that tables of cases can compare them. Path and file time conversions are tested without a root.
 */
#include "platform/system/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classlib/archive.h"
#include "platform/classlib/file.h"
#include "platform/system/folders.h"
#include "platform/system_kind.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using Names = std::vector<std::string>;
using enum CFileException::Cause;

constexpr UINT kExclusive = CFile::kModeReadWrite | CFile::kShareExclusive;
// Makes the file if it is absent and empties it if it exists, unless kModeNoTruncate is added.
constexpr UINT kCreate = kExclusive | CFile::kModeCreate;

class Files : public testing::Test {
 protected:
  // The result of CFile::Open is not needed, because the cause stays kNone when it succeeds.
  CFileException::Cause Open(CFile& file, const std::u16string& name, UINT flags) {
    CFileException error;
    file.Open((root_.Path() + name).c_str(), flags, &error);
    return error.cause();
  }

  // The file closes on return, so no share lock outlives the attempt.
  CFileException::Cause TryOpen(const std::u16string& name, UINT flags) {
    CFile file;
    return Open(file, name, flags);
  }

  // Gives the names in the order found, or a single entry such as "error 2" when the search can't
  // start, so one comparison covers both outcomes.
  Names Find(const char16_t* pattern) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(root_.Path(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return {"error " + std::to_string(GetLastError())};
    Names names;
    do names.push_back(ToUtf8(found.cFileName));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  // The last error is read while the caller's temporary path strings still exist, so destroying
  // them can't overwrite it first.
  static LONG ErrorOf(BOOL succeeded) { return succeeded ? ERROR_SUCCESS : GetLastError(); }
  LONG Move(const char16_t* from, const char16_t* to) {
    return ErrorOf(MoveFileW(root_.Path(from).c_str(), root_.Path(to).c_str()));
  }
  // With `keep`, an existing target makes the copy fail instead of being replaced.
  LONG Copy(const char16_t* from, const char16_t* to, bool keep = false) {
    return ErrorOf(CopyFileW(root_.Path(from).c_str(), root_.Path(to).c_str(), keep));
  }

  ScopedSystemRoot root_;
};

// Catches only CFileException. Another exception would reach the test framework and fail the test.
template <typename Action>
CFileException::Cause CauseOf(Action action) {
  try {
    action();
    return kNone;
  } catch (const CFileException& error) {
    return error.cause();
  }
}

// A missing file in an existing folder is kFileNotFound, but a missing folder or a wildcard is
// kBadPath, and opening a folder is kAccessDenied. The part "absent/.." cancels out although no
// such folder exists, and the dot and space at the end are dropped.
TEST_F(Files, AreFoundWhateverTheSeparatorsAndTheCase) {
  root_.Write(u"Données/Sales.dc5", "old");
  const struct {
    const char16_t* name;
    CFileException::Cause cause;
  } cases[] = {
      {u"DONNÉES\\sALES.DC5", kNone},         {u"données//./absent/../SALES.dc5. ", kNone},
      {u"données\\other.dc5", kFileNotFound}, {u"absent\\Sales.dc5", kBadPath},
      {u"données\\*.dc5", kBadPath},          {u"données", kAccessDenied},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TryOpen(c.name, CFile::kModeRead), c.cause) << ToUtf8(c.name);

  // Creating under another spelling must empty the existing file, not put a second one beside it.
  // The stored spelling stays.
  EXPECT_EQ(TryOpen(u"DONNÉES\\SALES.DC5", kCreate), kNone);
  EXPECT_EQ(root_.Files(), Names{"Données/Sales.dc5"});
  EXPECT_EQ(root_.Read(u"Données/Sales.dc5"), "");
  EXPECT_NE(TryOpen(std::u16string(9000, u'x'), kCreate), kNone);
}

// Access and sharing are checked in both directions. A guarded reader after a writer is refused,
// because the newcomer denies the writing that is already going on.
TEST_F(Files, HonourShareModes) {
  constexpr UINT kReadShared = CFile::kModeRead | CFile::kShareDenyNone;
  constexpr UINT kReadGuarded = CFile::kModeRead | CFile::kShareDenyWrite;
  constexpr UINT kWriteShared = CFile::kModeWrite | CFile::kShareDenyNone;
  const struct {
    UINT first, second;
    bool allowed;
  } cases[] = {
      {kExclusive, kExclusive, false},
      {kExclusive, kReadShared, false},
      {kReadShared, kCreate, false},
      {kReadGuarded, kReadGuarded, true},
      {kReadGuarded, kWriteShared, false},
      {kWriteShared, kReadGuarded, false},
      {kWriteShared, kWriteShared, true},
      {CFile::kModeWrite | CFile::kShareDenyRead, kReadShared, false},
  };
  root_.Write(u"a", "kept");
  for (const auto& c : cases) {
    CFile first;
    ASSERT_EQ(Open(first, u"a", c.first), kNone);
    // The second name differs in case, so the lock has to belong to the file and not to its
    // spelling.
    EXPECT_EQ(TryOpen(u"A", c.second), c.allowed ? kNone : kSharingViolation)
        << c.first << " then " << c.second;
    // An open file can be neither deleted nor moved here, even when its opener shares both reading
    // and writing.
    EXPECT_EQ(ErrorOf(DeleteFileW(root_.Path(u"a").c_str())), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Move(u"a", u"b"), ERROR_SHARING_VIOLATION);
  }
  // The refused kCreate must not have emptied the file before the sharing check.
  EXPECT_EQ(root_.Read(u"a"), "kept");
}

TEST_F(Files, ReadWriteSeekAndResize) {
  CFile file;
  ASSERT_EQ(Open(file, u"a", kCreate), kNone);
  file.Write("abcdef", 6);
  // Six bytes less four leaves position 2, from which the next read gets the last four bytes.
  // Reading at the end then gives 0 and is no error.
  EXPECT_EQ(file.Seek(-4, SeekOrigin::kEnd), 2u);
  char bytes[10] = {};
  EXPECT_EQ(file.Read(bytes, 9), 4u);
  EXPECT_STREQ(bytes, "cdef");
  EXPECT_EQ(file.Read(bytes, 9), 0u);
  // The position is 6, so going back 7 would make it negative.
  EXPECT_EQ(CauseOf([&] { file.Seek(-7, SeekOrigin::kCurrent); }), kBadSeek);
  file.SetLength(3);
  file.Close();
  EXPECT_EQ(CauseOf([&] { file.GetPosition(); }), kInvalidFile);

  EXPECT_EQ(TryOpen(u"a", kCreate | CFile::kModeNoTruncate), kNone);
  // A temporary file can't be made over this ordinary one. The length of 3 checked below shows
  // that neither attempt emptied it.
  EXPECT_EQ(TryOpen(u"a", kCreate | CFile::kModeTemporary), kAccessDenied);
  ASSERT_EQ(Open(file, u"a", CFile::kModeRead), kNone);
  EXPECT_EQ(file.GetLength(), 3u);
  EXPECT_EQ(CauseOf([&] { file.Write("x", 1); }), kAccessDenied);
}

TEST_F(Files, MovingAndCopyingLoseNothing) {
  root_.Write(u"a", "first");
  root_.Write(u"b", "second");
  // Moving never replaces a file here, and "B" counts as the existing "b".
  EXPECT_EQ(Move(u"a", u"B"), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(Move(u"absent", u"c"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Copy(u"a", u"b", true), ERROR_FILE_EXISTS);
  // Source and target are the same file in two spellings. Emptying the target first would destroy
  // the source.
  EXPECT_EQ(Copy(u"a", u"A"), ERROR_SHARING_VIOLATION);
  // A missing source has to be noticed before the target is touched, so "b" keeps its text.
  EXPECT_EQ(Copy(u"absent", u"b"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(root_.Read(u"b"), "second");

  EXPECT_EQ(Copy(u"a", u"b"), ERROR_SUCCESS);
  EXPECT_EQ(Move(u"A", u"c"), ERROR_SUCCESS);
  EXPECT_EQ(root_.Files(), (Names{"b", "c"}));
  EXPECT_EQ(root_.Read(u"b") + root_.Read(u"c"), "firstfirst");
}

TEST_F(Files, AreListedByPattern) {
  for (const char16_t* name : {u"d/b.DLL", u"d/A.dll", u"d/ab.txt", u"d/plain"}) {
    root_.Write(name, "x");
  }
  // Patterns ignore case, but names come back as they are stored. "p*.*" also finds a name without
  // a dot. Error 2 means that nothing matched, error 3 that the folder is missing.
  EXPECT_EQ(Find(u"D\\*.dll"), (Names{"A.dll", "b.DLL"}));
  EXPECT_EQ(Find(u"d\\?b.*"), Names{"ab.txt"});
  EXPECT_EQ(Find(u"d\\p*.*"), Names{"plain"});
  EXPECT_EQ(Find(u"d\\a.DLL"), Names{"A.dll"});
  EXPECT_EQ(Find(u"d\\*.exe"), Names{"error 2"});
  EXPECT_EQ(Find(u"absent\\*"), Names{"error 3"});
}

TEST_F(Files, TemporaryOnesAreForTheirOwner) {
  namespace fs = std::filesystem;
  char16_t folder[MAX_PATH];
  // GetTempPathW fills the buffer before the string is built from it, and its result ends in a
  // separator, so the name can follow directly.
  const std::u16string path = std::u16string(folder, GetTempPathW(MAX_PATH, folder)) + u"x.tmp";
  ASSERT_TRUE(CFile().Open(path.c_str(), kCreate));
  EXPECT_EQ(root_.TemporaryFiles(), Names{"x.tmp"});

  // Windows gives each user a temporary folder instead.
  if (!IsLinuxLayer()) return;
  EXPECT_EQ(fs::status(NativePath(path)).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  root_.Write(u"victim", "kept");
  fs::create_symlink(root_.NativePath(u"victim"), NativePath(path + u"2"));
  // A link already stands at this name. Creation must fail and not follow it, or the file that it
  // points to would be emptied.
  EXPECT_FALSE(CFile().Open((path + u"2").c_str(), kCreate));
  EXPECT_EQ(root_.Read(u"victim"), "kept");
}

TEST_F(Files, AFailedCopyLeavesNoPart) {
  if (!IsLinuxLayer()) GTEST_SKIP() << "file faults are made only by the Linux layer";
  root_.Write(u"a", "first");
  // Each round makes the copy fail with a different fault. The check of fired() keeps a round from
  // passing without its fault having been reached, and the list shows that no partial "b" stays
  // behind.
  for (int n = 1; n <= 5; ++n) {
    const FileFault fault(n);
    EXPECT_EQ(Copy(u"a", u"b"), ERROR_IO_DEVICE) << n;
    EXPECT_TRUE(fault.fired());
    EXPECT_EQ(root_.Files(), Names{"a"});
  }
}

TEST_F(Files, AnArchiveLoadsWhatItStored) {
  CFile file;
  ASSERT_EQ(Open(file, u"a", kCreate), kNone);
  // This archive is a temporary that ends with the statement, so the value is in the file before
  // the rewind.
  CArchive(file, CArchive::Mode::kStore) << -2;
  file.SeekToBegin();

  CArchive archive(file, CArchive::Mode::kLoad);
  int32_t value = 0;
  archive >> value;
  EXPECT_EQ(value, -2);
  // Only one value was stored, so a second load meets the end of the file. An archive opened for
  // loading also refuses to store.
  EXPECT_THROW(archive >> value, CArchiveException);
  EXPECT_THROW(archive << value, CArchiveException);
}

TEST(Paths, AreMadeFull) {
  char16_t full[MAX_PATH];
  const std::u16string current(full, GetCurrentDirectoryW(MAX_PATH, full));
  const struct {
    std::u16string path, full;
  } cases[] = {
      {u"D:/Data/./old/../a.dct", u"D:\\Data\\a.dct"},
      {u"d:\\..\\..", u"d:\\"},
      {u"D:\\Data\\\\", u"D:\\Data\\"},
      {u"\\\\server\\share\\a", u"\\\\server\\share\\a"},
      {u"/x/y", current.substr(0, 2) + u"\\x\\y"},
      {u"x/y", current + u"\\x\\y"},
  };
  // Climbing stops at the drive's root, the drive letter keeps its case, and repeated separators
  // at the end become one. A path that starts with a separator takes only the drive of the current
  // folder.
  for (const auto& c : cases) {
    const DWORD length = GetFullPathNameW(c.path.c_str(), MAX_PATH, full, nullptr);
    EXPECT_EQ(ToUtf8({full, length}), ToUtf8(c.full));
  }
  // The six units need room for a terminator, so the call returns the required 7. On success the
  // length leaves the terminator out.
  EXPECT_EQ(GetFullPathNameW(u"D:\\abc", 6, full, nullptr), 7u);
}

TEST(FileTimes, BecomeCalendarTimes) {
  // The low half comes first. The value counts steps of 100 nanoseconds from the start of 1601,
  // and weekday 6 below is Saturday.
  const FILETIME noonOfTheMillennium{0xBAC845A0, 0x01BF544F};
  SYSTEMTIME t;
  ASSERT_TRUE(FileTimeToSystemTime(&noonOfTheMillennium, &t));
  EXPECT_EQ((std::vector<int>{t.wYear, t.wMonth, t.wDay, t.wDayOfWeek, t.wHour, t.wMilliseconds}),
            (std::vector<int>{2000, 1, 1, 6, 12, 250}));
}

}  // namespace
}  // namespace tsdb
