/*
 * Implements a string that is one pointer to a counted block, with the units stored right behind
 * the block's header. Copies retain the block, and a write goes into it only while the count is
 * exactly 1 and the text still fits with its terminator; otherwise the text moves to a new block.
 * Append, Assign and Splice each make that choice, and inserting, erasing and trimming go through
 * them. Characters are found by walking from the start with Width, since byte text may mix
 * one-byte and two-byte characters.
 */
#include "foundation/text/kstring.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <utility>

#include "foundation/errors/current_error.h"
#include "foundation/text/characters.h"
#include "platform/text/code_page.h"

namespace tsdb {
namespace {

constexpr std::size_t kSpareUnits = 32;
// Small enough that no sum of lengths and no block size can wrap in 32 bits.
constexpr std::size_t kMaxUnits = 0x3FFFFF00;
constexpr char16_t kIdeographicSpace = 0x3000;

std::size_t Checked(std::size_t units) {
  if (units > kMaxUnits) throw std::bad_alloc();
  return units;
}

// A length of 10 gives 43. WithCapacity checks the sum again, so a length just under the limit can
// still throw there.
std::size_t CapacityFor(std::size_t length) { return Checked(length) + 1 + kSpareUnits; }

// Acquire pairs with the decrement in Release: a thread that finds itself sole owner also sees all
// that former owners did before it writes.
std::int32_t ReferenceCount(KStringBlock* block) {
  return std::atomic_ref(block->references).load(std::memory_order_acquire);
}

// Relaxed is enough because the caller already holds a reference, so the count cannot reach zero
// meanwhile.
KStringBlock* Retain(KStringBlock* block) {
  if (ReferenceCount(block) != KStringBlock::kImmortal) {
    std::atomic_ref(block->references).fetch_add(1, std::memory_order_relaxed);
  }
  return block;
}

// Not inlined: the compiler cannot see that the count protects an immortal block, and would warn.
[[gnu::noinline]] void Release(KStringBlock* block) {
  if (ReferenceCount(block) == KStringBlock::kImmortal) return;
  // The result is the count before the decrement, so 1 means that the last owner has gone.
  if (std::atomic_ref(block->references).fetch_sub(1, std::memory_order_acq_rel) == 1) {
    ::operator delete(block);
  }
}

// The units of the character that starts here, in a terminated text.
std::size_t Width(const char16_t*) { return 1; }
// A lead byte right before the terminator counts as one unit, so a walk cannot step over the
// terminator.
std::size_t Width(const char* text) {
  return text[0] != 0 && IsDBCSLeadByte(static_cast<BYTE>(text[0])) && text[1] != 0 ? 2 : 1;
}

// The position `count` characters on, but not beyond `end`.
const char16_t* Skip(const char16_t* from, const char16_t* end, std::size_t count) {
  // The count is cut before it is added, so npos cannot overflow the pointer.
  return from + std::min(count, static_cast<std::size_t>(end - from));
}
const char* Skip(const char* from, const char* end, std::size_t count) {
  for (; count > 0 && from < end; --count) from += Width(from);
  return from;
}

bool IsWhite(char16_t unit) { return unit == kIdeographicSpace || CKIsSpace(unit); }
bool IsWhite(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// The units of a character, as a text.
template <class Char>
class Spelling {
 public:
  explicit Spelling(KChar<Char> character)
      : units_{character.lead, character.unit}, count_(character.UnitCount()) {}
  // Counts back from the end of the array: 'A' is held as {0, 'A'} and gives one unit, the null
  // character none. The view points into this object and must not outlive it.
  std::basic_string_view<Char> view() const { return {units_ + 2 - count_, count_}; }

 private:
  Char units_[2];
  std::size_t count_;
};

}  // namespace

template <class Char>
KChar<Char> KStringIterator<Char>::Current() const {
  return Width(position_) == 2 ? KChar<Char>(position_[0], position_[1]) : KChar<Char>(*position_);
}

// AtEnd looks for a zero unit, so a zero inside the text stops the iterator, while Skip and
// IndexOf go by the length.
template <class Char>
void KStringIterator<Char>::Next() {
  if (!AtEnd()) position_ += Width(position_);
}

template <class Char>
void KStringIterator<Char>::Advance(std::size_t count) {
  for (; count > 0 && !AtEnd(); --count) Next();
}

// Blocks

template <class Char>
KString<Char> KString<Char>::WithCapacity(std::size_t capacity) {
  // The capacity includes the terminator and must be at least 1, because SetLength(0) writes a
  // unit.
  void* memory = ::operator new(sizeof(KStringBlock) + Checked(capacity) * sizeof(Char));
  KString string;
  string.block_ = new (memory) KStringBlock{1, 0, static_cast<std::uint32_t>(capacity)};
  string.SetLength(0);
  return string;
}

// The immortal count is -1, so the static empty block always counts as shared and is not written
// in place.
template <class Char>
bool KString<Char>::IsUnshared() const noexcept {
  return ReferenceCount(block_) == 1;
}

// Needs an unshared block and a length below the capacity, as the terminator is written at that
// index.
template <class Char>
void KString<Char>::SetLength(std::size_t length) noexcept {
  block_->length = static_cast<std::uint32_t>(length);
  units()[length] = 0;
}

template <class Char>
void KString<Char>::Reserve(std::size_t units) {
  // Raised to the present size so that the text survives: GetBuffer(0) unshares without cutting
  // anything.
  units = std::max(units, size());
  if (IsUnshared() && capacity() > units) return;
  *this = std::move(WithCapacity(CapacityFor(units)).Append(view()));
}

template <class Char>
Char* KString<Char>::GetBuffer(std::size_t length) {
  Reserve(length);
  return units();
}

template <class Char>
void KString<Char>::ReleaseBuffer(std::size_t length) {
  if (length >= capacity()) CKThrowInvalidArgument();
  // The block may be shared by now, or be the static empty one, and SetLength writes into it.
  Reserve(length);
  SetLength(length);
}

// Construction and assignment

template <class Char>
KString<Char>::KString(View text) {
  Assign(text);
}

template <class Char>
KString<Char>::KString(const Char* text) : KString(ViewOf(text)) {}

// Reading stops at the first zero. "ab" with a count of 4 gives 'a', 'b', 0, 0 and a size of 4; a
// null text gives only zeros.
template <class Char>
KString<Char>::KString(const Char* text, std::size_t count) {
  if (count == 0) return;
  Char* buffer = GetBuffer(count);
  std::size_t copied = 0;
  for (; text && copied < count && text[copied] != 0; ++copied) buffer[copied] = text[copied];
  std::fill(buffer + copied, buffer + count, Char{0});
  SetLength(count);
}

template <class Char>
KString<Char>::KString(Character character) : KString(Spelling<Char>(character).view()) {}

template <class Char>
KString<Char>::KString(const KString& other) noexcept : block_(Retain(other.block_)) {}

template <class Char>
KString<Char>::~KString() {
  Release(block_);
}

// The inner exchange runs first, so moving a string onto itself releases just the empty block and
// keeps the text.
template <class Char>
KString<Char>& KString<Char>::operator=(KString&& other) noexcept {
  Release(std::exchange(block_, std::exchange(other.block_, &empty_.block)));
  return *this;
}

// Retains before it releases, so that self-assignment cannot free the block.
template <class Char>
KString<Char>& KString<Char>::AssignBlock(const KString& other) noexcept {
  Release(std::exchange(block_, Retain(other.block_)));
  return *this;
}

// The text may lie inside this string. In place, a move copes with the overlap; otherwise Join
// finishes the copy before the old block is released. A shared string given its own whole text
// keeps sharing.
template <class Char>
KString<Char>& KString<Char>::Assign(View text) {
  if (text.empty()) {
    Clear();
  } else if (IsUnshared() && capacity() > text.size()) {
    View::traits_type::move(units(), text.data(), text.size());
    SetLength(text.size());
  } else if (text.data() != data() || text.size() != size()) {
    *this = Join(text, {});
  }
  return *this;
}

// Gives up the capacity too, but allocates nothing and so cannot fail.
template <class Char>
void KString<Char>::Clear() noexcept {
  Release(std::exchange(block_, &empty_.block));
}

// Appending

template <class Char>
KString<Char>& KString<Char>::Append(View text) {
  if (text.empty()) return *this;
  const std::size_t length = size() + Checked(text.size());
  const bool unshared = IsUnshared();
  const bool fits = length < capacity();
  if (unshared && fits) {
    View::traits_type::move(units() + size(), text.data(), text.size());
    SetLength(length);
    return *this;
  }
  // Adding the old size makes growth geometric: 100 units in a block of 133, with 50 appended,
  // move to a block of 251. A shared block that is large enough is copied without this growth,
  // with spare units instead.
  const std::size_t wanted = (fits ? length : length + size()) + 1;
  KString grown = WithCapacity(unshared ? wanted : wanted + kSpareUnits);
  // The old block lives until the assignment, so `text` may point into it. Both appends fit into
  // the new block and do not come back here.
  return *this = std::move(grown.Append(view()).Append(text));
}

template <class Char>
KString<Char>& KString<Char>::AppendChar(Character character) {
  return Append(Spelling<Char>(character).view());
}

template <class Char>
KString<Char> KString<Char>::Join(View first, View second) {
  const std::size_t length = Checked(first.size()) + Checked(second.size());
  if (length == 0) return {};
  KString joined = WithCapacity(CapacityFor(length));
  joined.Append(first).Append(second);
  return joined;
}

// Parts and positions

template <class Char>
KString<Char> KString<Char>::Mid(std::size_t from, std::size_t count) const {
  return Substring(PositionAt(from), count);
}

// Counts from the start because byte text cannot be read backwards: a trail byte may look like a
// lead byte. The last 2 of 5 characters are Mid(3).
template <class Char>
KString<Char> KString<Char>::Right(std::size_t count) const {
  const std::size_t characters = IndexOf(Position(end()));
  return Mid(characters - std::min(count, characters));
}

template <class Char>
KString<Char> KString<Char>::Substring(Position first, Position last) const {
  // The whole text is returned by sharing the block, without a copy.
  if (first.get() == begin() && last.get() == end()) return *this;
  if (first.get() >= last.get()) return {};
  return View(first.get(), static_cast<std::size_t>(last.get() - first.get()));
}

template <class Char>
KString<Char> KString<Char>::Substring(Position first, std::size_t count) const {
  return Substring(first, Position(Skip(first.get(), end(), count)));
}

template <class Char>
KStringIterator<Char> KString<Char>::PositionAt(std::size_t index) const {
  return Position(Skip(begin(), end(), index));
}

// Undoes PositionAt; given the end position, it is the length in characters.
template <class Char>
std::size_t KString<Char>::IndexOf(Position position) const {
  std::size_t index = 0;
  for (const Char* at = begin(); at < position.get(); at += Width(at)) ++index;
  return index;
}

// Steps by whole characters, so a match cannot start on a trail byte. An empty text is found at
// `from`.
template <class Char>
KStringIterator<Char> KString<Char>::Find(View text, Position from) const {
  const Char* at = from.get();
  while (at < end() && !View(at, static_cast<std::size_t>(end() - at)).starts_with(text)) {
    at += Width(at);
  }
  return Position(at);
}

template <class Char>
KStringIterator<Char> KString<Char>::FindChar(Character character) const {
  const Char* at = begin();
  while (at < end() && Position(at).Current() != character) at += Width(at);
  return Position(at);
}

// Scans forward and keeps the latest match, for the same reason as Right.
template <class Char>
KStringIterator<Char> KString<Char>::FindLastChar(Character character) const {
  const Char* last = end();
  for (const Char* at = begin(); at < end(); at += Width(at)) {
    if (Position(at).Current() == character) last = at;
  }
  return Position(last);
}

// Editing

template <class Char>
void KString<Char>::Splice(Position& position, std::size_t removedUnits, View inserted) {
  if (removedUnits == 0 && inserted.empty()) return;
  // Taken before the edit, because the edit may change the block and leave `position` pointing
  // into the old one.
  const auto offset = static_cast<std::size_t>(position.get() - begin());
  const View tail = view().substr(offset + removedUnits);
  // Replacing 1 unit at offset 2 of "abcdef" by "XY" leaves the tail "def" and gives 2 + 2 + 3 =
  // 7.
  const std::size_t length = offset + Checked(inserted.size()) + tail.size();
  // Orders pointers into unrelated memory too, which the built-in < does not promise.
  const std::less<const Char*> before;
  const bool fromInside = !before(inserted.data(), begin()) && before(inserted.data(), end());

  // Text from inside this string takes the other branch, since moving the tail could overwrite it
  // before it is copied.
  if (IsUnshared() && length < capacity() && !fromInside) {
    View::traits_type::move(units() + offset + inserted.size(), tail.data(), tail.size());
    std::copy(inserted.begin(), inserted.end(), units() + offset);
    SetLength(length);
  } else {
    KString edited = WithCapacity(CapacityFor(length));
    *this = std::move(edited.Append(view().substr(0, offset)).Append(inserted).Append(tail));
  }
  position = Position(begin() + offset);
}

// The position keeps its offset and so stands on the character after the erased ones.
template <class Char>
void KString<Char>::Erase(Position& position, std::size_t count) {
  const Char* last = Skip(position.get(), end(), count);
  Splice(position, static_cast<std::size_t>(last - position.get()), {});
}

template <class Char>
void KString<Char>::Erase(std::size_t index, std::size_t count) {
  Position position = PositionAt(index);
  Erase(position, count);
}

template <class Char>
void KString<Char>::Insert(Position& position, View text) {
  Splice(position, 0, text);
}

template <class Char>
void KString<Char>::Insert(Position& position, Character character) {
  Insert(position, Spelling<Char>(character).view());
}

// An index past the end appends, because PositionAt stops there.
template <class Char>
void KString<Char>::Insert(std::size_t index, View text) {
  Position position = PositionAt(index);
  Insert(position, text);
}

template <class Char>
void KString<Char>::Insert(std::size_t index, Character character) {
  Insert(index, Spelling<Char>(character).view());
}

// The old and new character may differ in width, hence the splice. At the end the character is
// appended; a null character removes the one at the position.
template <class Char>
void KString<Char>::SetCharAt(Position& position, Character character) {
  if (position.Current() == character) return;
  const std::size_t oldUnits = position.get() < end() ? Width(position.get()) : 0;
  Splice(position, oldUnits, Spelling<Char>(character).view());
}

template <class Char>
void KString<Char>::SetCharAt(std::size_t index, Character character) {
  Position position = PositionAt(index);
  SetCharAt(position, character);
}

template <class Char>
void KString<Char>::TrimLeft() {
  // Testing single units is enough: a lead byte is not white, so the search stops at the start of
  // a character.
  const Char* first = std::find_if_not(begin(), end(), [](Char unit) { return IsWhite(unit); });
  Assign(view().substr(static_cast<std::size_t>(first - begin())));
}

template <class Char>
void KString<Char>::TrimRight() {
  // The end of the last character that is not white: "a b  " sets it to 1, then to 3, and the
  // closing blanks leave it there.
  std::size_t kept = 0;
  for (const Char* at = begin(); at < end(); at += Width(at)) {
    if (!IsWhite(*at)) kept = static_cast<std::size_t>(at - begin()) + Width(at);
  }
  Assign(view().substr(0, kept));
}

template <class Char>
void KString<Char>::Trim() {
  // Going first, this leaves TrimLeft fewer units to move.
  TrimRight();
  TrimLeft();
}

template class KStringIterator<char16_t>;
template class KStringIterator<char>;
template class KString<char16_t>;
template class KString<char>;

}  // namespace tsdb
