/*
 * Loads the xBase library on demand, keeps its entry points and turns its statuses into message
 * boxes. One shared object serves the process: Instance creates it, while the free functions at
 * the end only use it if it exists. Binding ends with the library's own start call, and unloading
 * begins with the matching end call.
 */
#include "dictionary/storage/xbase_dll.h"

#include <array>
#include <memory>
#include <new>

#include "foundation/errors/current_error.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/text/ansi.h"
#include "platform/system/message_box.h"

namespace tsdb {
namespace {

// On the heap, because an exiting module deletes the libraries that are still loaded.
std::unique_ptr<CXBaseDll> instance;

KStringW DescribeStatus(CXBaseDll& library, XDBStatus status) {
  std::array<char, XDB_MESSAGE_SIZE> text{};
  // Uses Call directly, since reporting a failure from here would lead back into this function.
  if (library.Call(&XBaseEntryPoints::getMessage, status, text.data()) != XDB_OK) {
    return u"Couldn't get Error messages";
  }
  return CKAnsiToNewWide(std::string_view(text.data(), text.size()));
}

}  // namespace

CXBaseDll::~CXBaseDll() {
  Unload();
  // Whoever else deletes the object, the pointer must let go of it without a second delete, and
  // later checks of instance then find null.
  if (instance.get() == this) static_cast<void>(instance.release());
}

CXBaseDll& CXBaseDll::Instance() {
  if (!instance) instance = std::make_unique<CXBaseDll>(u"v2everu.dll");
  return *instance;
}

Status CXBaseDll::BindEntryPoints() {
  GetEntryPoint(entries_.init, "XDBInitXbase");
  GetEntryPoint(entries_.term, "XDBTermXbase");
  GetEntryPoint(entries_.getMessage, "XDBGetMsgFromResource");
  GetEntryPoint(entries_.closeDataFile, "XDBCloseDataFile");
  GetEntryPoint(entries_.fetchMemo, "XDBFetchPersistentMemoField");
  GetEntryPoint(entries_.createTable, "XDBCreateTableNIndex");
  GetEntryPoint(entries_.openTable, "XDBOpenForWriteAndRead");
  GetEntryPoint(entries_.insertRecord, "XDBInsertRecordAndTagsForTZR");
  GetEntryPoint(entries_.putField, "XDBPutFieldData");
  GetEntryPoint(entries_.readRecord, "XDBReadOrSearchRecordByKey");
  GetEntryPoint(entries_.openTag, "XDBOpenTag");
  GetEntryPoint(entries_.closeTag, "XDBCloseTag");

  // The library has to be started before other calls. A warning is shown but the load succeeds; a
  // negative status shows the library's message and fails the load.
  const XDBStatus status = Call(&XBaseEntryPoints::init, 0);
  if (status == kXBaseLibraryMissing) return CKSetError(DictionaryError::kEntryPointMissing);
  ReportResult(status);
  return status < 0 ? CKSetError(DictionaryError::kLibraryStartFailed) : kOk;
}

Status CXBaseDll::OnUnload() {
  // Must come before the entry points are cleared, because the call goes through one of them.
  Call(&XBaseEntryPoints::term, 0);
  entries_ = {};
  return kOk;
}

// Negative statuses appear as errors and positive ones as warnings. A missing library stays silent
// here; BindEntryPoints sets an error for it instead.
void CXBaseDll::ReportResult(XDBStatus status) noexcept {
  if (status == XDB_OK || status == kXBaseLibraryMissing) return;
  try {
    const KStringW text = DescribeStatus(*this, status);
    if (status < 0) {
      CKMessageBox(DictionaryError::kXBaseErrorCaption, DictionaryError::kXBaseError,
                   MB_ICONEXCLAMATION, {text});
    } else {
      CKMessageBox(DictionaryError::kXBaseWarningCaption, DictionaryError::kXBaseWarning, MB_OK,
                   {text});
    }
  } catch (const std::bad_alloc&) {
    // The caller still sees the status; only the box is lost.
  }
}

bool ReportXBaseResult(XDBStatus status) noexcept {
  // Without an instance no box appears, but the return value still tells success from failure.
  if (instance) instance->ReportResult(status);
  return !IsXBaseFailure(status);
}

bool IsXBaseLibraryLoaded() noexcept { return instance && instance->IsLoaded(); }

void UnloadXBaseLibrary() noexcept {
  // The object itself remains, so Instance returns the same one afterwards.
  if (instance) instance->Unload();
}

}  // namespace tsdb
