/*
 * Carries error details from the place of failure to the caller through a per-thread slot. An
 * object from CreateErrorInfo is filled through its setters, put in the slot by SetErrorInfo and
 * taken out by GetErrorInfo. One object serves both the writing and the reading interface, and
 * texts are copied in both directions.
 */
#include "platform/com/error_info.h"

#include "platform/automation/bstr.h"
#include "platform/com/com_object.h"

namespace tsdb {
namespace {

class ErrorInfo final : public ComObject<IErrorInfo, ICreateErrorInfo> {
 public:
  HRESULT WINAPI GetGUID(GUID* guid) override { return Give(guid_, guid); }
  HRESULT WINAPI GetSource(BSTR* source) override { return GiveText(source_, source); }
  HRESULT WINAPI GetDescription(BSTR* text) override { return GiveText(description_, text); }
  HRESULT WINAPI GetHelpFile(BSTR* helpFile) override { return GiveText(helpFile_, helpFile); }
  HRESULT WINAPI GetHelpContext(DWORD* context) override { return Give(helpContext_, context); }

  // The setters for plain values reuse Give with the member as the destination.
  HRESULT WINAPI SetGUID(const GUID& guid) override { return Give(guid, &guid_); }
  HRESULT WINAPI SetSource(const char16_t* source) override { return Keep(source, source_); }
  HRESULT WINAPI SetDescription(const char16_t* text) override { return Keep(text, description_); }
  HRESULT WINAPI SetHelpFile(const char16_t* file) override { return Keep(file, helpFile_); }
  HRESULT WINAPI SetHelpContext(DWORD context) override { return Give(context, &helpContext_); }

 private:
  template <typename T>
  static HRESULT Give(const T& value, T* out) {
    if (!out) return E_INVALIDARG;
    *out = value;
    return S_OK;
  }

  static HRESULT CopyText(const char16_t* text, BSTR* out) {
    *out = SysAllocString(text);
    // A null text is valid and stays null, so only a null result for a real text means that memory
    // ran out.
    return text && !*out ? E_OUTOFMEMORY : S_OK;
  }
  // The caller receives its own copy and has to free it.
  static HRESULT GiveText(const Bstr& text, BSTR* out) {
    return out ? CopyText(text.get(), out) : E_INVALIDARG;
  }
  static HRESULT Keep(const char16_t* text, Bstr& member) {
    return CopyText(text, member.Receive());
  }

  GUID guid_{};
  Bstr source_;
  Bstr description_;
  Bstr helpFile_;
  DWORD helpContext_ = 0;
};

thread_local ComPtr<IErrorInfo> currentError;

}  // namespace
}  // namespace tsdb

using namespace tsdb;

HRESULT WINAPI CreateErrorInfo(ICreateErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  return CatchComErrors([&] { return MakeComObject<ErrorInfo>().CopyTo(info); });
}

HRESULT WINAPI SetErrorInfo(ULONG, IErrorInfo* info) {
  // Replaces an earlier error; a null info empties the slot.
  currentError = ComPtr(info);
  return S_OK;
}

HRESULT WINAPI GetErrorInfo(ULONG, IErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = currentError.Detach();
  // Detach moved the slot's reference to the caller, so a second call in a row returns S_FALSE.
  return *info ? S_OK : S_FALSE;
}
