// One unit at a time: its other case and its place in Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tsdb::posix {

char16_t ToUpper(char16_t unit);
char16_t ToLower(char16_t unit);

// The equality of the names of files, keys and atoms, which knows nothing of language.
bool SameName(std::u16string_view a, std::u16string_view b);

char16_t FromAnsi(char byte);
std::optional<char> ToAnsi(char16_t unit);

std::u16string FromAnsi(std::string_view text);
std::string ToAnsi(std::u16string_view text);

}  // namespace tsdb::posix
