/*
 * Keeps a process-wide table of class factories and creates objects from it. CoRegisterClassObject
 * adds an entry and gives out a cookie, CoRevokeClassObject removes the entry by that cookie, and
 * CoCreateInstance finds a factory by CLSID and lets it make the object. A mutex guards the table
 * but is not held while an object is created. The initialization count is kept per thread, and the
 * table functions do not consult it.
 */
#include "platform/com/activation.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/com/com_ptr.h"

namespace tsdb {
namespace {

class ClassTable {
 public:
  DWORD Add(const CLSID& clsid, IUnknown* factory) {
    std::lock_guard lock(mutex_);
    // Adding comes first because it may throw, and then no reference has been taken. Cookies start
    // at 1.
    entries_.push_back({++lastCookie_, clsid, factory});
    factory->AddRef();
    return lastCookie_;
  }

  // Hands the table's reference back, so that the factory is released outside the lock.
  ComPtr<IUnknown> Remove(DWORD cookie) {
    std::lock_guard lock(mutex_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& each) { return each.cookie == cookie; });
    if (entry == entries_.end()) return nullptr;
    // Takes over the reference that Add took, without adding another.
    auto factory = ComPtr<IUnknown>::Adopt(entry->factory);
    entries_.erase(entry);
    return factory;
  }

  ComPtr<IUnknown> Find(const CLSID& clsid) {
    std::lock_guard lock(mutex_);
    // With several entries for one CLSID the earliest registered wins.
    for (const Entry& entry : entries_) {
      if (entry.clsid == clsid) return ComPtr(entry.factory);
    }
    return nullptr;
  }

 private:
  struct Entry {
    DWORD cookie;
    CLSID clsid;
    IUnknown* factory;  // referenced, but not released at exit: its library may be gone by then
  };

  std::mutex mutex_;
  std::vector<Entry> entries_;
  DWORD lastCookie_ = 0;
};

ClassTable classes;
thread_local int initializations = 0;

}  // namespace
}  // namespace tsdb

using namespace tsdb;

// S_OK when the thread's count rises from 0, S_FALSE for nested calls, which need their own
// CoUninitialize too.
HRESULT WINAPI CoInitialize(void*) { return initializations++ == 0 ? S_OK : S_FALSE; }

HRESULT WINAPI OleInitialize(void* reserved) { return CoInitialize(reserved); }

void WINAPI CoUninitialize() {
  if (initializations > 0) --initializations;
}

HRESULT WINAPI CoRegisterClassObject(const CLSID& clsid, IUnknown* factory, DWORD, DWORD,
                                     DWORD* cookie) {
  if (!factory || !cookie) return E_INVALIDARG;
  return CatchComErrors([&] {
    *cookie = classes.Add(clsid, factory);
    return S_OK;
  });
}

HRESULT WINAPI CoRevokeClassObject(DWORD cookie) {
  return classes.Remove(cookie) ? S_OK : E_INVALIDARG;
}

HRESULT WINAPI CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD, const IID& iid,
                                void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // Holding this reference keeps the factory alive through CreateInstance even if another thread
  // revokes it meanwhile.
  const ComPtr<IUnknown> registered = classes.Find(clsid);
  if (!registered) return REGDB_E_CLASSNOTREG;
  const auto factory = QueryAs<IClassFactory>(registered.get());
  return factory ? factory->CreateInstance(outer, iid, object) : E_NOINTERFACE;
}
