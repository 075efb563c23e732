// Single options in the application profile.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// 0x00BBGGRR.
struct OptionColour {
  std::uint32_t value = 0;
};

struct OptionRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  bool operator==(const OptionRect&) const = default;
};

// Each reader takes the profile's value, else the machine's default; where neither has one that
// makes sense, `value` stays as it is.

// Exactly "Yes" or "No".
void ReadBoolOption(const char16_t* section, const char16_t* key, bool& value);
void ReadShortOption(const char16_t* section, const char16_t* key, std::int16_t& value);
void ReadIntOption(const char16_t* section, const char16_t* key, std::int32_t& value);
void ReadDWordOption(const char16_t* section, const char16_t* key, std::uint32_t& value);
void ReadStringOption(const char16_t* section, const char16_t* key, KStringW& value);
// A text that starts with a number: hexadecimal after "0x", octal after "0", else decimal.
void ReadNumberTextOption(const char16_t* section, const char16_t* key, std::uint32_t& value);
// "left,top,right,bottom"; the sides before the first that is no number are taken.
void ReadRectOption(const char16_t* section, const char16_t* key, OptionRect& value);

bool WriteBoolOption(const char16_t* section, const char16_t* key, bool value);
bool WriteShortOption(const char16_t* section, const char16_t* key, std::int16_t value);
bool WriteIntOption(const char16_t* section, const char16_t* key, std::int32_t value);
bool WriteStringOption(const char16_t* section, const char16_t* key, const char16_t* value);
bool WriteColourOption(const char16_t* section, const char16_t* key, OptionColour value);
bool WriteRectOption(const char16_t* section, const char16_t* key, const OptionRect& value);

// The texts of a choice, by index.
using OptionNames = std::span<const char16_t* const>;

// The index of exactly this text, or -1.
int LookupOptionName(std::u16string_view text, OptionNames names);
// The empty text for an index that the table does not have.
const char16_t* OptionNameAt(int index, OptionNames names);

}  // namespace tsdb
