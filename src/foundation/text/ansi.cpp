#include "foundation/text/ansi.h"

#include "platform/text/code_page.h"

namespace tsdb {
namespace {

// Writes at most `capacity` bytes, or with none only counts them.
std::size_t Encode(std::u16string_view text, char* buffer, std::size_t capacity) {
  if (text.empty()) return 0;
  return static_cast<std::size_t>(
      WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer,
                          static_cast<int>(capacity), nullptr, nullptr));
}

}  // namespace

std::string CKWideToAnsi(std::u16string_view text) {
  std::string narrow(Encode(text, nullptr, 0), '\0');
  Encode(text, narrow.data(), narrow.size());
  return narrow;
}

std::vector<std::uint8_t> CKWideToNewAnsi(std::u16string_view text) {
  std::vector<std::uint8_t> stored(2 * text.size() + 1);
  Encode(text, reinterpret_cast<char*>(stored.data()), stored.size() - 1);
  return stored;
}

KStringW CKAnsiToNewWide(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  KStringW wide;
  if (text.empty()) return wide;
  char16_t* buffer = wide.GetBuffer(text.size());
  const int size = static_cast<int>(text.size());
  wide.ReleaseBuffer(
      static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), size, buffer, size)));
  return wide;
}

KStringW CKAnsiToNewWide(std::span<const std::uint8_t> bytes) {
  return CKAnsiToNewWide(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

KStringW CKAnsiToNewWide(const char* text) {
  return CKAnsiToNewWide(std::string_view(text ? text : ""));
}

}  // namespace tsdb
