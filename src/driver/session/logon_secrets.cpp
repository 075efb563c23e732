/*
 * Gathers secret values from property collections and looks for them in texts. Remember only ever
 * adds to `values_`, so AppearIn also finds the secrets of earlier logons.
 */
#include "driver/session/logon_secrets.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "driver/properties/property_collection.h"
#include "foundation/text/compare.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kSecretNameParts[] = {u"password", u"pwd", u"connection string",
                                                    u"connectionstring"};
// A text with one of these counts as secret even when no value has been remembered.
constexpr std::u16string_view kPasswordKeys[] = {u"password=", u"pwd="};

// Without regard to case.
template <class Parts>
bool HoldsAny(std::u16string_view text, const Parts& parts) {
  return std::any_of(std::begin(parts), std::end(parts), [text](std::u16string_view part) {
    return CKFindText(text, part, /*caseSensitive=*/false, /*wholeWord=*/false).has_value();
  });
}

}  // namespace

void LogonSecrets::Remember(const DbPropertyCollection& properties) {
  for (const DbProperty* property : Entries(properties)) {
    if (!property) continue;
    // Done before the name is checked, so that a secret beneath a harmless name is found too.
    if (property->subProperties) Remember(*property->subProperties);
    // Part of a name is enough: "Session Password" counts because it holds "password".
    if (!HoldsAny(CKTextView(property->name), kSecretNameParts)) continue;

    KStringW value = GetValueString(*property);
    if (!value.empty() && std::find(values_.begin(), values_.end(), value) == values_.end()) {
      values_.push_back(std::move(value));
    }
  }
}

bool LogonSecrets::AppearIn(std::u16string_view text) const {
  return HoldsAny(text, values_) || HoldsAny(text, kPasswordKeys);
}

}  // namespace tsdb
