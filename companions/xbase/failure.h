// Inside the library a failure is thrown; the exports turn it into their status.
#pragma once

#include "tsdb/peers/xbase.h"

namespace tsdb::xbase {

enum class Failure : XDBStatus {
  kBadArgument = -1,
  kBadHandle = -2,
  kOutOfMemory = -3,
  kCannotOpen = -4,
  kCannotRead = -5,
  kCannotWrite = -6,
  kDamagedData = -7,
  kDamagedIndex = -8,
  kDamagedMemo = -9,
  kNoSuchTag = -10,
  kValueDoesNotFit = -11,
};

inline void Require(bool condition, Failure failure) {
  if (!condition) throw failure;
}

// Null for a value that is no failure of this library.
constexpr const char* Describe(Failure failure) {
  switch (failure) {
    case Failure::kBadArgument: return "An argument is missing or not valid.";
    case Failure::kBadHandle: return "The table or tag is not open.";
    case Failure::kOutOfMemory: return "There is not enough memory.";
    case Failure::kCannotOpen: return "A file of the table cannot be opened.";
    case Failure::kCannotRead: return "A file of the table cannot be read.";
    case Failure::kCannotWrite: return "A file of the table cannot be written.";
    case Failure::kDamagedData: return "The data file is damaged.";
    case Failure::kDamagedIndex: return "The index file is damaged.";
    case Failure::kDamagedMemo: return "The memo file is damaged.";
    case Failure::kNoSuchTag: return "The index file has no such tag.";
    case Failure::kValueDoesNotFit: return "A value does not fit its column.";
  }
  return nullptr;
}

}  // namespace tsdb::xbase
