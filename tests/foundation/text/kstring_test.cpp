/*
 * Checks the string class, whose copies share one block until one of them is edited. A table of
 * edits runs on shared and unshared strings, and again with memory refused, to show that the
 * copies and the failed string keep their text. Other tests count allocations, follow the capacity
 * as a string grows, search and slice by position, convert through the code page, and copy one
 * string from several threads.
 */
#include "foundation/text/kstring.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <thread>
#include <vector>

#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

struct Edit {
  void (*apply)(KStringW&);
  std::u16string_view result;  // of applying it to " aBc\n"
};

// Every entry must change the text, since the test without memory expects each of them to
// allocate. Several take their input from the string itself, which must still be readable while
// the result is built.
constexpr Edit kEdits[] = {
    {[](KStringW& s) { s += u"!"; }, u" aBc\n!"},
    {[](KStringW& s) { s += s; }, u" aBc\n aBc\n"},
    {[](KStringW& s) { s = s.c_str() + 2; }, u"Bc\n"},
    {[](KStringW& s) { s.Insert(1, s); }, u"  aBc\naBc\n"},
    {[](KStringW& s) { s.Insert(0, s.view().substr(2, 2)); }, u"Bc aBc\n"},
    {[](KStringW& s) { s.Insert(99, u'x'); }, u" aBc\nx"},
    {[](KStringW& s) { s.Erase(1, 2); }, u" c\n"},
    {[](KStringW& s) { s.Erase(3, 99); }, u" aB"},
    {[](KStringW& s) { s.SetCharAt(1, u'x'); }, u" xBc\n"},
    {[](KStringW& s) { s.MakeUpper(); }, u" ABC\n"},
    {[](KStringW& s) { s.MakeLower(); }, u" abc\n"},
    {[](KStringW& s) { s.TrimLeft(); }, u"aBc\n"},
    {[](KStringW& s) { s.Trim(); }, u"aBc"},
};

TEST(KString, EditsGiveTheSameTextSharedOrNotAndLeaveCopiesAlone) {
  for (const Edit& edit : kEdits) {
    const KStringW original = u" aBc\n";
    KStringW shared = original;
    // Going through the view makes a separate block, so this string is edited without a copy that
    // shares it.
    KStringW own = original.view();
    edit.apply(shared);
    edit.apply(own);
    EXPECT_EQ(shared.view(), edit.result);
    // Reading through c_str() also checks that the terminator is in the right place.
    EXPECT_EQ(std::u16string_view(own.c_str()), edit.result);
    EXPECT_EQ(original, u" aBc\n");
  }
}

TEST(KString, AnEditWithoutMemoryThrowsAndChangesNothing) {
  const KStringW original = u" aBc\n";
  for (const Edit& edit : kEdits) {
    KStringW shared = original;
    const auto starved = [&] {
      // The fault is confined to the lambda, because the checks around it may need memory
      // themselves.
      const AllocationFault fault;
      edit.apply(shared);
    };
    EXPECT_THROW(starved(), std::bad_alloc);
    EXPECT_EQ(shared, u" aBc\n");
  }
}

TEST(KString, CopiesEmptyStringsAndIdleEditsAllocateNothing) {
  const KStringW original = u"text";
  // Counting starts after the original has taken its block. The calls below change nothing: Trim
  // finds no blanks, Erase starts at the end, and SetCharAt writes the letter already there.
  const AllocationCounter allocations;
  KStringW copy = original;
  copy.Append(u"").Assign(copy.c_str());
  copy.Trim();
  copy.Erase(4);
  copy.SetCharAt(0, u't');
  const KStringW right = copy.Right(9);
  const KStringW none = static_cast<const char16_t*>(nullptr);
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(right.data(), original.data());
  EXPECT_EQ(none.data(), KStringW(u"").data());
}

TEST(KString, GrowsToTwiceItsLengthAndMayAppendItselfMeanwhile) {
  KStringW text = u"x";
  EXPECT_EQ(text.capacity(), 34u);
  text += std::u16string(32, u'x');
  // 33 units still fitted into 34, but 66 do not, so the text moves to a larger block while it is
  // also the source.
  text += text;
  EXPECT_EQ(text.capacity(), 100u);
  EXPECT_EQ(text, std::u16string(66, u'x'));

  KStringW copy = text;
  copy.Reserve(70);
  // 70 is less than the 100 of the shared block, yet the capacity changes: the copy has been given
  // a block of its own.
  EXPECT_EQ(copy.capacity(), 103u);
}

TEST(KString, FindsAndSlicesByPosition) {
  KStringW text = u"one,two,three";
  EXPECT_EQ(text.IndexOf(text.FindLastChar(u',')), 7u);
  EXPECT_EQ(text.IndexOf(text.Find(u"t", text.PositionAt(5))), 8u);
  EXPECT_TRUE(text.Find(u"four").AtEnd());
  EXPECT_EQ(text.Substring(text.Find(u"two"), text.FindLastChar(u',')), u"two");
  // Counts and positions past the end are cut down: Mid(11, 9) gives "ee" and Mid(99) nothing.
  EXPECT_EQ(text.Left(3) + text.Mid(11, 9) + text.Right(1) + text.Mid(99), u"oneeee");
  EXPECT_EQ(text.CharAt(13), KCharW());
  EXPECT_EQ(KStringW(u"ab", 4), std::u16string_view(u"ab\0\0", 4));

  // This copy forces Erase to move the text into a new block. The position has to follow it there,
  // as the last check shows by comparing with the new data().
  const KStringW keepsTheOldBlock = text;
  KStringIteratorW position = text.FindChar(u',');
  text.Erase(position, 5);
  text.Insert(position, u" or ");
  position.Advance(4);
  EXPECT_EQ(text, u"one or three");
  EXPECT_EQ(position.get(), text.data() + 7);
}

TEST(KString, ConvertsThroughTheCodePageOrFailsWithoutAChange) {
  KStringA narrow;
  ASSERT_TRUE(narrow.FromWide(u"é€"));
  EXPECT_FALSE(narrow.FromWide(u"漢"));
  EXPECT_TRUE(narrow.FromWide(nullptr));
  // Neither the failed conversion nor the null pointer has changed the text.
  EXPECT_EQ(narrow + "!", "\xE9\x80!");

  KStringW wide;
  ASSERT_TRUE(wide.FromNarrow(narrow.c_str()));
  EXPECT_EQ(wide, u"é€");
  // Sizes are in bytes and include the terminator: two characters need 3 narrow bytes or 6 wide
  // ones. The copies below therefore fail at 2, 5 and 4.
  EXPECT_EQ(wide.GetNarrowSize(), 3u);
  EXPECT_EQ(narrow.GetWideSize(), 6u);

  char bytes[3];
  char16_t units[3];
  EXPECT_EQ(wide.CopyToNarrow(bytes, 2), -1);
  EXPECT_EQ(wide.CopyToWide(units, 5), -1);
  EXPECT_EQ(narrow.CopyToWide(units, 4), -1);
  EXPECT_EQ(wide.CopyToNarrow(bytes, 3), 3);
  EXPECT_STREQ(bytes, "\xE9\x80");
}

TEST(KString, ThreadsMayShareABlock) {
  const KStringW original = u"shared";
  std::vector<std::thread> threads(4);
  for (std::thread& thread : threads) {
    thread = std::thread([&] {
      // Each round shares the original's block, leaves it on the append and destroys the copy. The
      // four threads thus keep changing one use count, which must lose no step or the block would
      // be freed too early.
      for (int i = 0; i < 5000; ++i) KStringW(original) += u'!';
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(original, u"shared");
}

}  // namespace
}  // namespace tsdb
