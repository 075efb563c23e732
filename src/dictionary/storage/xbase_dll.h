// The binding to the xBase library, whose contract is tsdb/peers/xbase.h.
#pragma once

#include <string_view>

#include "dictionary/storage/db_dll.h"
#include "tsdb/peers/xbase.h"

namespace tsdb {

// The two statuses that the binding adds to the library's own.
inline constexpr XDBStatus kXBaseEntryPointMissing = 4093;
inline constexpr XDBStatus kXBaseLibraryMissing = 4094;

// Whether a call did not do its work. The binding's statuses look like warnings but are none.
constexpr bool IsXBaseFailure(XDBStatus status) {
  return status < 0 || status == kXBaseEntryPointMissing || status == kXBaseLibraryMissing;
}

struct XBaseEntryPoints {
  decltype(&XDBInitXbase) init = nullptr;
  decltype(&XDBTermXbase) term = nullptr;
  decltype(&XDBGetMsgFromResource) getMessage = nullptr;
  decltype(&XDBCloseDataFile) closeDataFile = nullptr;
  decltype(&XDBFetchPersistentMemoField) fetchMemo = nullptr;
  decltype(&XDBCreateTableNIndex) createTable = nullptr;
  decltype(&XDBOpenForWriteAndRead) openTable = nullptr;
  decltype(&XDBInsertRecordAndTagsForTZR) insertRecord = nullptr;
  decltype(&XDBPutFieldData) putField = nullptr;
  decltype(&XDBReadOrSearchRecordByKey) readRecord = nullptr;
  decltype(&XDBOpenTag) openTag = nullptr;
  decltype(&XDBCloseTag) closeTag = nullptr;
};

// Loads its library on first use, and again on the next use after a failure. Not locked.
class CXBaseDll final : public DBDLL {
 public:
  explicit CXBaseDll(std::u16string_view name) : DBDLL(name) {}
  ~CXBaseDll() override;

  // The one that the dictionaries use.
  static CXBaseDll& Instance();

  Status EnsureLoaded() { return handle() ? kOk : Load(); }

  // For example Call(&XBaseEntryPoints::closeTag, tag). Only loading can throw.
  template <typename Function, typename... Arguments>
  XDBStatus Call(Function XBaseEntryPoints::*entry, Arguments... arguments) {
    if (EnsureLoaded() != kOk) return kXBaseLibraryMissing;
    const Function function = entries_.*entry;
    return function ? function(arguments...) : kXBaseEntryPointMissing;
  }

  // Shows the library's text for an error or a warning. A missing library is left to the error
  // record that loading made.
  void ReportResult(XDBStatus status) noexcept;

 private:
  Status OnLoad() override { return BindEntryPoints(); }
  Status OnUnload() override;
  Status BindEntryPoints();

  XBaseEntryPoints entries_;
};

// The same on the dictionaries' instance.
template <typename Function, typename... Arguments>
XDBStatus CallXBase(Function XBaseEntryPoints::*entry, Arguments... arguments) {
  return CXBaseDll::Instance().Call(entry, arguments...);
}

// Reports the status, and answers whether its call did its work.
bool ReportXBaseResult(XDBStatus status) noexcept;

bool IsXBaseLibraryLoaded() noexcept;
void UnloadXBaseLibrary() noexcept;

}  // namespace tsdb
