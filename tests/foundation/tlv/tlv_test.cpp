#include "foundation/tlv/tlv.h"

#include <gtest/gtest.h>

#include "foundation/errors/current_error.h"
#include "foundation/files/file.h"
#include "foundation/files/memory_storage.h"
#include "support/allocation/allocation_fault.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::string_literals;

enum class Medium { kMemory, kFile, kStream };
enum class Tag : std::uint16_t { kFirst = 0x2001, kEmpty = 2, kLast = 3, kAbsent = 4 };

const Bytes kThreeElements = {1, 0x20, 3, 0, 'a', 'b', 'c', 2, 0, 0, 0, 3, 0, 1, 0, 'z'};

class TLVReading : public testing::TestWithParam<Medium> {
 protected:
  TLVDescriptor& Open(const Bytes& bytes) {
    stream_.reset();
    const Bytes& kept = storage_.streams[u"s"] = bytes;
    const std::u16string path = root_.Write(u"s.tlv", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(InMemory()                    ? TLVOpenMemory(kept, stream_)
              : GetParam() == Medium::kFile ? TLVOpenFile(path, CFile::kModeRead, stream_)
                                            : TLVOpenStorageStream(storage_, u"s", stream_),
              kOk);
    return *stream_;
  }

  bool InMemory() const { return GetParam() == Medium::kMemory; }

 private:
  ScopedSystemRoot root_;
  MemoryStorage storage_;
  TLVDescriptorPtr stream_;
};

INSTANTIATE_TEST_SUITE_P(, TLVReading,
                         testing::Values(Medium::kMemory, Medium::kFile, Medium::kStream));

TEST_P(TLVReading, ReadsElementsInOrderUntilTheEnd) {
  TLVDescriptor& stream = Open(kThreeElements);
  TLVElement element;
  EXPECT_FALSE(stream.ReadIf(Tag::kLast));
  EXPECT_EQ(stream.Expect(Tag::kLast, element), 14563);
  ASSERT_EQ(stream.Expect(Tag::kFirst, element), kOk);
  EXPECT_EQ(Bytes(element.value().begin(), element.value().end()), (Bytes{'a', 'b', 'c'}));
  ASSERT_EQ(stream.ReadElement(element), kOk);
  EXPECT_TRUE(element.tag() == Tag::kEmpty && element.empty());

  TLVHeader header;
  std::unique_ptr<std::uint8_t[]> block;
  ASSERT_EQ(stream.ReadElementAlloc(header, block), kOk);
  EXPECT_EQ(block[header.length - 1], 'z');
  EXPECT_EQ(stream.PeekElement(header), 14543);
}

TEST_P(TLVReading, SeeksATagWithoutConsumingIt) {
  TLVDescriptor& stream = Open(kThreeElements);
  EXPECT_EQ(stream.SeekTag(Tag::kLast), kOk);
  EXPECT_TRUE(stream.NextIs(Tag::kLast));
  EXPECT_EQ(stream.SeekTag(Tag::kAbsent), 14543);
}

TEST_P(TLVReading, DamageGivesAStatusAndKeepsThePosition) {
  const struct {
    Bytes bytes;
    Status inMemory;
    Status elsewhere;
  } cases[] = {
      {{0, 0, 0, 0, 1, 0, 0, 0}, 14563, 14563},  // tag 0
      {{1, 0, 0xF1, 0xFF}, 14563, 14563},        // too long
      {{1, 0, 2}, 14563, 14543},                 // header cut
      {{1, 0, 2, 0, 'a'}, 14563, 14563},         // value cut
      {{1, 0, 2, 0}, 14563, 14563},              // value missing
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(testing::PrintToString(damaged.bytes));
    TLVDescriptor& stream = Open(damaged.bytes);
    const Status expected = InMemory() ? damaged.inMemory : damaged.elsewhere;
    TLVElement element;
    EXPECT_EQ(stream.ReadElement(element), expected);
    EXPECT_EQ(stream.ReadElement(element), expected);
    EXPECT_EQ(CKGetCurrentError().code(), expected);
    EXPECT_NE(stream.SeekTag(Tag::kLast), kOk);
  }
}

TEST_P(TLVReading, AReadWithoutMemoryCanBeRepeated) {
  TLVDescriptor& stream = Open(kThreeElements);
  TLVElement element;
  const Status starved = (AllocationFault(), stream.ReadElement(element));
  EXPECT_EQ(starved, 14594);
  EXPECT_EQ(stream.Expect(Tag::kFirst, element), kOk);
}

TEST_P(TLVReading, CopiesValuesIntoTheCallersBuffer) {
  Bytes two(2);
  Bytes four(4);
  std::size_t length = 9;
  TLVDescriptor& stream = Open(kThreeElements);
  EXPECT_FALSE(TLVReadTagged(stream, Tag::kFirst, two, length));
  EXPECT_EQ(TLVReadExact(stream, Tag::kFirst, four), 14563);
  EXPECT_EQ(TLVReadUpTo(stream, Tag::kFirst, two, length), kOk);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(two, (Bytes{'a', 'b'}));

  EXPECT_FALSE(TLVReadTagged(stream, Tag::kEmpty, two, length));
  EXPECT_TRUE(TLVReadTagged(stream, Tag::kLast, two, length));
  EXPECT_EQ(length, 1u);
  EXPECT_EQ(TLVReadUpTo(Open({2, 0, 0, 0}), Tag::kEmpty, two, length), 14594);
}

class TLVWriting : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TLVOpenFile(root_.Path(u"s"), CFile::kModeCreate | CFile::kModeWrite, stream_), kOk);
  }

  std::string Written() {
    EXPECT_EQ(TLVClose(std::move(stream_)), kOk);
    return root_.Read(u"s");
  }

  ScopedSystemRoot root_;
  TLVDescriptorPtr stream_;
};

TEST_F(TLVWriting, NarrowTextIsZeroFilledToItsLength) {
  EXPECT_EQ(WriteNarrowStringRecord(*stream_, 1, u"é€"), kOk);
  EXPECT_EQ(WriteNarrowStringRecord(*stream_, 2, 9, nullptr), kOk);
  EXPECT_EQ(WriteNarrowStringRecord(*stream_, 3, 5, u"a"), kOk);
  EXPECT_EQ(Written(), "\1\0\5\0\xE9\x80\0\0\0\3\0\5\0a\0\0\0\0"s);
}

TEST_F(TLVWriting, WhatNoReaderAcceptsIsNotWritten) {
  EXPECT_EQ(stream_->WriteElement(0, Bytes(1)), 14563);
  EXPECT_EQ(stream_->WriteElement(1, Bytes(65521)), 14563);
  EXPECT_EQ(stream_->WriteElement(1, Bytes(65537)), 14563);
  EXPECT_EQ(stream_->WriteElementPtr(1, 1, nullptr), 14594);
  EXPECT_EQ(WriteNarrowStringRecord(*stream_, 1, std::u16string(32760, u'x')), 14594);
  EXPECT_EQ(WriteNarrowStringRecord(*stream_, 1, std::u16string(32768, u'x')), 14594);
  EXPECT_EQ(Written(), "");
}

TEST_F(TLVWriting, TheLongestElementsReadBackAndPeekingIsFree) {
  for (std::uint8_t i = 1; i <= 3; ++i) ASSERT_EQ(stream_->WriteElement(i, Bytes(65520, i)), kOk);
  Written();
  ASSERT_EQ(TLVOpenFile(root_.Path(u"s"), CFile::kModeRead, stream_), kOk);
  EXPECT_NE(stream_->WriteElement(1, {}), kOk);

  for (std::uint8_t i = 1; i <= 3; ++i) {
    ASSERT_TRUE(stream_->NextIs(i));
    {
      const FileFault anyFileOperation(1);
      EXPECT_TRUE(stream_->NextIs(i));
    }
    Bytes value(65520);
    ASSERT_EQ(TLVReadExact(*stream_, i, value), kOk);
    EXPECT_TRUE(value == Bytes(65520, i));
  }
}

TEST_F(TLVWriting, BufferedWritesReachTheFileOrFailAtClosing) {
  Written();
  ASSERT_EQ(TLVOpenBufferedFile(root_.Path(u"s"), CFile::kModeWrite, stream_), kOk);
  {
    const FileFault nextFileOperation(1);
    EXPECT_EQ(stream_->WriteElement(1, Bytes{'a'}), kOk);
    const auto status = TLVClose(std::move(stream_));
    EXPECT_EQ(status != kOk, nextFileOperation.fired());
  }

  ASSERT_EQ(TLVOpenBufferedFile(root_.Path(u"s"), CFile::kModeWrite, stream_), kOk);
  EXPECT_EQ(stream_->WriteElement(1, Bytes(65520, 'b')), kOk);
  EXPECT_EQ(stream_->WriteElement(2, Bytes{'c'}), kOk);
  using namespace std::string_literals;
  EXPECT_TRUE(Written() == "\1\0\xF0\xFF"s + std::string(65520, 'b') + "\2\0\1\0c"s);
}

TEST(TLVOpening, FailuresLeaveNoDescriptor) {
  const ScopedSystemRoot root;
  MemoryStorage storage;
  TLVDescriptorPtr stream;
  EXPECT_EQ(TLVOpenFile(root.Path(u"none"), CFile::kModeRead, stream), 14531);
  EXPECT_EQ(TLVOpenStorageStream(storage, u"none", stream), 14531);
  EXPECT_EQ(TLVOpenMemory({}, stream), 14594);
  EXPECT_EQ(stream, nullptr);
}

TEST(TLVOpening, MemoryIsReadOnlyAndAStorageCanFillUp) {
  MemoryStorage storage;
  storage.maxStreamSize = 6;
  TLVDescriptorPtr stream;
  ASSERT_EQ(TLVCreateStorageStream(storage, u"s", stream), kOk);
  EXPECT_EQ(stream->WriteElement(7, Bytes{9}), kOk);
  EXPECT_EQ(storage.streams[u"s"], (Bytes{7, 0, 1, 0, 9}));
  EXPECT_EQ(stream->WriteElement(7, {}), 14542);

  ASSERT_EQ(TLVNewMemory({}, stream), kOk);
  EXPECT_EQ(stream->WriteElement(7, {}), 14593);
}

}  // namespace
}  // namespace tsdb
