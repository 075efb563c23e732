// What it takes to implement COM interfaces in C++.
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "platform/com/activation.h"
#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

namespace tsdb {

// Supplies IUnknown for the listed interfaces. Objects are made with MakeComObject.
template <typename First, typename... Others>
class ComObject : public First, public Others... {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() = default;

  HRESULT WINAPI QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = Find(iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  ULONG WINAPI AddRef() override { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

  // Out of line, the deletion does not look to the optimiser like a use after free in the caller.
  [[gnu::noinline]] ULONG WINAPI Release() override {
    const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

 private:
  void* Find(const IID& iid) {
    const bool isDispatch = std::is_base_of_v<IDispatch, First> && iid == IDispatch::kIid;
    if (iid == First::kIid || iid == IUnknown::kIid || isDispatch) return static_cast<First*>(this);
    void* found = nullptr;
    ((found = iid == Others::kIid ? static_cast<Others*>(this) : found), ...);
    return found;
  }

  std::atomic<ULONG> references_ = 1;
};

// The same for interfaces that derive from IDispatch but are never called by name.
template <typename... Interfaces>
class DispatchObject : public ComObject<Interfaces...> {
 public:
  HRESULT WINAPI GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
  HRESULT WINAPI GetIDsOfNames(const IID&, char16_t**, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT WINAPI Invoke(DISPID, const IID&, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }
};

template <typename T, typename... Arguments>
ComPtr<T> MakeComObject(Arguments&&... arguments) {
  return ComPtr<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// A class factory whose objects come from `make`, which answers a ComPtr.
template <typename Make>
class ClassFactory final : public ComObject<IClassFactory> {
 public:
  explicit ClassFactory(Make make) : make_(std::move(make)) {}

  HRESULT WINAPI CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return CatchComErrors([&] { return make_()->QueryInterface(iid, object); });
  }

  HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

 private:
  Make make_;
};

template <typename Make>
ComPtr<IClassFactory> MakeClassFactory(Make make) {
  return MakeComObject<ClassFactory<Make>>(std::move(make));
}

// Keeps COM started on this thread and a class registered for as long as it lives.
class ScopedClassRegistration {
 public:
  ScopedClassRegistration(const CLSID& clsid, const ComPtr<IClassFactory>& factory) {
    ThrowIfFailed(CoRegisterClassObject(clsid, factory.get(), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &cookie_));
  }
  ScopedClassRegistration(const ScopedClassRegistration&) = delete;
  ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;
  ~ScopedClassRegistration() { CoRevokeClassObject(cookie_); }

 private:
  struct Apartment {
    ~Apartment() {
      if (SUCCEEDED(started)) CoUninitialize();
    }
    HRESULT started = CoInitialize(nullptr);
  };

  Apartment apartment_;
  DWORD cookie_ = 0;
};

}  // namespace tsdb
