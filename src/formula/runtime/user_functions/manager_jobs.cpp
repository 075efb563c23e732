// The jobs of FLUserFunctionManager, and the state that libraries keep during one.

#include <utility>

#include "formula/core/formula_interface.h"
#include "formula/runtime/user_functions/manager.h"
#include "formula/runtime/user_functions/manager_library.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

Status FLUserFunctionManager::AppendUFLState(std::u16string_view library,
                                             FLUFLStateInterfaceList& states) const {
  std::unique_ptr<FLUFLStateInterface> state;
  if (const Status status = host_.GetUFLState(library, state)) return status;
  if (!state) return CKError::kOutOfMemory;
  states.push_back(std::move(state));
  return kOk;
}

// The functions of one library have consecutive indexes.
Status FLUserFunctionManager::CollectUFLStates(FLUFLStateInterfaceList& states) const {
  std::optional<KStringW> collected;
  for (std::size_t i = 0; Has(i); ++i) {
    const auto index = static_cast<std::uint16_t>(i);
    const UFLFunctionDescriptor* function = GetFunctionInfo(index);
    if (!function) return CKError::kFailure;
    if (useCounts_[i] == 0 || !function->keepsState) continue;

    const KStringW library = LoadUFModuleName(index);
    if (library == collected) continue;
    if (const Status status = AppendUFLState(library, states)) return status;
    collected = library;
  }
  return kOk;
}

Status FLUserFunctionManager::StartJob(std::uint32_t job) {
  if (!library_) return kOk;
  FLUFLStateInterfaceList states;
  if (const Status status = CKGuard([&] { return CollectUFLStates(states); })) return status;
  jobStates_ = std::move(states);
  library_->StartJob(job);
  return kOk;
}

Status FLUserFunctionManager::EndJob(std::uint32_t job) {
  jobStates_.clear();
  return library_ ? library_->EndJob(job) : kOk;
}

Status FLUserFunctionManager::SaveUFLState(std::uint32_t job, const KStringW& library,
                                           std::uint32_t state, std::uint32_t reserved) const {
  if (!library_) return CKError::kFailure;
  return UFLResultToMessageId(library_->SaveUFLState(job, library.c_str(), state, reserved));
}

Status FLUserFunctionManager::RestoreUFLState(std::uint32_t job, const KStringW& library,
                                              std::uint32_t state) const {
  if (!library_) return CKError::kFailure;
  return UFLResultToMessageId(library_->RestoreUFLState(job, library.c_str(), state));
}

Status FLUserFunctionManager::ResetUFLStates(std::uint32_t job,
                                             FLUFLStateInterfaceList& states) const {
  states.clear();
  return CKGuard([&] {
    FLUFLStateInterfaceList fresh;
    for (const auto& state : jobStates_) {
      if (const Status status = AppendUFLState(state->GetModuleName(), fresh)) return status;
    }
    for (const auto& state : fresh) {
      if (const Status status = state->ClearState(job)) return status;
    }
    states = std::move(fresh);
    return kOk;
  });
}

Status FLUserFunctionManager::NotifyUFLStates(std::uint32_t job,
                                              const FLUFLStateInterfaceList& states) {
  for (const auto& state : states) {
    if (const Status status = state->ReservedUFLQuery(job)) return status;
  }
  return kOk;
}

}  // namespace tsdb
