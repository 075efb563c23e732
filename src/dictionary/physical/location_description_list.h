// Two location descriptions for each table, such as those before and after the user moved it.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/physical/legacy_lookups.h"
#include "dictionary/physical/location_description.h"
#include "foundation/messages/status.h"

namespace tsdb {

enum class WhichLocation { kFirst, kSecond };

class LocationEntry {
 public:
  explicit LocationEntry(std::int32_t tableNumber = kNoTableNumber) : tableNumber_(tableNumber) {}

  std::int32_t GetTableNumber() const { return tableNumber_; }
  bool IsEmpty() const { return !descriptions_[0] && !descriptions_[1]; }

  void Set(WhichLocation which, std::unique_ptr<LocationDescription> description);
  // A dictionary stands for all the tables, so the entry becomes that of table 0.
  void SetDictLocation(WhichLocation which, std::u16string_view path);

  // Null when the description is missing or of another kind.
  const DictLocationDescription* GetDictLocation(WhichLocation which) const;
  const FileLocationDescription* GetFileLocation(WhichLocation which) const;
  const SQLLocationDescription* GetSQLLocation(WhichLocation which) const;

  std::optional<std::u16string_view> GetKindText(WhichLocation which) const;
  // False without a first description.
  bool CheckFirst(std::int32_t value) const;

 private:
  const LocationDescription* Get(WhichLocation which) const;

  std::int32_t tableNumber_;
  std::array<std::unique_ptr<LocationDescription>, 2> descriptions_;
};

// Entries stay where they are until FreeChain.
class LocationDescriptionList {
 public:
  // The first entry of that number, or null.
  const LocationEntry* FindEntry(std::int32_t tableNumber) const;
  LocationEntry& AppendEntry() { return AppendNode(LocationEntry()); }
  LocationEntry& AppendNode(LocationEntry entry);
  void FreeChain() { entries_.clear(); }

  // These add the entry if it is missing. They answer kOk, or kOutOfMemory and change nothing.
  Status SetFileLocation(std::int32_t tableNumber, WhichLocation which, const LocationNames& names,
                         const FileLocation& location) noexcept;
  Status SetSQLLocation(std::int32_t tableNumber, WhichLocation which, const LocationNames& names,
                        const SQLLocation& location) noexcept;

  // As those of LocationEntry; nothing for a table without an entry.
  const FileLocationDescription* GetFileLocation(std::int32_t tableNumber,
                                                 WhichLocation which) const;
  const SQLLocationDescription* GetSQLLocation(std::int32_t tableNumber, WhichLocation which) const;
  std::optional<std::u16string_view> GetKindTextOf(std::int32_t tableNumber,
                                                   WhichLocation which) const;

 private:
  template <typename Description, typename Location>
  Status SetLocation(std::int32_t tableNumber, WhichLocation which, const LocationNames& names,
                     const Location& location) noexcept;
  LocationEntry& FindOrAppendEntry(std::int32_t tableNumber);

  std::list<LocationEntry> entries_;
};

}  // namespace tsdb
