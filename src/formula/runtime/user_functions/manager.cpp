#include "formula/runtime/user_functions/manager.h"

#include <algorithm>
#include <utility>

#include "formula/core/formula_interface.h"
#include "formula/runtime/user_functions/manager_library.h"
#include "foundation/errors/current_error.h"
#include "foundation/messages/formula_messages.h"
#include "foundation/messages/message_format.h"
#include "foundation/system/folders.h"
#include "foundation/text/ansi.h"
#include "foundation/text/compare.h"
#include "foundation/text/string_edit.h"
#include "foundation/text/terminated_text.h"
#include "platform/system/memory.h"

namespace tsdb {
namespace {

using Library = FLUserFunctionManagerDLL;

// Function indexes have 16 bits.
constexpr std::int32_t kMaxFunctions = 0x10000;
constexpr std::uintptr_t kStringIdLimit = 0x10000;

// Never destroyed: a library must not be unloaded while the system is unloading the driver.
union ProcessBinding {
  constexpr ProcessBinding() : library() {}
  ~ProcessBinding() {}

  std::shared_ptr<const Library> library;
};
constinit ProcessBinding binding;

// A text that belongs to the manager library.
class LibraryText {
 public:
  explicit LibraryText(const Library& library) : library_(library) {}
  LibraryText(const LibraryText&) = delete;
  LibraryText& operator=(const LibraryText&) = delete;
  ~LibraryText() {
    if (text_) library_.FreeString(&text_);
  }

  char16_t** out() { return &text_; }
  KStringW Copy() const { return text_; }

 private:
  const Library& library_;
  char16_t* text_ = nullptr;
};

KStringW LoadText(const Library& library, decltype(Library::LoadUFText) load, std::uint16_t index) {
  LibraryText text(library);
  load(index, text.out());
  return text.Copy();
}

KStringW PrototypeOf(const UFLFunctionEntry& entry) {
  const char* prototype = entry.prototype;
  const auto id = reinterpret_cast<std::uintptr_t>(prototype);
  if (id >= kStringIdLimit) return CKAnsiToNewWide(prototype);
  KStringW text;
  if (id != 0) CKStrLoadString(text, static_cast<Status>(id));
  return text;
}

void AddUnlessListed(std::vector<UFUsedFunctionsInUFL>& libraries, UFUsedFunctionsInUFL used) {
  const auto isIt = [&](const auto& listed) { return CKEqualNoCase(listed.library, used.library); };
  if (used.functions.empty() || std::any_of(libraries.begin(), libraries.end(), isIt)) return;
  libraries.push_back(std::move(used));
}

}  // namespace

KStringW UFLPrototypeToFunctionName(std::u16string_view prototype) {
  constexpr std::size_t kNone = std::u16string_view::npos;
  if (const std::size_t bracket = prototype.find(u'('); bracket != kNone && bracket > 0) {
    prototype = prototype.substr(0, bracket);
    prototype.remove_suffix(CKStrCountTrailingBlanks(prototype));
  }
  if (const std::size_t blank = prototype.find(u' '); blank != kNone && blank > 0) {
    prototype.remove_prefix(blank + 1);
  }
  return prototype;
}

FLUserFunctionManager::~FLUserFunctionManager() {
  if (library_) library_->Terminate();
}

Status FLUserFunctionManager::Initialize(bool threadSafe) {
  return CKGuard([&] {
    if (!binding.library) {
      if (const Status status = BindLibrary(CKGetModuleDirectory())) return status;
    }
    library_ = binding.library;
    if (const Status status = library_->Initialize(threadSafe)) return status;

    const std::int32_t count = library_->GetNUserFunctions();
    if (count < 0) return CKError::kOutOfMemory;
    useCounts_.assign(std::min(count, kMaxFunctions), 0);
    return kOk;
  });
}

Status FLUserFunctionManager::BindLibrary(std::u16string_view folder) {
  UnloadLibrary();
  return CKGuard([&] { return LoadUserFunctionManagerDLL(folder, binding.library); });
}

void FLUserFunctionManager::UnloadLibrary() { binding.library.reset(); }

std::optional<std::uint16_t> FLUserFunctionManager::LookUpUF(const KStringW& name) const {
  std::uint32_t found = 0;
  if (!library_ || static_cast<std::uint16_t>(library_->LookUpUF(name.c_str(), &found)) == 0) {
    return std::nullopt;
  }
  const auto index = static_cast<std::uint16_t>(found);
  return Has(index) ? std::optional(index) : std::nullopt;
}

const UFLFunctionDescriptor* FLUserFunctionManager::GetFunctionInfo(std::uint16_t index) const {
  return Has(index) ? library_->GetFunctionInfo(index) : nullptr;
}

KStringW FLUserFunctionManager::LoadUFText(std::uint16_t index) const {
  return Has(index) ? LoadText(*library_, library_->LoadUFText, index) : KStringW();
}

KStringW FLUserFunctionManager::LoadUFModuleName(std::uint16_t index) const {
  return Has(index) ? LoadText(*library_, library_->LoadUFModuleName, index) : KStringW();
}

KStringW FLUserFunctionManager::LoadUFTemplate(std::uint16_t index) const {
  return Has(index) ? LoadText(*library_, library_->LoadUFTemplate, index) : KStringW();
}

Status FLUserFunctionManager::UsingFunction(std::uint16_t index) {
  if (!Has(index)) return CKError::kFailure;
  ++useCounts_[index];
  return library_->UsingFunction(index);
}

Status FLUserFunctionManager::NotUsingFunction(std::uint16_t index) {
  if (!Has(index) || useCounts_[index] == 0) return CKError::kFailure;
  --useCounts_[index];
  return library_->NotUsingFunction(index);
}

UFLResult FLUserFunctionManager::CallUFEntry(std::uint16_t index, UFLCallRecord& call) const {
  return Has(index) ? library_->CallUFEntry(index, &call) : UFL_FAILED;
}

UFLResult FLUserFunctionManager::CallUFMemCalc(std::uint16_t index,
                                               UFLSizeRequestRecord& request) const {
  return Has(index) ? library_->CallUFMemCalc(index, &request) : UFL_FAILED;
}

KStringW FLUserFunctionManager::GetErrorText(UFLCallRecord& call, UFLResult result) const {
  if (!library_) return {};
  LibraryText text(*library_);
  library_->ErrorHandler(&call, result, text.out());
  return text.Copy();
}

Status FLUserFunctionManager::GetTSToWordsDLLLoadStatus() const {
  return library_ ? library_->GetTSToWordsDLLLoadStatus() : FormulaError::kToWordsLibraryMissing;
}

std::optional<KStringW> FLUserFunctionManager::TranslateNumberToWords(double number, int decimals,
                                                                      int style) const {
  if (!library_) return std::nullopt;
  const auto release = [](HGLOBAL block) {
    GlobalUnlock(block);
    GlobalFree(block);
  };
  const std::unique_ptr<void, decltype(release)> block(
      library_->TranslateNumberToWordsUnicode(number, decimals, style), release);
  const auto* text = static_cast<const char16_t*>(GlobalLock(block.get()));
  if (!text) return std::nullopt;
  return CKBufferText({text, GlobalSize(block.get()) / sizeof(char16_t)});
}

std::vector<KStringW> FLUserFunctionManager::UsedFunctionsOf(const UFLLibraryInfoRecord& library,
                                                             std::size_t firstIndex) const {
  std::vector<KStringW> names;
  if (!library.functions || !library.functions->entries) return names;
  for (std::size_t i = 0; i < library.functionCount && Has(firstIndex + i); ++i) {
    if (useCounts_[firstIndex + i] == 0) continue;
    names.push_back(UFLPrototypeToFunctionName(PrototypeOf(library.functions->entries[i])));
  }
  return names;
}

Status FLUserFunctionManager::GetUsedFunctionsInUFLs(
    std::vector<UFUsedFunctionsInUFL>& libraries) const {
  return CKGuard([&] {
    const int count = library_ ? static_cast<std::uint16_t>(library_->GetNInUseUFLs()) : 0;
    for (int n = 0; n < count; ++n) {
      alignas(char16_t) UFLLibraryInfoRecord library = {.size = sizeof library};
      std::uint32_t first = 0;
      const UFLResult result = library_->GetNthInUseUFLInfo(n, &first, &library);
      if (result != UFL_OK) return UFLResultToMessageId(result);
      AddUnlessListed(libraries, {CKBufferText(library.name),
                                  UsedFunctionsOf(library, static_cast<std::uint16_t>(first))});
    }
    for (const UFUsedFunctionsInUFL& stored : storedLibraries_) AddUnlessListed(libraries, stored);
    return kOk;
  });
}

Status FLUserFunctionManager::SetUsedFunctionsInUFLs(
    std::span<const UFUsedFunctionsInUFL> libraries) {
  return CKGuard([&] {
    storedLibraries_ = std::vector(libraries.begin(), libraries.end());
    return kOk;
  });
}

std::optional<KStringW> FLUserFunctionManager::FindLibraryOfFunction(
    std::u16string_view function) const {
  for (const UFUsedFunctionsInUFL& stored : storedLibraries_) {
    for (const KStringW& name : stored.functions) {
      if (CKEqualNoCase(name, function)) return stored.library;
    }
  }
  return std::nullopt;
}

Status FLFormulaInterface::GetUsedFunctionsInUFLs(std::vector<UFUsedFunctionsInUFL>& libraries) {
  return userFunctions_ ? userFunctions_->GetUsedFunctionsInUFLs(libraries) : CKError::kFailure;
}

Status FLFormulaInterface::SetUsedFunctionsInUFLs(std::span<const UFUsedFunctionsInUFL> libraries) {
  return userFunctions_ ? userFunctions_->SetUsedFunctionsInUFLs(libraries) : CKError::kFailure;
}

}  // namespace tsdb
