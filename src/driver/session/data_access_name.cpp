#include "driver/session/data_access_name.h"

#include "foundation/text/compare.h"

namespace tsdb {
namespace {

// A library's name begins with either prefix, followed by its stem.
constexpr std::u16string_view kFamilyPrefix = u"q2";
constexpr std::u16string_view kOtherFamilyPrefix = u"qx";

struct KnownLibrary {
  std::u16string_view stem;
  std::u16string_view dataAccessName;
};

constexpr KnownLibrary kKnownLibraries[] = {
    {u"sodbc", u"odbc"}, {u"ssql", u"odbc"},      {u"sora7", u"oracle"}, {u"smon", u"ado"},
    {u"soledb", u"ado"}, {u"sfs", u"filesystem"}, {u"irdao", u"dao"},    {u"bdao", u"dao"},
};

bool Begins(std::u16string_view text, std::u16string_view prefix) {
  return CKStartsWith(text, prefix, /*caseSensitive=*/false);
}

// The engine knows any other library under its "q2" name, and a "q2ir" one as "q2b".
KStringW CanonicalName(std::u16string_view libraryName, std::u16string_view stem) {
  constexpr std::u16string_view kRenamedStem = u"ir";
  if (Begins(stem, kRenamedStem)) return KStringW(u"q2b") + stem.substr(kRenamedStem.size());
  if (Begins(libraryName, kOtherFamilyPrefix)) return KStringW(kFamilyPrefix) + stem;
  return libraryName;
}

}  // namespace

KStringW LegacyDriverToDataAccessName(std::u16string_view libraryName) {
  if (!Begins(libraryName, kFamilyPrefix) && !Begins(libraryName, kOtherFamilyPrefix)) return {};

  const std::u16string_view stem = libraryName.substr(kFamilyPrefix.size());
  for (const KnownLibrary& library : kKnownLibraries) {
    if (Begins(stem, library.stem)) return library.dataAccessName;
  }
  return u"tsdb_" + CanonicalName(libraryName, stem);
}

}  // namespace tsdb
