#include "platform/system/string_table.h"

// With a capacity of 0 it stores a pointer to the resource itself.
extern "C" int WINAPI LoadStringW(HINSTANCE module, UINT id, const char16_t** text, int capacity);

std::u16string_view tsdb::FindStringResource(HMODULE module, UINT id) {
  const char16_t* text = nullptr;
  const int length = LoadStringW(module, id, &text, 0);
  if (length <= 0) return {};
  return {text, static_cast<size_t>(length)};
}
