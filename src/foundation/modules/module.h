// The application object of a module that is built on this library.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "foundation/errors/thread_state.h"
#include "foundation/messages/status.h"
#include "foundation/modules/dll.h"
#include "foundation/objects/object_array.h"
#include "platform/classlib/application.h"

namespace tsdb {

using CKDLLArray = CKObjectArray<CKDLL>;

class CKModule : public CWinApp {
 public:
  TSDB_RUNTIME_CLASS(CKModule, CWinApp);

  // The application object, if there is one and it is a CKModule.
  static CKModule* Current();

  bool InitInstance() override;
  // Unloads and deletes the libraries that are still listed, the latest first.
  int ExitInstance() override;

  // See thread_state.h.
  virtual bool AttachThread(CK_THREAD_STATE* shared = nullptr);
  virtual bool DetachThread();
  virtual CK_THREAD_STATE* GetThreadState() const { return CKGetThreadState(); }
  virtual void SetThreadState(CK_THREAD_STATE* state) { CKSetThreadState(state); }

  // The list of loaded libraries, which CKDLL keeps up to date.
  void RegisterDLL(CKDLL& library);
  void UnregisterDLL(const CKDLL& library) noexcept;

  // Makes the library that CKLoadResourceDLL finds the source of the module's resources.
  Status LoadResourceLibrary(std::u16string_view baseName, std::uint32_t expectedVersion,
                             LANGID language);
  LANGID language() const { return language_; }

  // Objects kept by key for the calling process; they are not owned. False without memory.
  bool SetProcessItem(std::uint16_t key, CObject* item) noexcept;
  CObject* GetProcessItem(std::uint16_t key) const;
  void RemoveProcessItem(std::uint16_t key);
  void FreeProcessMap();

  // Waits for one window message and delivers it. False on the quit message.
  bool PumpMessage();
  // Calls OnIdle for as long as it asks for more.
  void RunIdle();
  // These deliver the messages that wait, or idle while none does, and answer whether one waits.
  // A quit message ends the pumping and is left for the thread's own loop.
  bool PumpWaitingMessages();
  bool IdleUntilMessage();

 protected:
  virtual bool OnInitModule() { return true; }

 private:
  static constexpr LANGID kCanadianEnglish = 4105;

  CKDLL* TakeLatestDLL();

  std::mutex librariesMutex_;  // any thread may be the first to need a library
  CKDLLArray libraries_;
  std::map<DWORD, std::map<std::uint16_t, CObject*>> processItems_;
  LANGID language_ = kCanadianEnglish;
};

// Initialises OLE for the calling thread.
HRESULT CKInitializeOle();

}  // namespace tsdb
