// The manager library, bound by name.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/messages/status.h"
#include "foundation/modules/dll.h"
#include "tsdb/peers/user_functions.h"

// Every entry point, without the "UFManager" that its name starts with.
#define TSDB_UF_MANAGER_ENTRY_POINTS(X) \
  X(Initialize)                         \
  X(Terminate)                          \
  X(GetVersion)                         \
  X(GetNUserFunctions)                  \
  X(LookUpUF)                           \
  X(LoadUFText)                         \
  X(LoadUFModuleName)                   \
  X(LoadUFTemplate)                     \
  X(FreeString)                         \
  X(GetNInUseUFLs)                      \
  X(GetFunctionInfo)                    \
  X(UsingFunction)                      \
  X(NotUsingFunction)                   \
  X(GetNthInUseUFLInfo)                 \
  X(CallUFEntry)                        \
  X(CallUFMemCalc)                      \
  X(StartJob)                           \
  X(EndJob)                             \
  X(SaveUFLState)                       \
  X(RestoreUFLState)                    \
  X(ErrorHandler)                       \
  X(GetTSToWordsDLLLoadStatus)          \
  X(TranslateNumberToWordsUnicode)

namespace tsdb {

// Once it is loaded, none of the entry points is null.
class FLUserFunctionManagerDLL final : public CKDLL {
 public:
  using CKDLL::CKDLL;

#define TSDB_DECLARE(name) decltype(&UFManager##name) name = nullptr;
  TSDB_UF_MANAGER_ENTRY_POINTS(TSDB_DECLARE)
#undef TSDB_DECLARE

 private:
  Status OnLoad() override;
};

// Looks for the library in `firstFolder`, then in the product's common folder and the system's
// folders, and loads the first that it finds. Records its failure.
Status LoadUserFunctionManagerDLL(std::u16string_view firstFolder,
                                  std::shared_ptr<const FLUserFunctionManagerDLL>& library);

}  // namespace tsdb
