#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/utf8.h"
#include "tsdb/command.h"

namespace tsdb::host {

// The host's own memory for the records that it passes in. Copies of an arena share what was made
// until then, so a record lives as long as any of them.
class Arena {
 public:
  template <class T>
  T* Keep(T value) {
    auto kept = std::make_shared<T>(std::move(value));
    blocks_.push_back(kept);
    return kept.get();
  }

  // Also fills in the record's size.
  template <class Record>
  Record* Make(Record record) {
    record.size = sizeof record;
    return Keep(record);
  }

  char16_t* Text(std::u16string_view text) { return Keep(std::u16string(text))->data(); }
  char16_t* Text(std::string_view text) { return Text(FromUtf8(text)); }

  template <class T>
  DbPropertyValue* Scalar(DbValueType type, T value) {
    return Make(DbPropertyValue{.kind = kDbValueScalar, .valueType = type, .data = Keep(value)});
  }
  DbPropertyValue* String(std::u16string_view text) {
    return Make(
        DbPropertyValue{.kind = kDbValueScalar, .valueType = kDbString, .data = Text(text)});
  }

 private:
  std::vector<std::shared_ptr<void>> blocks_;
};

}  // namespace tsdb::host
