#include "driver/records/record.h"

#include <new>

#include "foundation/text/terminated_text.h"

namespace tsdb {

void SetText(char16_t*& member, std::u16string_view text) {
  std::unique_ptr<char16_t[]> copy = CKWcsDup(text);
  if (!copy) throw std::bad_alloc();
  FreeText(member);
  member = copy.release();
}

void SetText(char16_t*& member, const char16_t* text) {
  if (text) return SetText(member, std::u16string_view(text));
  FreeText(member);
  member = nullptr;
}

void FreeText(char16_t* text) noexcept { delete[] text; }

}  // namespace tsdb
