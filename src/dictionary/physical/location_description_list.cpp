/*
 * Keeps location descriptions by table number, each entry holding one per WhichLocation slot.
 * Setters build a description and move it into the slot, creating the entry when needed. Getters
 * search the entries in order and return borrowed pointers, or null when the entry, the slot or
 * the requested kind is absent.
 */
#include "dictionary/physical/location_description_list.h"

#include <utility>

#include "foundation/errors/current_error.h"

namespace tsdb {

const LocationDescription* LocationEntry::Get(WhichLocation which) const {
  return descriptions_[static_cast<std::size_t>(which)].get();
}

// The previous description in the slot is destroyed, so pointers obtained from Get for it become
// invalid.
void LocationEntry::Set(WhichLocation which, std::unique_ptr<LocationDescription> description) {
  descriptions_[static_cast<std::size_t>(which)] = std::move(description);
}

void LocationEntry::SetDictLocation(WhichLocation which, std::u16string_view path) {
  auto description = std::make_unique<DictLocationDescription>();
  description->SetPath(path);
  Set(which, std::move(description));
  // The entry gives up its table number, so a search for the former number no longer finds it.
  tableNumber_ = 0;
}

// dynamic_cast passes a null through, so an empty slot and a description of another kind both
// answer null.
const DictLocationDescription* LocationEntry::GetDictLocation(WhichLocation which) const {
  return dynamic_cast<const DictLocationDescription*>(Get(which));
}

const FileLocationDescription* LocationEntry::GetFileLocation(WhichLocation which) const {
  return dynamic_cast<const FileLocationDescription*>(Get(which));
}

const SQLLocationDescription* LocationEntry::GetSQLLocation(WhichLocation which) const {
  return dynamic_cast<const SQLLocationDescription*>(Get(which));
}

// The kinds return views of string literals, so the text outlives the description.
std::optional<std::u16string_view> LocationEntry::GetKindText(WhichLocation which) const {
  if (const LocationDescription* description = Get(which)) return description->KindText();
  return std::nullopt;
}

bool LocationEntry::CheckFirst(std::int32_t value) const {
  const LocationDescription* first = Get(WhichLocation::kFirst);
  return first && first->CheckValue(value);
}

// The first match wins. AppendNode does not look for duplicates, so a second entry with the same
// number stays hidden behind the first.
const LocationEntry* LocationDescriptionList::FindEntry(std::int32_t tableNumber) const {
  for (const LocationEntry& entry : entries_) {
    if (entry.GetTableNumber() == tableNumber) return &entry;
  }
  return nullptr;
}

LocationEntry& LocationDescriptionList::AppendNode(LocationEntry entry) {
  return entries_.emplace_back(std::move(entry));
}

// Searches just as FindEntry does, but a miss adds an empty entry under that number.
LocationEntry& LocationDescriptionList::FindOrAppendEntry(std::int32_t tableNumber) {
  for (LocationEntry& entry : entries_) {
    if (entry.GetTableNumber() == tableNumber) return entry;
  }
  return AppendNode(LocationEntry(tableNumber));
}

template <typename Description, typename Location>
Status LocationDescriptionList::SetLocation(std::int32_t tableNumber, WhichLocation which,
                                            const LocationNames& names,
                                            const Location& location) noexcept {
  // An exception that left this noexcept function would end the process, so everything that
  // allocates or copies runs inside the guard.
  return CKGuard([&] {
    auto description = std::make_unique<Description>();
    description->SetTexts(names);
    description->Set(location);
    // The description is complete before the list is touched: if copying the names or the location
    // throws, no empty entry is left behind and an existing description stays in place.
    FindOrAppendEntry(tableNumber).Set(which, std::move(description));
    return kOk;
  });
}

Status LocationDescriptionList::SetFileLocation(std::int32_t tableNumber, WhichLocation which,
                                                const LocationNames& names,
                                                const FileLocation& location) noexcept {
  return SetLocation<FileLocationDescription>(tableNumber, which, names, location);
}

Status LocationDescriptionList::SetSQLLocation(std::int32_t tableNumber, WhichLocation which,
                                               const LocationNames& names,
                                               const SQLLocation& location) noexcept {
  return SetLocation<SQLLocationDescription>(tableNumber, which, names, location);
}

// Null has three causes that the caller cannot tell apart: no entry for the number, an empty slot,
// or a description of another kind.
const FileLocationDescription* LocationDescriptionList::GetFileLocation(std::int32_t tableNumber,
                                                                        WhichLocation which) const {
  const LocationEntry* entry = FindEntry(tableNumber);
  return entry ? entry->GetFileLocation(which) : nullptr;
}

const SQLLocationDescription* LocationDescriptionList::GetSQLLocation(std::int32_t tableNumber,
                                                                      WhichLocation which) const {
  const LocationEntry* entry = FindEntry(tableNumber);
  return entry ? entry->GetSQLLocation(which) : nullptr;
}

// Unlike the typed getters, this works for a description of whatever kind, so it can tell which of
// them to call.
std::optional<std::u16string_view> LocationDescriptionList::GetKindTextOf(
    std::int32_t tableNumber, WhichLocation which) const {
  const LocationEntry* entry = FindEntry(tableNumber);
  return entry ? entry->GetKindText(which) : std::nullopt;
}

}  // namespace tsdb
