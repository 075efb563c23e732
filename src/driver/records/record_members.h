// A record is described once, as the list of its members, and its defaults, its deep copy and its
// freeing all follow from that list:
//
//   template <>
//   constexpr auto kMembers<DbNamedType> =
//       std::tuple(Owned(&DbNamedType::name), Plain(&DbNamedType::valueType, kDbUnset));
//   template struct RecordOps<DbNamedType>;
//
// A member that is not listed starts as zero and is not copied. `size` sets itself.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <utility>

#include "driver/records/record.h"

namespace tsdb {

template <class Record>
constexpr auto kMembers = nullptr;

namespace members {

inline void CopyOwned(const char16_t* source, char16_t*& copy) { SetText(copy, source); }

template <class Record>
void CopyOwned(const Record* source, Record*& copy) {
  if (source) SetRecord(copy, CopyRecord(source));
}

inline void FreeOwned(char16_t*& text) noexcept { FreeText(std::exchange(text, nullptr)); }

template <class Record>
void FreeOwned(Record*& record) noexcept {
  FreeRecord(std::exchange(record, nullptr));
}

// Whether the record's own size reaches the end of the member, which is not read.
template <class Record, class T>
bool Covers(const Record& record, T Record::*member) {
  const Record layout{};
  const auto* start = reinterpret_cast<const std::byte*>(&layout);
  const auto* end = reinterpret_cast<const std::byte*>(&(layout.*member) + 1);
  return record.size >= static_cast<std::size_t>(end - start);
}

// What a kind of member does where it does not say otherwise: nothing.
struct Member {
  void Init(auto&) const {}
  void Copy(const auto&, auto&) const {}
  void Free(auto&) const noexcept {}
  // Runs once every member is freed, because arrays may share their count.
  void AfterFree(auto&) const noexcept {}
};

// Copied as it is: a number, or a pointer that is not owned.
template <class Record, class T>
struct Plain : Member {
  constexpr explicit Plain(T Record::*member, std::type_identity_t<T> initial = {})
      : member(member), initial(initial) {}

  void Init(Record& record) const { record.*member = initial; }
  void Copy(const Record& source, Record& copy) const { copy.*member = source.*member; }

  T Record::*member;
  T initial;
};

// A fixed array of numbers.
template <class Record, class T>
struct Numbers : Member {
  static constexpr std::size_t kCount = std::extent_v<T>;

  constexpr Numbers(T Record::*member, std::initializer_list<int> values) : member(member) {
    std::copy_n(values.begin(), kCount, initial);
  }

  void Init(Record& record) const { std::copy_n(initial, kCount, record.*member); }
  void Copy(const Record& source, Record& copy) const {
    std::copy_n(source.*member, kCount, copy.*member);
  }

  T Record::*member;
  T initial = {};
};

// A text or a sub-record, which may be null.
template <class Record, class T>
struct Owned : Member {
  constexpr explicit Owned(T* Record::*member) : member(member) {}

  void Copy(const Record& source, Record& copy) const { CopyOwned(source.*member, copy.*member); }
  void Free(Record& record) const noexcept { FreeOwned(record.*member); }

  T* Record::*member;
};

// A sub-record that is there from the start.
template <class Record, class T>
struct Required : Owned<Record, T> {
  constexpr explicit Required(T* Record::*member) : Owned<Record, T>(member) {}

  void Init(Record& record) const { record.*this->member = NewRecord<T>().release(); }
};

// A counted array of texts or sub-records.
template <class Record, class T>
struct Array : Member {
  constexpr Array(std::uint32_t Record::*count, T** Record::*items) : count(count), items(items) {}

  void Copy(const Record& source, Record& copy) const {
    const auto entries = Entries(source.*count, source.*items);
    if (entries.empty()) return;
    copy.*items = new T*[entries.size()]();
    copy.*count = source.*count;
    for (std::size_t i = 0; i < entries.size(); ++i) CopyOwned(entries[i], (copy.*items)[i]);
  }
  void Free(Record& record) const noexcept {
    for (T* entry : Entries(record.*count, record.*items)) FreeOwned(entry);
    delete[] std::exchange(record.*items, nullptr);
  }
  void AfterFree(Record& record) const noexcept { record.*count = 0; }

  std::uint32_t Record::*count;
  T** Record::*items;
};

// Bytes, their count and the flag that says whether they are owned. The three are optional
// together, and a copy always owns its bytes.
template <class Record>
struct Bytes : Member {
  constexpr Bytes(std::uint8_t* Record::*bytes, std::uint32_t Record::*count, DbFlag Record::*owned)
      : bytes(bytes), count(count), owned(owned) {}

  void Init(Record& record) const { record.*owned = 1; }
  void Copy(const Record& source, Record& copy) const {
    if (!Covers(source, owned) || !(source.*bytes) || source.*count == 0) return;
    copy.*bytes = new std::uint8_t[source.*count];
    copy.*count = source.*count;
    std::memcpy(copy.*bytes, source.*bytes, source.*count);
  }
  void Free(Record& record) const noexcept {
    if (record.*owned) delete[](record.*bytes);
    record.*bytes = nullptr;
    record.*count = 0;
  }

  std::uint8_t* Record::*bytes;
  std::uint32_t Record::*count;
  DbFlag Record::*owned;
};

// Copied only from a source that passes the test.
template <class Test, class Inner>
struct CopiedIf : Inner {
  constexpr CopiedIf(Test test, Inner inner) : Inner(inner), test(test) {}

  template <class Record>
  void Copy(const Record& source, Record& copy) const {
    if (test(source)) Inner::Copy(source, copy);
  }

  Test test;
};

// The size rule.
template <class Inner>
constexpr auto Optional(Inner inner) {
  return CopiedIf([inner](const auto& source) { return Covers(source, inner.member); }, inner);
}

template <class Inner>
constexpr auto NotCopied(Inner inner) {
  return CopiedIf([](const auto&) { return false; }, inner);
}

}  // namespace members

template <class Record>
void RecordOps<Record>::Init(Record& record) {
  if constexpr (requires { record.size; }) record.size = sizeof record;
  std::apply([&](const auto&... member) { (member.Init(record), ...); }, kMembers<Record>);
}

template <class Record>
void RecordOps<Record>::Copy(const Record& source, Record& copy) {
  std::apply([&](const auto&... member) { (member.Copy(source, copy), ...); }, kMembers<Record>);
}

template <class Record>
void RecordOps<Record>::Free(Record& record) noexcept {
  std::apply([&](const auto&... member) { (member.Free(record), ...); }, kMembers<Record>);
  std::apply([&](const auto&... member) { (member.AfterFree(record), ...); }, kMembers<Record>);
}

}  // namespace tsdb
