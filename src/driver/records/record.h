// Making, copying and freeing the host's records (include/tsdb/), all in the same way:
//
//   RecordPtr<DbTableInfo> table = NewRecord<DbTableInfo>();   // with its size and defaults
//   SetText(table->name, name);
//   *out = table.release();                                    // comes back to FreeRecord
//
// Whatever allocates throws std::bad_alloc, and then has changed and leaked nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tsdb/command.h"
#include "tsdb/properties.h"
#include "tsdb/records.h"

namespace tsdb {

// Instantiated for each record from the list of its members; see record_members.h.
template <class Record>
struct RecordOps {
  // `record` is all zeros.
  static void Init(Record& record);
  // `copy` has just been initialised.
  static void Copy(const Record& source, Record& copy);
  static void Free(Record& record) noexcept;
};

// Frees what the record owns and leaves those members null.
template <class Record>
void FreeContents(Record& record) noexcept {
  RecordOps<Record>::Free(record);
}

// Null is accepted.
template <class Record>
void FreeRecord(Record* record) noexcept {
  if (record) FreeContents(*record);
  delete record;
}

struct RecordDeleter {
  template <class Record>
  void operator()(Record* record) const noexcept {
    FreeRecord(record);
  }
};

template <class Record>
using RecordPtr = std::unique_ptr<Record, RecordDeleter>;

template <class Record>
RecordPtr<Record> NewRecord() {
  RecordPtr<Record> record(new Record{});
  RecordOps<Record>::Init(*record);
  return record;
}

// A deep copy; an optional member is taken only when the source's size covers it. A null source
// gives the defaults, except that a foreign key then has neither kind nor rule.
template <class Record>
RecordPtr<Record> CopyRecord(const Record* source) {
  RecordPtr<Record> copy = NewRecord<Record>();
  if (source) {
    RecordOps<Record>::Copy(*source, *copy);
  } else if constexpr (std::is_same_v<Record, DbForeignKeyInfo>) {
    copy->kind = copy->rule = 0;
  }
  return copy;
}

// Replaces a sub-record.
template <class Record>
void SetRecord(Record*& member, RecordPtr<Record> record) noexcept {
  FreeRecord(member);
  member = record.release();
}

// ---- Texts

// Replace a text by a copy of another. A null pointer leaves no text.
void SetText(char16_t*& member, const char16_t* text);
void SetText(char16_t*& member, std::u16string_view text);

// Also frees what CKWcsDup made. Null is accepted.
void FreeText(char16_t* text) noexcept;

// ---- Arrays of records

// The entries of a counted array, of which there are none when it is null.
template <class Item>
std::span<Item* const> Entries(std::uint32_t count, Item* const* items) {
  return {items, items ? count : 0};
}

// Grows a record's array by one.
template <class Record>
Record& AppendEntry(std::uint32_t& count, Record**& items, RecordPtr<Record> entry) {
  const auto old = Entries(count, items);
  auto** grown = new Record*[old.size() + 1];
  std::copy(old.begin(), old.end(), grown);
  grown[old.size()] = entry.release();
  delete[] items;
  items = grown;
  count = static_cast<std::uint32_t>(old.size() + 1);
  return *grown[count - 1];
}

// The array that a host receives, null for no records. It comes back to FreeRecordList.
template <class Record>
[[nodiscard]] Record** ReleaseRecordList(std::vector<RecordPtr<Record>> records) {
  if (records.empty()) return nullptr;
  auto** items = new Record*[records.size()];
  for (std::size_t i = 0; i < records.size(); ++i) items[i] = records[i].release();
  return items;
}

// The array and any entry may be null.
template <class Record>
void FreeRecordList(std::uint32_t count, Record** items) noexcept {
  for (Record* item : Entries(count, items)) FreeRecord(item);
  delete[] items;
}

}  // namespace tsdb
