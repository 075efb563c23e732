// Atoms, and the clipboard formats that are numbered the same way.

#include "platform/system/atoms.h"

#include <mutex>
#include <string>
#include <vector>

#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/windowing.h"

namespace tsdb::posix {
namespace {

// Numbers names from 0xC000 up. An entry's index is its number less kFirstAtom, so entries are
// never removed or reordered. The mutex guards the entries, and the private helpers expect it to
// be held.
class AtomTable {
 public:
  ATOM Add(std::u16string_view name) {
    if (name.empty() || name.size() > kLongestName) return Fail<ATOM>(ERROR_INVALID_PARAMETER);

    const std::lock_guard lock(mutex_);
    // An unknown name gives entries_.size(), which is also where its entry will go. The result is
    // kCapacity only when the table is full and the name is new, so known names can still gain
    // uses.
    const size_t index = IndexOf(name);
    if (index == kCapacity) return Fail<ATOM>(ERROR_NOT_ENOUGH_MEMORY);
    if (index == entries_.size()) entries_.push_back({std::u16string(name)});
    ++entries_[index].uses;
    // Index 2 gives 0xC002, and the last index, 0x3FFF, gives 0xFFFF, the largest number 16 bits
    // can hold.
    return static_cast<ATOM>(kFirstAtom + index);
  }

  ATOM Find(std::u16string_view name) {
    const std::lock_guard lock(mutex_);
    const size_t index = IndexOf(name);
    return IsLive(index) ? static_cast<ATOM>(kFirstAtom + index) : Fail<ATOM>(ERROR_FILE_NOT_FOUND);
  }

  void Delete(ATOM atom) {
    const std::lock_guard lock(mutex_);
    // A number below kFirstAtom wraps round to a huge index, which IsLive turns down. An entry
    // with no uses is turned down too, so the count cannot drop below zero.
    if (IsLive(atom - kFirstAtom)) --entries_[atom - kFirstAtom].uses;
  }

 private:
  static constexpr size_t kFirstAtom = 0xC000;
  static constexpr size_t kCapacity = 0x4000;
  static constexpr size_t kLongestName = 255;

  // A name keeps its number after its last use.
  struct Entry {
    std::u16string name;
    size_t uses = 0;
  };

  size_t IndexOf(std::u16string_view name) const {
    size_t index = 0;
    while (index < entries_.size() && !SameName(entries_[index].name, name)) ++index;
    return index;
  }

  bool IsLive(size_t index) const { return index < entries_.size() && entries_[index].uses > 0; }

  std::mutex mutex_;
  std::vector<Entry> entries_;
};

// The tables count separately, so one number can stand for different names in the two.
AtomTable globalAtoms;
AtomTable clipboardFormats;

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

ATOM GlobalAddAtomW(const char16_t* name) {
  return OrOutOfMemory<ATOM>(0, [&] { return globalAtoms.Add(TextArgument(name)); });
}

ATOM GlobalFindAtomW(const char16_t* name) { return globalAtoms.Find(TextArgument(name)); }

ATOM GlobalDeleteAtom(ATOM atom) {
  globalAtoms.Delete(atom);
  return 0;
}

UINT RegisterClipboardFormatW(const char16_t* name) {
  return OrOutOfMemory<ATOM>(0, [&] { return clipboardFormats.Add(TextArgument(name)); });
}
