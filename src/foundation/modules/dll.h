// A library that is loaded by name at run time.
#pragma once

#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/objects/object.h"
#include "foundation/text/kstring.h"
#include "platform/types.h"

namespace tsdb {

// A subclass binds its entry points in OnLoad. One that overrides OnUnload must call Unload in its
// own destructor, since this class's destructor can no longer reach the override.
class CKDLL : public CKObject {
 public:
  // `name` is a file name or a path.
  explicit CKDLL(std::u16string_view name) : name_(name) {}
  CKDLL(const CKDLL&) = delete;
  CKDLL& operator=(const CKDLL&) = delete;
  ~CKDLL() override;

  // Does nothing when loaded. Records and answers kLibraryNotLoaded, kLibraryRefused (with the
  // status of OnLoad as its cause) or, for any call after one of these, kLibraryFailedBefore.
  virtual Status Load();
  // Does nothing when not loaded. Answers kOk.
  virtual Status Unload();
  // Forgets the library without unloading it.
  void Abandon() noexcept;

  const KStringW& name() const { return name_; }
  // The file name in lower case, without folder and extension.
  KStringW GetBaseName() const;
  HMODULE handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  bool HasFailed() const { return failed_; }

  // Points `entry` at the exported function; at nothing, answering false, when there is none.
  template <class Function>
  bool Bind(Function*& entry, const char* exportName) const {
    entry = reinterpret_cast<Function*>(FindExport(exportName));
    return entry != nullptr;
  }

 protected:
  virtual Status OnLoad() { return kOk; }
  virtual Status OnUnload() { return kOk; }

  // For a subclass that finds the file itself: takes over the loaded library and runs OnLoad. A
  // status other than kOk frees the library again and is answered as it is.
  Status Adopt(HMODULE library) noexcept;

 private:
  using AnyFunction = void (*)();

  AnyFunction FindExport(const char* exportName) const;
  void Free() noexcept;

  KStringW name_;
  HMODULE handle_ = nullptr;
  bool loaded_ = false;
  bool failed_ = false;
};

// Loads a library without letting the system show a box about it. Null on failure.
HMODULE CKLoadLibraryQuietly(const char16_t* name);

}  // namespace tsdb
