// The options that a query carries with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/bytes/byte_span.h"
#include "foundation/bytes/stored_flag.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Copies of the user's options, named as in their groups. The defaults stand where a group cannot
// be had.
struct QueryOptions {
  StoredFlag indexSpeed = true;
  StoredFlag dosString;
  StoredFlag dosMemo;
  std::int16_t convertDateTimeOption = 0;
  StoredFlag convertNullToDefault;
  std::int16_t keylessSetting = 1;
  std::int16_t zoom = 1;  // 2 minus the magnification index
  StoredFlag caseSensitiveSQLData = true;
  StoredFlag autoArrangeLines;
  StoredFlag createGroupTree = true;
  bool cartesianProduct = false;
  StoredFlag doAsyncQuery;
  StoredFlag browseDistinct = true;

  // Stored with the rest; no option sets them.
  KStringW text;
  std::uint16_t reservedWord = 0;
  std::uint16_t reservedLastWord = 0;
  std::uint32_t reservedBits = 0;  // those beside cartesianProduct
};

// While a query reads, some of its options override the process's own.
class DatabaseOptionsRecord : public QueryOptions {
 public:
  static constexpr std::size_t kStoredSize = 116;

  // Takes the user's present options.
  void SetDefaults();
  // Leaves alone what Acquire has saved.
  void Assign(const QueryOptions& options) { QueryOptions::operator=(options); }

  // The first Acquire puts the overrides in force, and the last Release takes them back.
  void Acquire();
  void Release();
  std::size_t GetUseCount() const { return useCount_; }

  std::vector<std::uint8_t> Encode() const;
  // Takes the options of a stored record, and the user's for what a short one lacks. The state of
  // the overrides belongs to this process and is never taken from it.
  void Decode(ByteSpan stored);

 private:
  struct Overridden {
    bool dosString = false;
    bool dosMemo = false;
    std::int16_t convertDateTimeOption = 0;
    std::int32_t keylessSetting = 0;
    bool caseSensitiveSQLData = false;
    bool cartesianProduct = false;
    bool doAsyncQuery = false;
  };

  Overridden saved_;
  std::size_t useCount_ = 0;
};

}  // namespace tsdb
