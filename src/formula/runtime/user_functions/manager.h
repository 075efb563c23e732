// One formula interface's view of the user function libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "formula/core/ufl_state.h"
#include "formula/runtime/user_functions/type_codes.h"
#include "foundation/messages/status.h"
#include "foundation/text/kstring.h"
#include "tsdb/peers/user_functions.h"

namespace tsdb {

class FLFormulaInterface;
class FLUserFunctionManagerDLL;

// A library, and those of its functions that formulas call.
struct UFUsedFunctionsInUFL {
  KStringW library;
  std::vector<KStringW> functions;
};

// Until Initialize has bound the manager library there are no functions, and whatever needs one
// fails.
class FLUserFunctionManager {
 public:
  explicit FLUserFunctionManager(FLFormulaInterface& host) : host_(host) {}
  FLUserFunctionManager(const FLUserFunctionManager&) = delete;
  FLUserFunctionManager& operator=(const FLUserFunctionManager&) = delete;
  ~FLUserFunctionManager();

  // Call it once. Binds the library unless the process has done so already.
  Status Initialize(bool threadSafe);

  // Binds the process anew, searching as if the driver lay in `folder`. Managers that are
  // initialised already keep their library.
  static Status BindLibrary(std::u16string_view folder);
  // Ends the process's binding. The library is unloaded once no manager uses it.
  static void UnloadLibrary();

  std::size_t GetNUserFunctions() const { return useCounts_.size(); }
  std::optional<std::uint16_t> LookUpUF(const KStringW& name) const;
  // Null when there is no such function.
  const UFLFunctionDescriptor* GetFunctionInfo(std::uint16_t index) const;
  KStringW LoadUFText(std::uint16_t index) const;
  KStringW LoadUFModuleName(std::uint16_t index) const;
  KStringW LoadUFTemplate(std::uint16_t index) const;

  // For each formula that starts or ceases to call the function.
  Status UsingFunction(std::uint16_t index);
  Status NotUsingFunction(std::uint16_t index);
  // The host's count of the formulas that need the library to write numbers in words.
  void AddFormulaInUse() { ++formulasInUse_; }
  void RemoveFormulaInUse() { --formulasInUse_; }
  std::size_t GetFormulasInUse() const { return formulasInUse_; }

  UFLResult CallUFEntry(std::uint16_t index, UFLCallRecord& call) const;
  UFLResult CallUFMemCalc(std::uint16_t index, UFLSizeRequestRecord& request) const;
  KStringW GetErrorText(UFLCallRecord& call, UFLResult result) const;

  Status GetTSToWordsDLLLoadStatus() const;
  // `number` is not scaled. None when the library gives no text.
  std::optional<KStringW> TranslateNumberToWords(double number, int decimals, int style) const;

  // Appends the libraries in use that the list lacks, then those that were set. A host stores the
  // list with a report, so that a function can be named when its library is missing later.
  Status GetUsedFunctionsInUFLs(std::vector<UFUsedFunctionsInUFL>& libraries) const;
  Status SetUsedFunctionsInUFLs(std::span<const UFUsedFunctionsInUFL> libraries);
  // Searches the libraries that were set, without regard to case.
  std::optional<KStringW> FindLibraryOfFunction(std::u16string_view function) const;

  // During a job the manager holds a state object of the host's for each library that has a
  // function in use which keeps state.
  Status StartJob(std::uint32_t job);
  Status EndJob(std::uint32_t job);
  Status SaveUFLState(std::uint32_t job, const KStringW& library, std::uint32_t state,
                      std::uint32_t reserved = 0) const;
  Status RestoreUFLState(std::uint32_t job, const KStringW& library, std::uint32_t state) const;
  // Replaces `states` by a cleared state object for each library of the job; by none on failure.
  Status ResetUFLStates(std::uint32_t job, FLUFLStateInterfaceList& states) const;
  // Stops at the first state that fails.
  static Status NotifyUFLStates(std::uint32_t job, const FLUFLStateInterfaceList& states);

 private:
  bool Has(std::size_t index) const { return index < useCounts_.size(); }
  std::vector<KStringW> UsedFunctionsOf(const UFLLibraryInfoRecord& library,
                                        std::size_t firstIndex) const;
  Status CollectUFLStates(FLUFLStateInterfaceList& states) const;
  Status AppendUFLState(std::u16string_view library, FLUFLStateInterfaceList& states) const;

  FLFormulaInterface& host_;
  std::shared_ptr<const FLUserFunctionManagerDLL> library_;
  std::vector<std::uint32_t> useCounts_;  // one for each function
  std::size_t formulasInUse_ = 0;
  std::vector<UFUsedFunctionsInUFL> storedLibraries_;
  FLUFLStateInterfaceList jobStates_;
};

// The name in a prototype such as "Number Twice (Number)".
KStringW UFLPrototypeToFunctionName(std::u16string_view prototype);

}  // namespace tsdb
