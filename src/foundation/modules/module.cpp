#include "foundation/modules/module.h"

#include <memory>
#include <new>

#include "foundation/messages/message_box.h"
#include "foundation/modules/resource_dll.h"
#include "foundation/system/version.h"
#include "platform/com/activation.h"
#include "platform/system/process.h"
#include "platform/system/windowing.h"

namespace tsdb {
namespace {

// Only wakes the class library's idle processing; no window wants it.
constexpr UINT kKickIdleMessage = 0x036A;

bool Peek(MSG& message) { return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) != 0; }

}  // namespace

CKModule* CKModule::Current() { return dynamic_cast<CKModule*>(CWinApp::Current()); }

bool CKModule::InitInstance() {
  if (!CWinApp::InitInstance() || !CKPreloadMemoryMessages() || !OnInitModule()) return false;
  AttachThread();
  return true;
}

int CKModule::ExitInstance() {
  SetResourceHandle(GetInstanceHandle());
  while (const std::unique_ptr<CKDLL> library{TakeLatestDLL()}) {
    // The 9x family may already have taken the library out of the ending process.
    if (CKIsWindows9x()) library->Abandon();
    library->Unload();
  }
  DetachThread();
  return CWinApp::ExitInstance();
}

bool CKModule::AttachThread(CK_THREAD_STATE* shared) { return CKAttachThreadState(shared); }

bool CKModule::DetachThread() {
  CKDetachThreadState();
  return true;
}

void CKModule::RegisterDLL(CKDLL& library) {
  const std::lock_guard lock(librariesMutex_);
  libraries_.Add(&library);
}

void CKModule::UnregisterDLL(const CKDLL& library) noexcept {
  const std::lock_guard lock(librariesMutex_);
  libraries_.Remove(&library);
}

CKDLL* CKModule::TakeLatestDLL() {
  const std::lock_guard lock(librariesMutex_);
  if (libraries_.empty()) return nullptr;
  CKDLL* latest = libraries_[libraries_.size() - 1];
  libraries_.Remove(latest);
  return latest;
}

Status CKModule::LoadResourceLibrary(std::u16string_view baseName, std::uint32_t expectedVersion,
                                     LANGID language) {
  std::unique_ptr<CKResourceDLL> library;
  const Status status = CKLoadResourceDLL(library, baseName, expectedVersion, language);
  if (status != kOk) return status;
  // Loading has listed the library, and ExitInstance deletes what is listed.
  SetResourceHandle(library.release()->handle());
  language_ = language;
  return kOk;
}

bool CKModule::SetProcessItem(std::uint16_t key, CObject* item) noexcept {
  try {
    processItems_[GetCurrentProcessId()][key] = item;
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

CObject* CKModule::GetProcessItem(std::uint16_t key) const {
  const auto items = processItems_.find(GetCurrentProcessId());
  if (items == processItems_.end()) return nullptr;
  const auto item = items->second.find(key);
  return item != items->second.end() ? item->second : nullptr;
}

void CKModule::RemoveProcessItem(std::uint16_t key) {
  const auto items = processItems_.find(GetCurrentProcessId());
  if (items == processItems_.end()) return;
  items->second.erase(key);
  if (items->second.empty()) FreeProcessMap();
}

void CKModule::FreeProcessMap() { processItems_.erase(GetCurrentProcessId()); }

bool CKModule::PumpMessage() {
  MSG message{};
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
  if (message.message != kKickIdleMessage && !PreTranslateMessage(message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

void CKModule::RunIdle() {
  for (LONG count = 0; OnIdle(count);) ++count;
}

bool CKModule::PumpWaitingMessages() {
  for (MSG message{}; Peek(message);) {
    if (message.message == WM_QUIT || !PumpMessage()) return true;
  }
  return false;
}

bool CKModule::IdleUntilMessage() {
  MSG message{};
  for (LONG count = 0; !Peek(message) && OnIdle(count);) ++count;
  return Peek(message);
}

HRESULT CKInitializeOle() { return OleInitialize(nullptr); }

}  // namespace tsdb
