// What every method of the engine's objects is made of: reporting failure and handing out results.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/automation/bstr.h"
#include "platform/automation/variant.h"
#include "platform/com/com_error.h"
#include "platform/com/com_object.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb::qe {

// A failure with its reason in words.
class EngineError : public ComError {
 public:
  EngineError(HRESULT result, std::u16string text) : ComError(result), text_(std::move(text)) {}

  const std::u16string& text() const { return text_; }

 private:
  std::u16string text_;
};

// Makes the text the thread's error object, or clears that for null. Answers `result`.
HRESULT ReportFailure(HRESULT result, const char16_t* text) noexcept;

// Runs a method's body, which fails by throwing.
template <class Body>
HRESULT Method(Body body) noexcept {
  const char16_t* const kNoText = nullptr;
  try {
    body();
    return S_OK;
  } catch (const EngineError& error) {
    return ReportFailure(error.result(), error.text().c_str());
  } catch (...) {
    return ReportFailure(CatchComErrors([]() -> HRESULT { throw; }), kNoText);
  }
}

// The place of an out-parameter.
template <class T>
T& Out(T* out) {
  if (!out) throw ComError(E_POINTER);
  return *out;
}

// Whole getters: each gives the caller a copy, or a reference, of its own.
HRESULT Get(std::u16string_view text, BSTR* out) noexcept;
HRESULT Get(const Variant& value, VARIANT* out) noexcept;
HRESULT GetFlag(bool flag, VARIANT_BOOL* out) noexcept;

template <class T>
concept Scalar = std::is_scalar_v<T>;

template <Scalar T>
HRESULT Get(T value, T* out) noexcept {
  return Method([&] { Out(out) = value; });
}

// Fails for an object that has not been set.
template <class Object, class Interface>
HRESULT Get(const ComPtr<Object>& object, Interface** out) noexcept {
  return Method([&] {
    Out(out) = nullptr;
    if (!object)
      throw EngineError(E_UNEXPECTED, u"The object that was asked for has not been set.");
    object.CopyTo(out);
  });
}

// Whole setters.
HRESULT Set(std::u16string& member, const char16_t* text) noexcept;
HRESULT Set(Variant& member, const VARIANT& value) noexcept;

template <class T>
HRESULT Set(T& member, std::type_identity_t<T> value) noexcept {
  member = std::move(value);
  return S_OK;
}

inline std::u16string TextOf(const char16_t* text) { return text ? text : u""; }

// Calls another object's getter and throws its failure.
template <class Interface, class T>
T Read(Interface& object, HRESULT (WINAPI Interface::*getter)(T*)) {
  T value{};
  ThrowIfFailed((object.*getter)(&value));
  return value;
}

template <class Interface, std::derived_from<IUnknown> Object>
ComPtr<Object> Read(Interface& object, HRESULT (WINAPI Interface::*getter)(Object**)) {
  ComPtr<Object> value;
  ThrowIfFailed((object.*getter)(value.Receive()));
  return value;
}

template <class Interface>
std::u16string Read(Interface& object, HRESULT (WINAPI Interface::*getter)(BSTR*)) {
  Bstr value;
  ThrowIfFailed((object.*getter)(value.Receive()));
  return std::u16string(value.view());
}

template <class Interface>
Variant Read(Interface& object, HRESULT (WINAPI Interface::*getter)(VARIANT*)) {
  Variant value;
  ThrowIfFailed((object.*getter)(&value));
  return value;
}

}  // namespace tsdb::qe
