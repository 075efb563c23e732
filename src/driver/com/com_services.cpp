#include "driver/com/com_services.h"

#include <memory>

#include "driver/values/global_block.h"
#include "foundation/bytes/byte_reader.h"
#include "platform/classlib/application.h"
#include "platform/com/com_ptr.h"
#include "platform/com/error_info.h"
#include "platform/system/memory.h"

namespace tsdb {
namespace {

// An interface's own errors; the codes below 512 are COM's.
constexpr std::uint32_t kInterfaceError = 0x80040000;
constexpr std::uint32_t kFirstOwnCode = 512;

HRESULT FindNotifyPoint(IUnknown& object, ComPtr<IConnectionPoint>& point) {
  ComPtr<IConnectionPointContainer> container;
  const HRESULT result =
      object.QueryInterface(IConnectionPointContainer::kIid, container.ReceiveVoid());
  if (FAILED(result)) return result;
  return container->FindConnectionPoint(IID_IPropertyNotifySink, point.Receive());
}

}  // namespace

HRESULT SetComErrorInfo(const IID& iid, std::uint16_t code, const KStringW& description) {
  ComPtr<ICreateErrorInfo> info;
  if (const HRESULT result = CreateErrorInfo(info.Receive()); FAILED(result)) return result;
  info->SetGUID(iid);
  info->SetDescription(description.c_str());
  if (const CWinApp* module = CWinApp::Current()) info->SetSource(module->GetAppName().c_str());
  SetErrorInfo(0, QueryAs<IErrorInfo>(info.get()).get());
  return MakeHResult(kInterfaceError | (code + kFirstOwnCode));
}

KStringW GuidToText(const GUID& guid) {
  char16_t text[kGuidTextCapacity] = {};
  StringFromGUID2(guid, text, kGuidTextCapacity);
  return text;
}

HRESULT AdviseNotifySink(IUnknown& object, IUnknown& sink, DWORD& cookie) {
  ComPtr<IConnectionPoint> point;
  const HRESULT result = FindNotifyPoint(object, point);
  return FAILED(result) ? result : point->Advise(&sink, &cookie);
}

HRESULT UnadviseNotifySink(IUnknown& object, DWORD cookie) {
  ComPtr<IConnectionPoint> point;
  const HRESULT result = FindNotifyPoint(object, point);
  return FAILED(result) ? result : point->Unadvise(cookie);
}

KStringW GlobalTextToString(HGLOBAL block) {
  const std::unique_ptr<void, decltype(&GlobalFree)> owned(block, &GlobalFree);
  return ByteReader(LockedBlock(block).bytes()).WideText();
}

}  // namespace tsdb
