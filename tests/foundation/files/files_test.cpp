/*
 * Checks files, buffers, temporary names, moves, searches and OLE streams against a scratch folder
 * or a storage in memory. Failures are compared as status numbers, and Read folds content and
 * status into one string so that a single comparison covers both. The hardest tests repeat an
 * operation while a fault moves one step further each time, and look at the files that are left
 * after each run.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/errors/current_error.h"
#include "foundation/files/file.h"
#include "foundation/files/file_buffer.h"
#include "foundation/files/file_system.h"
#include "foundation/files/memory_storage.h"
#include "foundation/files/ole_stream_file.h"
#include "foundation/files/search_path.h"
#include "foundation/files/temporary_file.h"
#include "foundation/system/folders.h"
#include "foundation/text/hexadecimal.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What a read gives, or its status.
std::string Read(CKFileBase& file, std::size_t count) {
  // The file's Read lowers count to the bytes it delivered, so a short read gives a shorter
  // string.
  Bytes bytes(count);
  const Status status = file.Read(bytes, count);
  return status == kOk ? std::string(bytes.data(), bytes.data() + count) : std::to_string(status);
}

class Files : public testing::Test {
 protected:
  void Open(std::string_view content) {
    ASSERT_EQ(file_.Open(root_.Write(u"f", content), CKFile::kReadWriteShared), kOk);
  }

  // Declared before file_ and therefore destroyed after it, so the file is closed before its
  // folder goes.
  ScopedSystemRoot root_;
  CKFile file_;
};

TEST_F(Files, AShortReadSucceedsAndTheNextOneFails) {
  Open("0123456789");
  ASSERT_EQ(file_.SeekTo(6), kOk);
  // Only four bytes are left of the ten asked for, which is still a success; the status comes with
  // the read that finds nothing.
  EXPECT_EQ(Read(file_, 10), "6789");
  EXPECT_EQ(Read(file_, 10), "14543");
  EXPECT_EQ(CKGetCurrentError().code(), 14543);

  ASSERT_EQ(file_.SetLength(3), kOk);
  const CKFileRef duplicate(file_, true);
  EXPECT_TRUE(duplicate.IsOwner());
  // The duplicate reads from the beginning, though file_ had been read to its end.
  EXPECT_EQ(Read(*duplicate, 10), "012");
}

TEST_F(Files, FailuresAreStatuses) {
  EXPECT_EQ(file_.Open(root_.Path(u"none"), CFile::kModeRead), 14531);
  EXPECT_EQ(file_.Open(root_.Path(u"no\\folder"), CFile::kModeRead), 14532);
  EXPECT_EQ(CKDeleteFile(root_.Path(u"none")), 14531);
  // Neither open succeeded, so file_ is closed here, and a length has -1 as its only way to say
  // so.
  EXPECT_EQ(file_.GetLength(), -1);
  EXPECT_EQ(file_.SeekToBegin(), 14535);
  EXPECT_EQ(file_.Write(AsBytes("x")), 14535);
  EXPECT_FALSE(CKFileRef(file_, true).IsOwner());

  Open("");
  // file_ still holds the same path open, so exclusive access is refused.
  EXPECT_EQ(CKFile().Open(file_.path(), CKFile::kReadWriteExclusive), 14540);
}

TEST_F(Files, TemporaryNamesCountUpFromTheFirstLetter) {
  const std::u16string beside = root_.Path(u"report.dct");
  // The number starts at the code of the first letter, 0x72 for r, and 100 names are tried, up to
  // 0xD5. The files stay on disk, so each round has to take the next number.
  for (std::uint32_t number = 0x72; number <= 0xD5; ++number) {
    ASSERT_EQ(file_.CreateTemp(beside, CKFile::kReadWriteExclusive, u"abc"), kOk);
    ASSERT_EQ(file_.path(), KStringW(root_.Path(u"~abc")) + CKFormatHex(number, 4) + u".tmp");
  }
  EXPECT_EQ(file_.CreateTemp(beside, CKFile::kReadWriteExclusive, u"abc"), 14561);

  ASSERT_EQ(file_.CreateTemp(root_.Path(), CKFile::kReadWriteExclusive), kOk);
  EXPECT_EQ(file_.path().view(), root_.Path(u"~0000.tmp"));
}

TEST_F(Files, AGuardDeletesItsFileUnlessReleased) {
  {
    ScopedTempFile guard;
    ASSERT_EQ(guard.Create(), kOk);
    // A second Create gives up the first file, so one file remains, the one with the new prefix.
    ASSERT_EQ(guard.Create({}, u"x"), kOk);
    ASSERT_EQ(root_.TemporaryFiles().size(), 1u);
    EXPECT_TRUE(root_.TemporaryFiles()[0].starts_with("x{"));
  }
  EXPECT_EQ(root_.TemporaryFiles(), Names{});

  // No guard owns this file, so it is still there after the call.
  ASSERT_TRUE(CKCreateTempFileName(u"dbf"));
  ASSERT_EQ(root_.TemporaryFiles().size(), 1u);
  EXPECT_TRUE(root_.TemporaryFiles()[0].ends_with("}.dbf"));
}

TEST_F(Files, NoTemporaryFileOutlivesALackOfMemory) {
  Status status = CKError::kOutOfMemory;
  // Allows one allocation more in each round until Create succeeds, so that each allocation in it
  // fails once. The bound of 1000 keeps a Create that never succeeds from looping for ever.
  for (std::size_t allowed = 0; status != kOk && allowed < 1000; ++allowed) {
    {
      ScopedTempFile guard;
      // The temporary fault lasts to the end of this statement: it covers Create, but not the
      // destructor of the guard.
      status = (AllocationFault(allowed), guard.Create());
    }
    ASSERT_EQ(root_.TemporaryFiles(), Names{}) << allowed;
  }
  EXPECT_EQ(status, kOk);
}

TEST_F(Files, AMoveThatCannotHappenRemovesNothing) {
  const std::u16string a = root_.Write(u"a", "A");
  EXPECT_FALSE(CKMoveFile(root_.Path(u"none"), a));
  EXPECT_FALSE(CKMoveFile(a, root_.Path(u"no\\folder")));
  // This is the file itself in another spelling. The move must succeed without deleting the
  // destination first, since that would delete the source.
  EXPECT_TRUE(CKMoveFile(a, root_.Path(u".\\A")));
  EXPECT_FALSE(CKMoveToTemp(root_.Path(u"none")));
  EXPECT_EQ(root_.Files(), Names{"a"});

  ASSERT_TRUE(CKMoveToTemp(a));
  // 0x61 is the code of a, the first letter of the moved file.
  EXPECT_EQ(root_.Files(), Names{"~0061.tmp"});
}

TEST_F(Files, AMoveIsWholeOrUndoneWhereverItFails) {
  const std::string source(100000, 'A');
  const std::string destination = "OLD DESTINATION";
  for (const bool asideNamesTaken : {false, true}) {
    SCOPED_TRACE(asideNamesTaken ? "every name aside taken" : "names aside free");
    if (asideNamesTaken) {
      // A destination that exists is set aside under a temporary name counted from its first
      // letter, b. Taking all 100 such names leaves no place for it, so the move has to fail even
      // without a fault.
      for (std::uint32_t number = 'b'; number < 'b' + 100u; ++number) {
        root_.Write(u"~" + std::u16string(CKFormatHex(number, 4).view()) + u".tmp", "");
      }
    }
    // Each run makes the next file operation fail, until a move has none left to fail.
    for (int operation = 1;; ++operation) {
      const std::u16string a = root_.Write(u"a", source);
      const std::u16string b = root_.Write(u"b", destination);
      // Listed before the move, so a leftover file or a lost one shows as a difference.
      Names kept = root_.Files();
      const FileFault fault(operation);
      const bool moved = CKMoveFile(a, b);
      if (moved) std::erase(kept, "a");
      EXPECT_EQ(root_.Files(), kept) << operation;
      EXPECT_EQ(root_.Read(u"b"), moved ? source : destination) << operation;
      // A fault that did not fire means that the move ran through undisturbed. Only then does its
      // result tell whether it was possible at all.
      if (!fault.fired()) {
        EXPECT_EQ(moved, !asideNamesTaken);
        break;
      }
    }
  }
}

TEST_F(Files, DescribesPaths) {
  const std::u16string path = root_.Write(u"d\\f.txt", "");
  EXPECT_EQ(CKPathIsDirectory(path), false);
  EXPECT_EQ(CKPathIsDirectory(root_.Path(u"d")), true);
  EXPECT_EQ(CKPathIsDirectory(root_.Path(u"none")), std::nullopt);
  // A pattern gives the times of a file that matches it, and nothing if there is none.
  EXPECT_GT(CKGetFileTimes(root_.Path(u"d\\*.txt")).value().created, 36526);
  EXPECT_FALSE(CKGetFileTimes(root_.Path(u"d\\*.dct")));

  EXPECT_TRUE(CKIsRelativePath(u"data\\file"));
  // Leading blanks do not count: what follows them decides.
  EXPECT_FALSE(CKIsRelativePath(u" \\\\server\\share"));
  EXPECT_FALSE(CKIsRelativePath(u"  D:\\data"));
}

TEST_F(Files, ASearchGivesEveryMatchInListOrder) {
  const std::u16string expected[] = {root_.Write(u"z\\1.dll", ""), root_.Write(u"z\\2.dll", ""),
                                     root_.Write(u"a\\3.dll", "")};
  const std::u16string list =
      u";;" + root_.Path(u"z") + u";" + root_.Path(u"none") + u";" + root_.Path(u"a\\") + u";";
  CKSearchPath search;
  ASSERT_EQ(search.Init(u"*.dll", list, false, false, u"No\\Key", u"Value"), kOk);

  KStringW path;
  for (const std::u16string& match : expected) {
    EXPECT_EQ(search.FindNext(path, true), kOk);
    EXPECT_EQ(path.view(), match);
  }
  EXPECT_EQ(search.FindNext(path, true), 14562);
  EXPECT_TRUE(path.empty());

  CKAppendWindowsFolders(path);
  // The failed search left path empty, so the folders are appended without a semicolon before
  // them.
  EXPECT_EQ(path, CKGetWindowsFolder() + u"\\tessera;" + CKGetSystemFolder());
}

TEST_F(Files, FlushingABufferKeepsItsPosition) {
  Open("");
  CKFileBuffer buffer;
  ASSERT_EQ(buffer.SetFile(&file_), kOk);
  ASSERT_EQ(buffer.Write(AsBytes("0123456789")), kOk);
  ASSERT_EQ(buffer.SeekTo(2), kOk);
  // Twelve bytes are asked for at position 2, so the eight up to the end come back, including what
  // was only just written.
  EXPECT_EQ(Read(buffer, 12), "23456789");
  EXPECT_EQ(Read(buffer, 1), "14543");
}

TEST_F(Files, ABufferOfAnySizeActsLikeTheFile) {
  // The counts below run from 1 to 40, so they fall below, on and above the size of 16, and size 0
  // leaves no room to buffer anything.
  for (const std::size_t size : {0, 1, 16}) {
    SCOPED_TRACE(size);
    file_.Close();
    Open("");
    CKFileBuffer buffer;
    ASSERT_EQ(buffer.SetFile(&file_), kOk);
    ASSERT_EQ(buffer.SetBufferSize(size), kOk);

    // The default seed makes the steps the same in every run, so a failure can be repeated.
    std::minstd_rand random;
    std::string model;
    std::size_t position = 0;
    for (int step = 0; step < 600; ++step) {
      const std::size_t count = 1 + random() % 40;
      const auto action = random() % 3;
      if (action == 0) {
        position = random() % (model.size() + 1);
        ASSERT_EQ(buffer.SeekTo(position), kOk);
      } else if (action == 1) {
        const std::string text(count, static_cast<char>('a' + step % 26));
        ASSERT_EQ(buffer.Write(AsBytes(text)), kOk);
        // Replaces only what the model has from this position on, so a write across the end
        // lengthens it, as it does a file.
        model.replace(position, count, text);
        position += count;
      } else if (position < model.size()) {
        // Tried only before the end, because a read at the end gives a status instead of text.
        ASSERT_EQ(Read(buffer, count), model.substr(position, count));
        position = std::min(position + count, model.size());
      }
      ASSERT_EQ(buffer.GetPosition(), FileOffset(position));
      ASSERT_EQ(buffer.GetLength(), FileOffset(model.size()));
    }
    // Closing writes out what is still in the buffer, so it has to come before the look at the
    // file.
    ASSERT_EQ(buffer.Close(), kOk);
    EXPECT_EQ(root_.Read(u"f"), model);
  }
}

TEST_F(Files, CopyingEndsWithTheSource) {
  Open("0123456789");
  CKFile target;
  ASSERT_EQ(target.Open(root_.Write(u"t", ""), CKFile::kReadWriteShared), kOk);
  CKFileBuffer buffer;
  ASSERT_EQ(buffer.SetFile(&file_), kOk);
  ASSERT_EQ(buffer.SetBufferSize(0), kOk);
  EXPECT_EQ(buffer.CopyTo(target, 3), kOk);
  ASSERT_EQ(buffer.SetBufferSize(4), kOk);
  // Seven bytes are left of the 100 asked for. They are copied all the same, and the status
  // reports the early end.
  EXPECT_EQ(buffer.CopyTo(target, 100), 14543);
  EXPECT_EQ(root_.Read(u"t"), "0123456789");
}

TEST(OleStreamFile, ClonesAndCopiesItsStream) {
  MemoryStorage storage;
  CKOleStreamFile source;
  CKOleStreamFile target;
  std::unique_ptr<CKFileBase> clone;
  EXPECT_FALSE(source.OpenStream(storage, u"a", STGM_READ));
  EXPECT_EQ(source.Duplicate(clone, 0), 14535);

  ASSERT_TRUE(source.CreateStream(storage, u"a", STGM_READWRITE));
  ASSERT_TRUE(target.CreateStream(storage, u"b", STGM_READWRITE));
  EXPECT_EQ(source.GetName(), u"a");
  ASSERT_EQ(source.Write(AsBytes("xy")), kOk);
  // The clone starts at the position its source has, so the source goes back to the beginning
  // first. The copy then moves the source only, and the clone can still read both bytes.
  ASSERT_EQ(source.SeekToBegin(), kOk);
  ASSERT_EQ(source.Duplicate(clone, 0), kOk);
  EXPECT_EQ(source.CopyTo(target), kOk);
  EXPECT_EQ(storage.streams[u"b"], (Bytes{'x', 'y'}));
  EXPECT_EQ(Read(*clone, 5), "xy");
}

}  // namespace
}  // namespace tsdb
