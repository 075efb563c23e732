/*
 * Drives the xBase library through its exported functions on a real table, memo file and index,
 * checking ordered reads, searches, refused values and files that were cut or altered. SetUp
 * creates the table, fills it and closes it again, so a test calls Open before it uses Insert,
 * Read or Walk. These share the four handles, and the position in the tag carries over from one
 * Read to the next. Read turns each outcome into a short string, so rows, misses and failures are
 * compared alike.
 */
#include "tsdb/peers/xbase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/libraries.h"
#include "platform/text/utf8.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

// Takes both the export's name and its type from the declaration, so arguments are checked at
// compile time. It needs library_ in scope, which limits it to the fixture and its tests.
#define CALL(name) FindExport<decltype(&name)>(library_, #name)

// Tests rely on these widths: Id holds eight digits, and Name keeps the first twelve characters of
// "hundred and one".
constexpr DictColumnDef kColumns[] = {
    {u"Id", XDB_NUMERIC, 8, 0}, {u"Name", XDB_CHARACTER, 12, 0}, {u"Notes", XDB_MEMO, 10, 0}};
constexpr const DictColumnDef* kIdKey[] = {&kColumns[0]};
constexpr DictIndexTagDef kTags[] = {{u"ById", 8, 1, kIdKey}};

// The name has room for seven characters and a terminator, so the long one reads as "hundred". A
// memo column delivers its block number, which Read exchanges for the text.
struct Record {
  uint32_t id;
  uint32_t notesBlock;
  char name[8];
  uint16_t absent;
};
// Columns are bound by name in another order and case than the table has. "Absent" matches no
// column, and its member has to stay 0. The empty entry ends the list, since no count is passed
// with it.
constexpr DictFieldBinding kBindings[] = {
    {u"NAME", XDB_VALUE_TEXT, 0, offsetof(Record, name), 12, XDB_CHARACTER, 8},
    {u"id", XDB_VALUE_U32, 1, offsetof(Record, id), 8, XDB_NUMERIC, 4},
    {u"Notes", XDB_VALUE_TEXT, 2, offsetof(Record, notesBlock), 10, XDB_MEMO, 4},
    {u"Absent", XDB_VALUE_U16, 3, offsetof(Record, absent), 8, XDB_NUMERIC, 2},
    {}};

// A table of four rows, inserted out of order and closed again.
class XBase : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_);
    ASSERT_EQ(CALL(XDBCreateTableNIndex)(Path(u"t.dbf").c_str(), 3, kColumns, 0, 1, kTags, 1), 0);
    ASSERT_EQ(Open(), 0);
    // Row numbers follow these calls: 100 is row 1, 9 is row 2 and the two 20s are rows 3 and 4.
    // The index test depends on that.
    Insert(100, "hundred and one", std::string(700, 'x').c_str());
    Insert(9, "nine", "");
    Insert(20, "first", "short");
    Insert(20, "second", "");
    ASSERT_EQ(Close(), 0);
  }

  void TearDown() override {
    // Some tests end with the table still open, so the library shuts down before it is unloaded.
    CALL(XDBTermXbase)(0);
    FreeLibrary(library_);
  }

  std::string Path(std::u16string_view name) { return ToUtf8(root_.Path(name)); }

  XDBStatus Open() {
    // No path is given for the index, only the name of its tag, in another case than it was
    // created with. A negative result means that the table did not open.
    return CALL(XDBOpenForWriteAndRead)(Path(u"t.dbf").c_str(), Path(u"t.dbt").c_str(), 0, "byid",
                                        &data_, &memo_, &index_, &tag_, 0, 0);
  }

  XDBStatus Close() {
    XDBHandle unused = XDB_NO_HANDLE;
    // The tag goes before the files, and its own status is not part of the result.
    CALL(XDBCloseTag)(tag_);
    return CALL(XDBCloseDataFile)(&data_, &index_, &memo_, &unused, 0);
  }

  void Insert(double id, const char* name, const char* notes) {
    int32_t row = 0;
    // The columns are set one by one, by their position in kColumns, before the last call adds the
    // row to the table and its tag.
    EXPECT_EQ(CALL(XDBPutFieldData)(data_, memo_, &id, XDB_NUMERIC, 0, 0, 0), 0);
    EXPECT_EQ(CALL(XDBPutFieldData)(data_, memo_, name, XDB_CHARACTER, 1, 0, 0), 0);
    EXPECT_EQ(CALL(XDBPutFieldData)(data_, memo_, notes, XDB_MEMO, 2, 0, 0), 0);
    EXPECT_EQ(CALL(XDBInsertRecordAndTagsForTZR)(data_, 0, &row, 0, &tag_, 1), 0);
  }

  // "id name memo-length", "none" or "error".
  std::string Read(int search, uint32_t key = 0, bool restart = false) {
    // The key is passed as a 32-bit integer, not in the eight-byte form that the tag stores.
    const DictKeyPart part{u"Id", XDB_VALUE_U32, 4, 0};
    const DictKeyPart* parts[] = {&part};
    const DictKeyLayout layout{1, parts};
    Record record{};
    int32_t found = 1, row = 0;
    int16_t delivered = 1;
    const char* notes = nullptr;
    // The memo is fetched only when the read succeeded, because its block number comes from the
    // record. It is fetched after a miss as well, so that call must also succeed before "none" can
    // be returned.
    if (CALL(XDBReadOrSearchRecordByKey)(&data_, &tag_, &key, 0, search, &layout, &found, &record,
                                         kBindings, 0, &row, &delivered, restart) < 0 ||
        CALL(XDBFetchPersistentMemoField)(memo_, record.notesBlock, &notes, 0) < 0) {
      return "error";
    }
    // Both flags start at 1, so a miss counts only when the library has cleared the two of them.
    if (!found && !delivered) return "none";
    EXPECT_EQ(record.absent, 0);
    return std::to_string(record.id) + " " + record.name + " " + std::to_string(std::strlen(notes));
  }

  // The rows in the tag's order, up to "none" or the first "error".
  std::string Walk() {
    // Only the first read restarts the tag. The table as SetUp leaves it gives "9 nine 0, 20 first
    // 5, 20 second 0, 100 hundred 700, none".
    std::string rows = Read(XDB_SEARCH_NEXT, 0, true);
    for (std::string row = rows; row != "none" && row != "error";) {
      row = Read(XDB_SEARCH_NEXT);
      rows += ", " + row;
    }
    return rows;
  }

  ScopedSystemRoot root_;
  HMODULE library_ = LoadLibraryW(u"v2everu.dll");
  XDBHandle data_ = -1, memo_ = -1, index_ = -1, tag_ = -1;
};

TEST_F(XBase, ReadsAndSearchesInKeyOrder) {
  ASSERT_EQ(Open(), 0);
  EXPECT_EQ(Read(XDB_SEARCH_NEXT, 0, true), "9 nine 0");
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "20 first 5");
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "20 second 0");
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "100 hundred 700");
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "none");

  // An exact search lands on the first of two equal keys, and the next read goes on from there to
  // the second.
  EXPECT_EQ(Read(XDB_SEARCH_EQUAL, 20), "20 first 5");
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "20 second 0");
  EXPECT_EQ(Read(XDB_SEARCH_EQUAL, 10), "none");
  // A failed exact search leaves no place to continue from, even though 20 would follow 10.
  EXPECT_EQ(Read(XDB_SEARCH_NEXT), "none");
  // A seek takes the first key that is not below the one given: 21 leads to 100, and 101 is past
  // the end.
  EXPECT_EQ(Read(XDB_SEARCH_SEEK, 21), "100 hundred 700");
  EXPECT_EQ(Read(XDB_SEARCH_SEEK, 101), "none");

  // A row added while the table is open takes its place in the key order at once.
  Insert(1, "late", "");
  EXPECT_EQ(Read(XDB_SEARCH_FIRST), "1 late 0");
}

TEST_F(XBase, RefusesANumberThatIsTooWide) {
  ASSERT_EQ(Open(), 0);
  // 100000000 needs nine digits, one more than the Id column has.
  const double nineDigits = 1e8;
  const XDBStatus status = CALL(XDBPutFieldData)(data_, memo_, &nineDigits, XDB_NUMERIC, 0, 0, 0);
  char text[XDB_MESSAGE_SIZE] = {};
  EXPECT_EQ(CALL(XDBGetMsgFromResource)(status, text), 0);
  EXPECT_STREQ(text, "A value does not fit its column.");
}

TEST_F(XBase, AFileThatLostContentIsAnError) {
  // How much of each file's end is padding.
  const std::pair<const char16_t*, size_t> files[] = {
      {u"t.dbf", 1}, {u"t.mdx", 0}, {u"t.dbt", 506}};
  for (const auto& [name, padding] : files) {
    const std::string whole = root_.Read(name);
    // The first cut takes one byte of content beyond the padding, and later ones shrink by about
    // an eighth: after 999 comes 999 - 124 - 1 = 874. Below eight bytes the eighth is zero, so
    // each remaining length is tried down to an empty file.
    for (size_t size = whole.size() - padding; size-- > 0; size -= size / 8) {
      root_.Write(name, whole.substr(0, size));
      if (Open() < 0) continue;
      // Finding 20 takes the tag, row 3 and the memo "short", the last text that SetUp stored.
      // Either a refused open or this error will do, but not a plausible row.
      EXPECT_EQ(Read(XDB_SEARCH_EQUAL, 20), "error") << ToUtf8(name) << " cut to " << size;
      Close();
    }
    // Puts the file back whole, so that the next one is cut on its own.
    root_.Write(name, whole);
  }
}

// The tag's entries in t.mdx, in key order: 9 (row 2), 20 (row 3), 20 (row 4), 100 (row 1).
size_t EntryAt(size_t position) { return 21 + 12 * position; }
// An entry is this key followed by four bytes of row number. Entry 1 starts at 21 + 12 = 33, and
// its row number at 41.
constexpr size_t kKeySize = 8;

// The two ranges must not overlap. Entries 0 and 3 start at 21 and 57, far enough apart for twelve
// bytes each.
void SwapBytes(std::string& bytes, size_t a, size_t b, size_t count) {
  std::swap_ranges(bytes.begin() + a, bytes.begin() + a + count, bytes.begin() + b);
}

TEST_F(XBase, AnIndexEntryThatDoesNotFitItsRowIsAnError) {
  const struct {
    const char* what;
    void (*damage)(std::string& mdx);
    int search;  // XDB_SEARCH_NEXT walks the whole tag
    uint32_t key;
    // Entries that changed places still fit their own rows, so 100 is delivered before the broken
    // order shows. Raising the first key to 20 leaves no 9 to find, and lowering the last to 9
    // leaves nothing at or above 100; both must read as "error", not as "none".
    const char* reads;
  } cases[] = {
      {"two entries name each other's rows",
       [](std::string& mdx) { SwapBytes(mdx, EntryAt(0) + kKeySize, EntryAt(3) + kKeySize, 4); },
       XDB_SEARCH_NEXT, 0, "error"},
      {"two entries change places",
       [](std::string& mdx) { SwapBytes(mdx, EntryAt(0), EntryAt(3), 12); }, XDB_SEARCH_NEXT, 0,
       "100 hundred 700, error"},
      {"a raised key, found",
       [](std::string& mdx) { mdx.replace(EntryAt(0), kKeySize, mdx, EntryAt(1), kKeySize); },
       XDB_SEARCH_EQUAL, 20, "error"},
      {"a raised key, searched for",
       [](std::string& mdx) { mdx.replace(EntryAt(0), kKeySize, mdx, EntryAt(1), kKeySize); },
       XDB_SEARCH_EQUAL, 9, "error"},
      {"a lowered key, searched for",
       [](std::string& mdx) { mdx.replace(EntryAt(3), kKeySize, mdx, EntryAt(0), kKeySize); },
       XDB_SEARCH_SEEK, 100, "error"},
  };
  const std::string whole = root_.Read(u"t.mdx");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    std::string damaged = whole;
    test.damage(damaged);
    root_.Write(u"t.mdx", damaged);
    // The altered index still opens; the mismatch comes out only when entries are read.
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(test.search == XDB_SEARCH_NEXT ? Walk() : Read(test.search, test.key), test.reads);
    Close();
  }
}

TEST_F(XBase, AnotherProgramReadsItsFiles) {
  if (root_.NativePath().front() != '/') GTEST_SKIP() << "dbf_dump is a program of the Linux side";
  const std::string command = "dbf_dump --fs '|' '" + root_.NativePath(u"t.dbf") + "' > '" +
                              root_.NativePath(u"dump") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The dump lists rows in the order they were inserted, not in key order, and shows the long name
  // as stored, without its trailing blank.
  EXPECT_EQ(root_.Read(u"dump"),
            "100|hundred and|" + std::string(700, 'x') + "\n9|nine|\n20|first|short\n20|second|\n");
}

}  // namespace
}  // namespace tsdb
