#pragma once

#include <new>
#include <string_view>
#include <utility>

#include "platform/automation/types.h"

extern "C" {
// Null for null text and when memory runs out.
PLATFORM_API BSTR WINAPI SysAllocString(const char16_t* text);

// With null text the characters are left for the caller to fill.
PLATFORM_API BSTR WINAPI SysAllocStringLen(const char16_t* text, UINT length);
PLATFORM_API BSTR WINAPI SysAllocStringByteLen(const char* bytes, UINT byteCount);

PLATFORM_API void WINAPI SysFreeString(BSTR text);
PLATFORM_API UINT WINAPI SysStringLen(BSTR text);
PLATFORM_API UINT WINAPI SysStringByteLen(BSTR text);
}

namespace tsdb {

inline std::u16string_view BstrView(BSTR text) { return {text ? text : u"", SysStringLen(text)}; }

// Owns a BSTR, which may be null.
class Bstr {
 public:
  Bstr() = default;

  // Never null; throws std::bad_alloc.
  explicit Bstr(std::u16string_view text)
      : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
    if (!text_) throw std::bad_alloc();
  }

  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  BSTR get() const { return text_; }
  std::u16string_view view() const { return BstrView(text_); }

  // Gives the string to the caller.
  [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

  // Frees the string and lends its place as an out-parameter.
  BSTR* Receive() {
    SysFreeString(Detach());
    return &text_;
  }

 private:
  BSTR text_ = nullptr;
};

}  // namespace tsdb
