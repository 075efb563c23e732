#include "query_engine/objects/method.h"

#include "platform/com/error_info.h"

namespace tsdb::qe {

HRESULT ReportFailure(HRESULT result, const char16_t* text) noexcept {
  ComPtr<ICreateErrorInfo> error;
  if (text && SUCCEEDED(CreateErrorInfo(error.Receive()))) {
    error.get()->SetSource(u"Query engine");
    error.get()->SetDescription(text);
  }
  SetErrorInfo(0, QueryAs<IErrorInfo>(error.get()).get());
  return result;
}

HRESULT Get(std::u16string_view text, BSTR* out) noexcept {
  return Method([&] {
    BSTR& place = Out(out);
    place = Bstr(text).Detach();
  });
}

HRESULT Get(const Variant& value, VARIANT* out) noexcept {
  return Method([&] { ThrowIfFailed(VariantCopy(&Out(out), &value)); });
}

HRESULT GetFlag(bool flag, VARIANT_BOOL* out) noexcept {
  return Get<VARIANT_BOOL>(flag ? VARIANT_TRUE : VARIANT_FALSE, out);
}

HRESULT Set(std::u16string& member, const char16_t* text) noexcept {
  return Method([&] { member = TextOf(text); });
}

HRESULT Set(Variant& member, const VARIANT& value) noexcept {
  return Method([&] { ThrowIfFailed(VariantCopyInd(&member, &value)); });
}

}  // namespace tsdb::qe
