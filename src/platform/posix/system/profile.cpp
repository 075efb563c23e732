/*
 * Reads and writes single settings in text files made of [section] headers and key=value lines.
 * Both directions load the whole file and let Locate find the key. A read returns the value
 * without its quotes; a write replaces or inserts one line and puts the whole file back. Locate
 * answers with offsets and views into the text it was given, so they hold only until that text
 * changes. Writers in this process take turns through a mutex, which readers do not take.
 */
#include "platform/system/profile.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <string>

#include "platform/posix/system/paths.h"
#include "platform/posix/system/settings_files.h"
#include "platform/posix/system_call.h"
#include "platform/posix/text/units.h"
#include "platform/system/native_path.h"

namespace tsdb::posix {
namespace {

using Text = std::u16string_view;

constexpr char16_t kUserProfile[] = u"win.ini";
constexpr Text kLineEnd = u"\r\n";

Text Trimmed(Text text) {
  constexpr Text kBlanks = u" \t\r\n";
  // If there is nothing but blanks, the minimum removes everything; the search below then finds
  // nothing, and npos + 1 wraps to 0, which gives empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

Text Unquoted(Text text) {
  // The length test keeps a lone quote from counting as both ends. One pair is removed, and only
  // if both ends are alike.
  const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                      (text.front() == u'"' || text.front() == u'\'');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

// Where a key stands in a profile's text, or where it would be put.
struct Place {
  bool hasSection = false;
  // Points into the profile's text, so it must not outlive it. A line "key=" gives an empty value,
  // not a missing one.
  std::optional<Text> value;
  size_t start = 0;
  // Stays 0 if the key is missing, which turns Edit's replacement into an insertion.
  size_t length = 0;  // of the key's whole line
};

Place Locate(Text profile, Text section, Text key) {
  Place place;
  for (size_t start = 0, end; start < profile.size(); start = end) {
    // `end` is one past the line break. In a last line without one, find gives npos, and the
    // minimum plus 1 makes `end` the size of the profile.
    end = std::min(profile.find(u'\n', start), profile.size() - 1) + 1;
    const Text line = Trimmed(profile.substr(start, end - start));
    if (line.starts_with(u'[')) {
      // The next header ends the search, so of several sections with the same name the first one
      // counts.
      if (place.hasSection) break;
      // In "[ab]" the bracket is at 3, so 2 units are taken from 1 on. Without a closing bracket
      // the rest of the line is the name.
      place.hasSection = SameName(Trimmed(line.substr(1, line.find(u']') - 1)), Trimmed(section));
    }
    // Blank lines do not move `place.start`. A new key therefore goes right below the last line
    // with text in it, ahead of the blank lines before the next section.
    if (!place.hasSection || line.empty()) continue;

    const size_t equals = line.find(u'=');
    if (equals != Text::npos && !line.starts_with(u';') &&
        SameName(Trimmed(line.substr(0, equals)), Trimmed(key))) {
      return {true, Trimmed(line.substr(equals + 1)), start, end - start};
    }
    place.start = end;
  }
  if (!place.hasSection) place.start = profile.size();
  return place;
}

bool HasFolder(Text file) { return FilePart(file) != file; }

std::string NativeName(Text file) {
  if (HasFolder(file)) return NativePath(file);
  return NativePath(((WindowsFolder() += u'\\') += file).view());
}

std::optional<std::u16string> ReadValue(Text section, Text key, Text file) {
  std::string bytes;
  if (ReadSettingsFile(NativeName(file), bytes) != ERROR_SUCCESS) return std::nullopt;
  const std::u16string profile = FromAnsi(bytes);
  const Place place = Locate(profile, section, key);
  if (!place.value) return std::nullopt;
  // The value is a view into the local `profile`, so it has to be copied out.
  return std::u16string(Unquoted(*place.value));
}

void Edit(std::u16string& profile, Text section, Text key, const char16_t* value) {
  // This must come before Locate, whose offsets it could upset. Without it a new line would run on
  // from an unfinished last one.
  if (!profile.empty() && profile.back() != u'\n') profile += kLineEnd;
  const Place place = Locate(profile, section, key);
  std::u16string lines;
  if (value && !place.hasSection) lines.append(u"[").append(section).append(u"]").append(kLineEnd);
  if (value) lines.append(key).append(u"=").append(value).append(kLineEnd);
  // To set x to 2 in "[a]\r\nx=1\r\n", 5 units from offset 5 give way to "x=2\r\n". With a null
  // value `lines` is empty: the key's line goes, or nothing happens if there was none.
  profile.replace(place.start, place.length, lines);
}

LONG WriteValue(Text section, Text key, const char16_t* value, Text file) {
  static std::mutex mutex;
  // Reading, editing and replacing must be one step. Otherwise two threads could start from the
  // same text, and the later one would drop the other's change.
  const std::lock_guard lock(mutex);
  if (!HasFolder(file)) MakeFolders(NativePath(WindowsFolder().view()));

  const std::string name = NativeName(file);
  std::string bytes;
  const LONG error = ReadSettingsFile(name, bytes);
  // A missing file counts as an empty profile. After other errors the contents are unknown, and
  // writing would replace them with this one key.
  if (error && error != ERROR_FILE_NOT_FOUND) return error;

  std::u16string profile = FromAnsi(bytes);
  Edit(profile, section, key, value);
  return ReplaceSettingsFile(name, ToAnsi(profile));
}

// Decimal or, after "0x", hexadecimal. It wraps to 32 bits.
UINT LeadingNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  // from_chars takes no "+", and no "-" for an unsigned type, so the sign is removed first. "-5"
  // ends as 4294967291.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const bool hexadecimal = text.starts_with("0x");
  if (hexadecimal) text.remove_prefix(2);

  uint64_t number = 0;
  // Reading stops at the first unit that is no digit, so "12ab" gives 12. Without digits, or
  // beyond 64 bits, `number` stays 0.
  std::from_chars(text.data(), text.data() + text.size(), number, hexadecimal ? 16 : 10);
  return static_cast<UINT>(negative ? 0 - number : number);
}

}  // namespace
}  // namespace tsdb::posix

using namespace tsdb::posix;

DWORD GetPrivateProfileStringW(const char16_t* section, const char16_t* key,
                               const char16_t* fallback, char16_t* out, DWORD capacity,
                               const char16_t* file) {
  const auto value = OrOutOfMemory<std::optional<std::u16string>>(std::nullopt, [&] {
    return ReadValue(TextArgument(section), TextArgument(key), TextArgument(file));
  });
  const Text otherwise = TextArgument(fallback);
  // Blanks at the end of the fallback are dropped. Running out of memory looks like a missing key
  // here, and the fallback is used.
  return CopyCut(value ? *value : otherwise.substr(0, otherwise.find_last_not_of(u' ') + 1), out,
                 capacity);
}

UINT GetPrivateProfileIntW(const char16_t* section, const char16_t* key, INT fallback,
                           const char16_t* file) {
  return OrOutOfMemory<UINT>(fallback, [&] {
    const auto value = ReadValue(TextArgument(section), TextArgument(key), TextArgument(file));
    // An empty value gives the fallback, but one without digits, such as "yes", gives 0.
    return value && !value->empty() ? LeadingNumber(ToAnsi(*value)) : fallback;
  });
}

BOOL WritePrivateProfileStringW(const char16_t* section, const char16_t* key, const char16_t* value,
                                const char16_t* file) {
  if (!section || !key || !file) return Fail(ERROR_INVALID_PARAMETER);
  const LONG error =
      OrOutOfMemory(ERROR_NOT_ENOUGH_MEMORY, [&] { return WriteValue(section, key, value, file); });
  return !error || Fail(error);
}

DWORD GetProfileStringW(const char16_t* section, const char16_t* key, const char16_t* fallback,
                        char16_t* out, DWORD capacity) {
  return GetPrivateProfileStringW(section, key, fallback, out, capacity, kUserProfile);
}

UINT GetProfileIntW(const char16_t* section, const char16_t* key, INT fallback) {
  return GetPrivateProfileIntW(section, key, fallback, kUserProfile);
}
