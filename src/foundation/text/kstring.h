// Strings with value semantics whose copies share one block until one of them is written.
//
// KStringW holds UTF-16 units. KStringA holds bytes of the ANSI code page, where a lead byte and
// its trail byte are one character that no operation splits. Counts and indexes are in characters
// unless they say units. Text passed to an edit may lie inside the string itself. An edit that
// cannot get memory throws std::bad_alloc and leaves the string as it was.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tsdb {

// One character: a single unit, or a lead byte with its trail byte.
template <class Char>
struct KChar {
  constexpr KChar(Char single = 0) : unit(single) {}
  constexpr KChar(Char leadByte, Char trailByte) : lead(leadByte), unit(trailByte) {}

  constexpr std::size_t UnitCount() const { return lead != 0 ? 2 : unit != 0 ? 1 : 0; }
  constexpr std::size_t ByteCount() const { return UnitCount() * sizeof(Char); }
  bool operator==(const KChar&) const = default;

  Char lead = 0;
  Char unit = 0;
};

template <class Char>
constexpr bool KCharDiffers(KChar<Char> a, KChar<Char> b) {
  return a != b;
}

// A position in a zero-terminated text. It never moves past the terminator.
template <class Char>
class KStringIterator {
 public:
  explicit KStringIterator(const Char* position) : position_(position) {}

  const Char* get() const { return position_; }
  bool AtEnd() const { return *position_ == 0; }
  KChar<Char> Current() const;
  void Next();
  void Advance(std::size_t count);
  bool operator==(const KStringIterator&) const = default;

 private:
  const Char* position_;
};

// What precedes the units of a text and their terminator.
struct KStringBlock {
  static constexpr std::int32_t kImmortal = -1;

  std::int32_t references;  // changed atomically
  std::uint32_t length;     // in units
  std::uint32_t capacity;   // in units, the terminator included
};

template <class Char>
class KString {
 public:
  using View = std::basic_string_view<Char>;
  using Character = KChar<Char>;
  using Position = KStringIterator<Char>;

  constexpr KString() noexcept = default;
  KString(View text);
  // Null is the empty text.
  KString(const Char* text);
  // Exactly `count` units: a text that ends sooner is padded with zeros.
  KString(const Char* text, std::size_t count);
  explicit KString(Character character);
  KString(const KString& other) noexcept;
  KString(KString&& other) noexcept : block_(other.block_) { other.block_ = &empty_.block; }
  ~KString();

  KString& operator=(const KString& other) noexcept { return AssignBlock(other); }
  KString& operator=(KString&& other) noexcept;
  KString& operator=(View text) { return Assign(text); }
  KString& operator=(const Char* text) { return Assign(ViewOf(text)); }

  // Shares the other's block.
  KString& AssignBlock(const KString& other) noexcept;
  // Copies the text, into the present block if that is unshared and has room.
  KString& Assign(View text);
  KString& Assign(Character character) { return *this = KString(character); }
  void Clear() noexcept;

  // Reading. The text is never null and always terminated; `size` and `[]` count units.
  const Char* c_str() const noexcept { return reinterpret_cast<const Char*>(block_ + 1); }
  const Char* data() const noexcept { return c_str(); }
  std::size_t size() const noexcept { return block_->length; }
  std::size_t capacity() const noexcept { return block_->capacity; }
  bool empty() const noexcept { return size() == 0; }
  const Char* begin() const noexcept { return c_str(); }
  const Char* end() const noexcept { return c_str() + size(); }
  Char operator[](std::size_t index) const noexcept { return index < size() ? c_str()[index] : 0; }
  View view() const noexcept { return {c_str(), size()}; }
  operator View() const noexcept { return view(); }
  // The null character at or past the end.
  Character CharAt(std::size_t index) const { return PositionAt(index).Current(); }

  // Unit by unit; see compare.h for the user's collation.
  bool operator==(const KString& other) const noexcept { return view() == other.view(); }
  bool operator==(View other) const noexcept { return view() == other; }
  bool operator==(const Char* other) const noexcept { return view() == ViewOf(other); }
  std::strong_ordering operator<=>(const KString& other) const noexcept {
    return view().compare(other.view()) <=> 0;
  }
  bool CollateEqual(const KString& other) const;

  // Appending, in amortised constant time for each unit.
  KString& Append(View text);
  KString& Append(const Char* text, std::size_t units) { return Append(View(text, units)); }
  KString& AppendText(const Char* text) { return Append(ViewOf(text)); }
  KString& AppendChar(Character character);
  KString& operator+=(View text) { return Append(text); }
  KString& operator+=(Char unit) { return Append(View(&unit, 1)); }
  friend KString operator+(const KString& a, const KString& b) { return Join(a, b); }
  friend KString operator+(const KString& a, View b) { return Join(a, b); }
  friend KString operator+(View a, const KString& b) { return Join(a, b); }
  friend KString operator+(const KString& a, const Char* b) { return Join(a, ViewOf(b)); }
  friend KString operator+(const Char* a, const KString& b) { return Join(ViewOf(a), b); }
  friend KString operator+(const KString& a, Char b) { return Join(a, View(&b, 1)); }
  friend KString operator+(Char a, const KString& b) { return Join(View(&a, 1), b); }

  // Parts. Whatever lies past the end is left out.
  KString Left(std::size_t count) const { return Mid(0, count); }
  KString Mid(std::size_t from, std::size_t count = View::npos) const;
  KString Right(std::size_t count) const;
  KString Substring(Position first, Position last) const;
  KString Substring(Position first, std::size_t count) const;

  // Searching by position; what is not found gives the end position. CKStrFind gives indexes.
  Position PositionAt(std::size_t index) const;
  std::size_t IndexOf(Position position) const;
  Position Find(View text) const { return Find(text, PositionAt(0)); }
  Position Find(View text, Position from) const;
  Position FindChar(Character character) const;
  Position FindLastChar(Character character) const;

  // Editing. A position passed in is moved to the same offset of the edited text.
  void Erase(Position& position, std::size_t count = 1);
  void Erase(std::size_t index, std::size_t count = 1);
  void Insert(Position& position, View text);
  void Insert(Position& position, Character character);
  void Insert(std::size_t index, View text);
  void Insert(std::size_t index, Character character);
  void SetCharAt(Position& position, Character character);
  void SetCharAt(std::size_t index, Character character);
  void MakeLower();
  void MakeUpper();
  // Remove white space, line breaks included. CKStrTrim removes blanks only.
  void TrimLeft();
  void TrimRight();
  void Trim();

  // Makes the block unshared, with room for `units` and a terminator.
  void Reserve(std::size_t units);
  // Direct writing: reserve, write, then give the length, which must be below the capacity.
  Char* GetBuffer(std::size_t units);
  void ReleaseBuffer(std::size_t length);

  // Conversion through the ANSI code page. Null succeeds and changes nothing; a text that does not
  // convert fails and changes nothing.
  bool FromNarrow(const char* text);
  bool FromWide(const char16_t* text);
  // The bytes that each form takes, its terminator included.
  std::size_t GetNarrowSize() const;
  std::size_t GetWideSize() const;
  // Answer the units written with the terminator, or -1 when the text does not convert or fit.
  int CopyToNarrow(char* buffer, std::size_t byteSize) const;
  int CopyToWide(char16_t* buffer, std::size_t byteSize) const;

 private:
  struct EmptyBlock {
    KStringBlock block;
    Char terminator;
  };
  static constinit inline EmptyBlock empty_ = {{KStringBlock::kImmortal, 0, 1}, 0};

  static View ViewOf(const Char* text) noexcept { return text ? View(text) : View(); }
  static KString Join(View first, View second);
  static KString WithCapacity(std::size_t capacity);

  Char* units() noexcept { return reinterpret_cast<Char*>(block_ + 1); }
  bool IsUnshared() const noexcept;
  void SetLength(std::size_t length) noexcept;
  void Splice(Position& position, std::size_t removedUnits, View inserted);

  KStringBlock* block_ = &empty_.block;
};

using KCharW = KChar<char16_t>;
using KCharA = KChar<char>;
using KStringIteratorW = KStringIterator<char16_t>;
using KStringIteratorA = KStringIterator<char>;
using KStringW = KString<char16_t>;
using KStringA = KString<char>;

// The text of a pointer that may be null.
constexpr std::u16string_view CKTextView(const char16_t* text) noexcept {
  return text ? std::u16string_view(text) : std::u16string_view();
}

}  // namespace tsdb
