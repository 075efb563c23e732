// Taking paths apart and putting them together. Both '\' and '/' separate folders.
#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

constexpr bool CKIsPathSeparator(char16_t character) {
  return character == u'\\' || character == u'/';
}

enum PathFlag : unsigned {
  kPathHasWildcard = 1,
  kPathHasExtension = 2,
  kPathHasName = 4,
  kPathHasFolder = 8,
  kPathHasDrive = 16,
};

template <class Text>
struct BasicPathParts {
  Text drive;          // "D:"
  Text folder;         // "\dir\", with its last separator
  Text name;           // "file.tar"
  Text extension;      // ".gz", with its dot
  unsigned flags = 0;  // of PathFlag
};
using PathParts = BasicPathParts<std::u16string_view>;
using PathStrings = BasicPathParts<KStringW>;

// The parts point into `path`. Each is cut to 255 characters.
PathParts CKSplitPath(std::u16string_view path);
// The same parts as strings of their own.
PathStrings CKSplitPathStrings(std::u16string_view path);

// Joins the parts that are not empty, adding the ':', separator or '.' that one lacks.
KStringW CKMakePath(std::u16string_view drive, std::u16string_view folder, std::u16string_view name,
                    std::u16string_view extension);

void CKToBackslashes(KStringW& path);

// The absolute path; empty when there is none or it is too long for the system.
KStringW CKFullPath(std::u16string_view path);
// The same in lower case and with backslashes: a form for comparing, not for showing.
KStringW CKFullPathLower(std::u16string_view path);
bool CKIsSamePath(std::u16string_view a, std::u16string_view b);

}  // namespace tsdb
