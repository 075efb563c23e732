#pragma once

#include <optional>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// Where a file is. The relative location lets a dictionary and its databases move together.
// Folders carry their trailing separator; a part that is not known is empty.
class LocationInfo {
 public:
  enum class PathUse {
    kSplit,      // into absolute location and file name
    kKeepWhole,  // as the file name: the location of an SQL table is no file path
  };

  LocationInfo() = default;
  LocationInfo(std::u16string_view fileName, std::u16string_view relativeLocation,
               std::u16string_view absoluteLocation);
  explicit LocationInfo(std::u16string_view path, PathUse use = PathUse::kSplit);

  const KStringW& GetFileName() const { return fileName_; }
  const KStringW& GetRelativeLocation() const { return relativeLocation_; }
  const KStringW& GetAbsoluteLocation() const { return absoluteLocation_; }

  void SetFileName(std::u16string_view text) { fileName_ = text; }
  void SetRelativeLocation(std::u16string_view text) { relativeLocation_ = text; }
  void SetAbsoluteLocation(std::u16string_view text) { absoluteLocation_ = text; }

  KStringW GetFullPath() const;
  KStringW GetFileStem() const;
  KStringW GetFileExtension() const;

  // Sets the relative location to the way from `base` to the absolute location. Changes nothing
  // when the two have no folder in common.
  void MakeRelative(std::u16string_view base);

  // The folder that the relative location names, seen from `base`; nothing when `base` is empty or
  // has too few folders to climb.
  std::optional<KStringW> ResolveRelative(std::u16string_view base) const;

  // That folder followed by the file name.
  std::optional<KStringW> GetResolvedPath(std::u16string_view base) const;

 private:
  KStringW fileName_;
  KStringW relativeLocation_;
  KStringW absoluteLocation_;
};

}  // namespace tsdb
