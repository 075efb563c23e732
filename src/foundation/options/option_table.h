// Reading and writing a section from a table of its keys. A field's type says how it is stored.
#pragma once

#include <cstddef>
#include <variant>

#include "foundation/options/option_values.h"

namespace tsdb {

// Ties the fields of an options struct to profile keys, so that one table can drive both loading
// and saving of a section. ReadOptions and WriteOptions walk the table in order, visit the member
// pointer in each entry and pass the field to OptionPlace, whose overloads choose the storage form
// from the field's type. A type added to the variant needs a Read and a Write overload there, or
// the visits do not compile.
template <typename Group>
struct OptionKey {
  const char16_t* name;
  std::variant<bool Group::*, std::int16_t Group::*, std::int32_t Group::*, KStringW Group::*,
               OptionColour Group::*, OptionRect Group::*>
      field;
};

// One key of the profile.
struct OptionPlace {
  const char16_t* section;
  const char16_t* key;

  void Read(bool& value) const { ReadBoolOption(section, key, value); }
  void Read(std::int16_t& value) const { ReadShortOption(section, key, value); }
  void Read(std::int32_t& value) const { ReadIntOption(section, key, value); }
  void Read(std::uint32_t& value) const { ReadDWordOption(section, key, value); }
  void Read(KStringW& value) const { ReadStringOption(section, key, value); }
  // Read as number text because WriteColourOption stores the colour as "0x" and hexadecimal
  // digits.
  void Read(OptionColour& value) const { ReadNumberTextOption(section, key, value.value); }
  void Read(OptionRect& value) const { ReadRectOption(section, key, value); }

  void Write(bool value) const { WriteBoolOption(section, key, value); }
  void Write(std::int16_t value) const { WriteShortOption(section, key, value); }
  void Write(std::int32_t value) const { WriteIntOption(section, key, value); }
  // Without this overload a text pointer would convert to bool and be stored as "Yes".
  void Write(const char16_t* value) const { WriteStringOption(section, key, value); }
  void Write(const KStringW& value) const { Write(value.c_str()); }
  void Write(OptionColour value) const { WriteColourOption(section, key, value); }
  void Write(const OptionRect& value) const { WriteRectOption(section, key, value); }
};

template <typename Group, std::size_t N>
void ReadOptions(const char16_t* section, const OptionKey<Group> (&keys)[N], Group& group) {
  // A key that the profile lacks leaves its field alone, so the values in `group` before the call
  // are the defaults.
  for (const OptionKey<Group>& key : keys) {
    std::visit([&](auto field) { OptionPlace{section, key.name}.Read(group.*field); }, key.field);
  }
}

template <typename Group, std::size_t N>
void WriteOptions(const char16_t* section, const OptionKey<Group> (&keys)[N], const Group& group) {
  for (const OptionKey<Group>& key : keys) {
    std::visit([&](auto field) { OptionPlace{section, key.name}.Write(group.*field); }, key.field);
  }
}

}  // namespace tsdb
