/*
 * Checks the growable arrays of objects, values, texts and raw pointers, and the bit array with
 * its range functions. Letter objects log their deletion, which separates removing a pointer from
 * deleting what it points to. Other tests make allocation fail or pass bad indexes and then look
 * for unchanged contents. The last one stores and loads bits through two archives on one file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/errors/current_error.h"
#include "foundation/objects/bit_array.h"
#include "foundation/objects/object_array.h"
#include "foundation/objects/value_array.h"
#include "platform/classlib/archive.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

struct Letter : CKObject {
  explicit Letter(char letter, std::string* log = nullptr) : name(letter), deleted(log) {}
  ~Letter() override {
    // Letters on the stack are made without a log, so only the heap ones leave a trace.
    if (deleted) *deleted += name;
  }
  bool IsEqual(const CKObject& other) const override {
    return dynamic_cast<const Letter&>(other).name == name;
  }

  char name;
  std::string* deleted;
};

TEST(ObjectArray, GrowsByItsStepOrByAnEighth) {
  const struct {
    // Without a step the array grows by an eighth of its size, but by no less than 4 and no more
    // than 1024: 1 becomes 5, 80 becomes 90, and 10'000 becomes 11'024 rather than 11'250. An
    // empty array starts with a single slot.
    int size, growBy, capacityAfterAdd;
  } cases[] = {{0, 0, 1}, {1, 0, 5}, {3, 10, 13}, {80, 0, 90}, {10'000, 0, 11'024}};
  for (const auto& test : cases) {
    CKObjectArray<> array;
    array.SetSize(test.size, test.growBy);
    array.Add(nullptr);
    EXPECT_EQ(array.capacity(), test.capacityAfterAdd);
    array.SetSize(0);
    EXPECT_EQ(array.capacity(), 0);
  }
}

TEST(ObjectArray, DeletesOnlyWhenTold) {
  std::string deleted;
  Letter kept('k');
  CKObjectArray<Letter> array;
  array.Add(new Letter('b', &deleted));
  array.InsertAt(new Letter('a', &deleted), 0);
  // Index -1 appends, so the array is now a, b, k. Setting slot 4 next leaves slot 3 null and
  // makes the size 5.
  array.InsertAt(&kept, -1);
  array.SetAtGrow(new Letter('c', &deleted), 4);

  EXPECT_EQ(array.Remove(&kept), 2);
  EXPECT_EQ(array.Remove(&kept), -1);
  array.RemoveAtAndDelete(2);  // a null slot
  EXPECT_EQ(array.size(), 4);
  EXPECT_THROW(array[4], CInvalidArgException);

  Letter twin('c');
  // The match goes by IsEqual, not by address: twin is another object with the same letter. The
  // search has to pass the null slot at 2 to reach it.
  EXPECT_EQ(array.FindMatch(twin), array[3]);
  EXPECT_FALSE(array.AddIfAbsent(&twin));
  array.RemoveAllAndDelete();
  EXPECT_EQ(deleted, "cba");
}

TEST(ValueArray, AnswersFalseAndStaysAsItWasWhenItCannotChange) {
  CKDWordArray array;
  ASSERT_TRUE(array.Add(7));
  const bool changed = [&] {
    // The fault ends with the lambda, so the checks below can allocate again. SetSize is reached
    // only if Add has answered false.
    const AllocationFault fault;
    return array.Add(8) || array.SetSize(100);
  }();
  EXPECT_FALSE(changed || array.SetSize(-1) || array.RemoveAt(1) || array.SetAt(-1, 0));
  EXPECT_EQ(array.size(), 1);
  EXPECT_THROW(array.GetAt(1), CInvalidArgException);
  EXPECT_TRUE(array.InsertAt(array.GetAt(0), 0));
  EXPECT_EQ(array.GetAt(1), 7u);
}

TEST(ValueArray, FindsTextsWithOrWithoutCase) {
  CKStringArray array;
  array.Add(u"Été");
  // The accented letters lie outside ASCII, so ignoring case has to cover them too.
  EXPECT_EQ(array.Find(u"éTÉ"), -1);
  EXPECT_EQ(array.Find(u"éTÉ", false), 0);
}

TEST(PointerArray, FreesOnlyWhatItIsToldTo) {
  int borrowed = 0;
  CKPtrArray array;
  array.Add(&borrowed);
  for (int i = 0; i < 3; ++i) array.Add(::operator new(8));
  // The slots are the borrowed int and three blocks. Block 2 is freed and slot 0 merely removed,
  // which leaves two. The borrowed address is then no longer found, so the call after that must
  // not free it.
  EXPECT_EQ(array.RemoveAndDelete(array.GetAt(2)), 2);
  EXPECT_EQ(array.Remove(&borrowed), 0);
  EXPECT_EQ(array.RemoveAndDelete(&borrowed), -1);
  EXPECT_EQ(array.size(), 2);
  array.RemoveAllAndDelete();
  EXPECT_TRUE(array.empty());
}

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const CKBitArray& bits) { return {bits.GetBytes().begin(), bits.GetBytes().end()}; }

TEST(BitArray, SetsClearsAndCopiesOverlappingRanges) {
  Bytes bytes(3);
  // Both ends are included: bits 6 to 16 give C0 FF 01, counted from the lowest bit. The index
  // 65536 + 8 wraps to 8, which turns FF into FE.
  CKSetBitRange(bytes, 6, 16);
  CKClearBit(bytes, 65536 + 8);
  EXPECT_EQ(bytes, (Bytes{0xC0, 0xFE, 0x01}));

  CKBitArray bits;
  bits.SetBytes(Bytes{0x35, 0x00});
  // The arguments are target, source and count. The ranges overlap in bits 4 to 7, and a plain
  // upward copy would read those after overwriting them, giving 55 05 instead of 55 03.
  bits.CopyBits(4, 0, 8);
  EXPECT_EQ(BytesOf(bits), (Bytes{0x55, 0x03}));
  bits.CopyBits(0, 4, 12);
  EXPECT_EQ(BytesOf(bits), (Bytes{0x35, 0x00}));
  EXPECT_THROW(bits.CopyBits(12, 0, 5), CInvalidArgException);
}

TEST(Serialize, BitsMakeTheRoundTripAndPointersRefuse) {
  const ScopedSystemRoot root;
  CFile file;
  ASSERT_TRUE(file.Open(root.Path(u"bits").c_str(), CFile::kModeCreate | CFile::kModeReadWrite));
  CArchive store(file, CArchive::Mode::kStore);
  CArchive load(file, CArchive::Mode::kLoad);

  CKBitArray bits;
  bits.SetSize(9);
  bits.SetBytes(Bytes{0x12, 0x01});
  bits.Serialize(store);
  store << 8 << INT32_MAX;  // an array whose bytes are missing
  file.SeekToBegin();

  CKBitArray loaded;
  EXPECT_EQ(loaded.SerializeStatus(load), kOk);
  // The second record announces INT32_MAX but has no bytes. The load fails, and the nine bits read
  // before stay in place.
  EXPECT_EQ(loaded.SerializeStatus(load), 14660);
  EXPECT_EQ(loaded.size(), 9);
  EXPECT_EQ(BytesOf(loaded), (Bytes{0x12, 0x01}));

  // This code is a marker: a plain object's Serialize leaves it alone, while the pointer array
  // throws and replaces it with 14593.
  CKSetError(14594);
  CKObject().Serialize(store);
  EXPECT_EQ(CKGetCurrentError().code(), 14594);
  EXPECT_THROW(CKObjectArray<>().Serialize(store), CNotSupportedException);
  EXPECT_EQ(CKGetCurrentError().code(), 14593);
}

}  // namespace
}  // namespace tsdb
