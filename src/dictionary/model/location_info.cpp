/*
 * Splits a path into folder and file name, and translates a folder to and from a form relative to
 * some base folder, working on the text alone. MakeRelative writes climbing steps followed by the
 * folders below the common one, and ResolveRelative undoes that against whatever base it is given.
 * Both count separators, so a base must end in one.
 */
#include "dictionary/model/location_info.h"

#include <algorithm>

#include "foundation/text/characters.h"
#include "foundation/text/path.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kSeparators = u"\\/";
constexpr std::u16string_view kParentStep = u"..\\";

// The text up to and including its last separator; empty when it has none.
std::u16string_view FolderOf(std::u16string_view text) {
  const std::size_t last = text.find_last_of(kSeparators);
  return last == std::u16string_view::npos ? std::u16string_view() : text.substr(0, last + 1);
}

std::size_t CountSeparators(std::u16string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), CKIsPathSeparator));
}

bool SameInPath(char16_t a, char16_t b) {
  return CKToUpper(a) == CKToUpper(b) || (CKIsPathSeparator(a) && CKIsPathSeparator(b));
}

std::u16string_view CommonFolder(std::u16string_view a, std::u16string_view b) {
  std::size_t length = 0;
  while (length < a.size() && length < b.size() && SameInPath(a[length], b[length])) ++length;
  // Cut back to a separator, because the match can end inside a name: "C:\Data1\" and "C:\Data2\"
  // agree as far as "C:\Data" but share only "C:\".
  return FolderOf(a.substr(0, length));
}

// The leading "..\" steps of a relative location, without the dot of a name such as ".cache".
std::u16string_view ParentSteps(std::u16string_view relative) {
  // In "..\.cache\" the leading run of dots and separators is "..\.", and cutting it after its
  // last separator leaves "..\".
  return FolderOf(relative.substr(0, relative.find_first_not_of(u".\\/")));
}

}  // namespace

LocationInfo::LocationInfo(std::u16string_view fileName, std::u16string_view relativeLocation,
                           std::u16string_view absoluteLocation)
    : fileName_(fileName),
      relativeLocation_(relativeLocation),
      absoluteLocation_(absoluteLocation) {}

LocationInfo::LocationInfo(std::u16string_view path, PathUse use) {
  if (use == PathUse::kKeepWhole) {
    // Both folders stay empty, so GetFullPath returns the text unchanged.
    fileName_ = path;
    return;
  }
  const PathParts parts = CKSplitPath(path);
  fileName_ = KStringW(parts.name) + parts.extension;
  absoluteLocation_ = KStringW(parts.drive) + parts.folder;
}

KStringW LocationInfo::GetFullPath() const { return absoluteLocation_ + fileName_; }

KStringW LocationInfo::GetFileStem() const { return CKSplitPath(fileName_).name; }

KStringW LocationInfo::GetFileExtension() const { return CKSplitPath(fileName_).extension; }

void LocationInfo::MakeRelative(std::u16string_view base) {
  const std::size_t common = CommonFolder(base, absoluteLocation_).size();
  if (common == 0) return;

  KStringW relative;
  // From "C:\a\b\" to "C:\a\c\" the common part is "C:\a\", the base has one separator left in
  // "b\", and the result is "..\c\".
  for (std::size_t steps = CountSeparators(base.substr(common)); steps > 0; --steps) {
    relative += kParentStep;
  }
  relativeLocation_ = relative + absoluteLocation_.view().substr(common);
}

std::optional<KStringW> LocationInfo::ResolveRelative(std::u16string_view base) const {
  if (base.empty()) return std::nullopt;

  // Every separator climbs one folder, however many dots precede it.
  const std::u16string_view steps = ParentSteps(relativeLocation_);
  for (std::size_t left = CountSeparators(steps); left > 0; --left) {
    // Without its trailing separator "C:\a\" is "C:\a", which is cut to "C:\". One more step
    // leaves nothing, and the location cannot be resolved.
    base = FolderOf(base.substr(0, base.size() - 1));
    if (base.empty()) return std::nullopt;
  }
  return KStringW(base) + relativeLocation_.view().substr(steps.size());
}

std::optional<KStringW> LocationInfo::GetResolvedPath(std::u16string_view base) const {
  const std::optional<KStringW> folder = ResolveRelative(base);
  if (!folder) return std::nullopt;
  return *folder + fileName_;
}

}  // namespace tsdb
