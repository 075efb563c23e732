// The entry points of the manager, over the libraries of InstalledLibraries.

#pragma GCC visibility push(default)
#include "tsdb/peers/user_functions.h"
#pragma GCC visibility pop

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "foundation/messages/status.h"
#include "foundation/text/ansi.h"
#include "foundation/text/compare.h"
#include "foundation/text/terminated_text.h"
#include "platform/system/memory.h"
#include "user_functions/libraries.h"
#include "user_functions/number_words.h"

namespace tsdb::ufl {
namespace {

constexpr std::int32_t kVersion = 0x0100;

// A function's index, by which callers name it, is its position in Catalogue::functions. The
// pointers lead into InstalledLibraries, whose contents must stay in place while the catalogue
// exists.
struct NumberedFunction {
  const Library* library;
  const Function* function;
  KStringW name;
  int uses = 0;
};

// Exists from the first UFManagerInitialize to the last UFManagerTerminate.
struct Catalogue {
  // Functions are added library by library, so those of one library are neighbours and in their
  // library's order. FindLibraryInUse and UFManagerGetNthInUseUFLInfo depend on that.
  Catalogue() {
    for (const Library& library : InstalledLibraries()) {
      for (const Function& function : library.functions) {
        functions.push_back({&library, &function, CKAnsiToNewWide(function.name)});
        entries.push_back({.prototype = function.prototype.c_str()});
      }
    }
  }

  std::vector<NumberedFunction> functions;
  std::vector<UFLFunctionEntry> entries;  // in step with the functions
  UFLFunctionTable latestTable = {};      // of the latest UFManagerGetNthInUseUFLInfo
};

std::unique_ptr<Catalogue> catalogue;
// Counts the calls of UFManagerInitialize that no UFManagerTerminate has matched yet.
int clients = 0;

// Empty while there is no catalogue, so that lookups by name or index fail then instead of
// reaching through a null pointer.
std::span<NumberedFunction> Functions() {
  return catalogue ? catalogue->functions : std::span<NumberedFunction>();
}

NumberedFunction* FunctionAt(std::int32_t index) {
  return index >= 0 && index < std::ssize(Functions()) ? &Functions()[index] : nullptr;
}

// Visits the first function in use of each library, until the visitor answers true.
template <class Visitor>
bool FindLibraryInUse(Visitor visit) {
  const Library* previous = nullptr;
  for (const NumberedFunction& function : Functions()) {
    // Comparing with the previous library is enough because its functions are neighbours. With
    // functions 0 to 2 in one library, 3 and 4 in the next, and 1, 2 and 4 in use, the visitor
    // sees 1 and 4.
    if (function.uses == 0 || function.library == previous) continue;
    if (visit(function)) return true;
    previous = function.library;
  }
  return false;
}

// No exception may reach the driver.
template <class Operation>
UFLResult Guarded(Operation operation) noexcept {
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    return UFL_OUT_OF_MEMORY;
  } catch (...) {
    return UFL_FAILED;
  }
}

// Hands out what `describe` says of a function, for UFManagerFreeString to free.
template <class Describe>
UFLResult LoadText(std::int32_t index, char16_t** text, Describe describe) {
  // Cleared before any check, so that after a failure the caller holds null and may still pass it
  // to UFManagerFreeString.
  if (text) *text = nullptr;
  const NumberedFunction* function = FunctionAt(index);
  if (!text || !function) return UFL_FAILED;
  return Guarded([&] {
    *text = CKWcsDup(std::u16string_view(describe(*function))).release();
    return *text ? UFL_OK : UFL_OUT_OF_MEMORY;
  });
}

// The function's name with an empty place for each argument: three parameters give "Name (, , )",
// and none or one gives "Name ()".
KStringW TemplateOf(const NumberedFunction& numbered) {
  KStringW text = numbered.name + u" (";
  for (int i = 1; i < numbered.function->descriptor.parameterCount; ++i) text += u", ";
  return text + u')';
}

Status ResetStates() {
  // Fails unless the manager is initialized, although the states belong to the libraries and not
  // to the catalogue.
  if (!catalogue) return CKError::kFailure;
  for (const Library& library : InstalledLibraries()) {
    if (library.state) library.state->Reset();
  }
  return kOk;
}

// A library without state has nothing to save or restore.
template <class Operation>
UFLResult WithState(const char16_t* name, Operation operation) {
  return Guarded([&] {
    for (const Library& library : InstalledLibraries()) {
      if (!CKEqualNoCase(library.name, CKTextView(name))) continue;
      return !library.state || operation(*library.state) ? UFL_OK : UFL_FAILED;
    }
    return UFL_FAILED;
  });
}

HGLOBAL CopyToGlobalBlock(std::string_view ascii) {
  // Room for one character more than the text: zeroed memory supplies the terminator, so "one"
  // takes 4 * 2 = 8 bytes.
  const HGLOBAL block =
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (ascii.size() + 1) * sizeof(char16_t));
  auto* text = static_cast<char16_t*>(GlobalLock(block));
  // GlobalFree answers null on success, so a failed allocation or lock comes back as a null
  // handle.
  if (!text) return GlobalFree(block);
  // Each char is widened by itself, which is right for ASCII but would garble any multibyte
  // encoding.
  std::copy(ascii.begin(), ascii.end(), text);
  GlobalUnlock(block);
  return block;
}

}  // namespace
}  // namespace tsdb::ufl

using namespace tsdb;
using namespace tsdb::ufl;

int32_t WINAPI UFManagerInitialize(int32_t /*threadSafe*/) {
  // The client counts even if building the catalogue fails, so each call needs its
  // UFManagerTerminate. A failed attempt leaves the catalogue null, and the next call tries again.
  ++clients;
  const UFLResult result = Guarded([] {
    if (!catalogue) catalogue = std::make_unique<Catalogue>();
    return UFL_OK;
  });
  return result == UFL_OK ? kOk : CKError::kOutOfMemory;
}

int32_t WINAPI UFManagerTerminate() {
  // Surplus calls leave the count at 0. The last client takes the use counts with it, as well as
  // the table that UFManagerGetNthInUseUFLInfo handed out.
  if (clients > 0 && --clients == 0) catalogue.reset();
  return kOk;
}

int32_t WINAPI UFManagerGetVersion() { return kVersion; }

int32_t WINAPI UFManagerGetNUserFunctions() { return static_cast<int32_t>(Functions().size()); }

// Ignores case, and the first of several functions with the same name wins. A null index ends the
// loop at once and counts as not found.
int32_t WINAPI UFManagerLookUpUF(const char16_t* name, uint32_t* index) {
  for (std::size_t i = 0; index && i < Functions().size(); ++i) {
    if (!CKEqualNoCase(Functions()[i].name, CKTextView(name))) continue;
    *index = static_cast<uint32_t>(i);
    return true;
  }
  return false;
}

// The descriptor stays the library's own; the caller must not free it.
const UFLFunctionDescriptor* WINAPI UFManagerGetFunctionInfo(int32_t index) {
  const NumberedFunction* numbered = FunctionAt(index);
  return numbered ? &numbered->function->descriptor : nullptr;
}

UFLResult WINAPI UFManagerLoadUFText(int32_t index, char16_t** text) {
  return LoadText(index, text, [](const NumberedFunction& numbered) {
    return CKAnsiToNewWide(numbered.function->prototype);
  });
}

UFLResult WINAPI UFManagerLoadUFModuleName(int32_t index, char16_t** text) {
  return LoadText(index, text,
                  [](const NumberedFunction& numbered) { return numbered.library->name; });
}

UFLResult WINAPI UFManagerLoadUFTemplate(int32_t index, char16_t** text) {
  return LoadText(index, text, TemplateOf);
}

UFLResult WINAPI UFManagerFreeString(char16_t** text) {
  // The exchange leaves null behind, so freeing the same variable twice does nothing the second
  // time. The text must come from LoadText, whose array this deletes.
  if (text) std::unique_ptr<char16_t[]>(std::exchange(*text, nullptr)).reset();
  return UFL_OK;
}

int32_t WINAPI UFManagerUsingFunction(int32_t index) {
  NumberedFunction* function = FunctionAt(index);
  if (!function) return CKError::kFailure;
  // The uses decide which libraries count as in use, so each call needs its
  // UFManagerNotUsingFunction.
  ++function->uses;
  return kOk;
}

int32_t WINAPI UFManagerNotUsingFunction(int32_t index) {
  NumberedFunction* function = FunctionAt(index);
  // Refusing at 0 keeps the count from going negative, which FindLibraryInUse would take for a
  // use.
  if (!function || function->uses == 0) return CKError::kFailure;
  --function->uses;
  return kOk;
}

int32_t WINAPI UFManagerGetNInUseUFLs() {
  int32_t count = 0;
  FindLibraryInUse([&](const NumberedFunction&) {
    ++count;
    // False keeps the search going, so that all libraries in use are counted.
    return false;
  });
  return count;
}

// Counts libraries in use from 0, in catalogue order. The caller sets info->size beforehand, and a
// record smaller than the one written here is refused.
UFLResult WINAPI UFManagerGetNthInUseUFLInfo(int32_t n, uint32_t* firstFunction,
                                             UFLLibraryInfoRecord* info) {
  if (n < 0 || !firstFunction || !info || info->size < sizeof *info) return UFL_FAILED;
  const bool found = FindLibraryInUse([&](const NumberedFunction& used) {
    if (n-- > 0) return false;
    const Library& library = *used.library;
    // The function's index less its position within its library gives the index of the library's
    // first function: 5 - 2 = 3 for the third function of a library that begins at 3. The entries
    // are in step with the functions, so the same number finds the library's part of them.
    const auto first = (&used - Functions().data()) - (used.function - library.functions.data());
    catalogue->latestTable.entries = &catalogue->entries[first];
    *firstFunction = static_cast<uint32_t>(first);
    info->functionCount = static_cast<uint16_t>(library.functions.size());
    // The table is shared and belongs to the catalogue: the next successful call overwrites it,
    // and the last UFManagerTerminate frees it.
    info->functions = &catalogue->latestTable;
    CKCopyText(info->name, library.name);
    return true;
  });
  return found ? UFL_OK : UFL_FAILED;
}

UFLResult WINAPI UFManagerCallUFEntry(int32_t index, UFLCallRecord* call) {
  const NumberedFunction* numbered = FunctionAt(index);
  if (!numbered || !call || call->size < sizeof *call) return UFL_FAILED;
  // An exception from the function becomes a result code here and does not reach the caller.
  return Guarded([&] { return numbered->function->call(*call); });
}

UFLResult WINAPI UFManagerCallUFMemCalc(int32_t index, UFLSizeRequestRecord* request) {
  const NumberedFunction* numbered = FunctionAt(index);
  // A function may come without a measure; asking for its size then fails.
  if (!numbered || !numbered->function->measure || !request || request->size < sizeof *request) {
    return UFL_FAILED;
  }
  return Guarded([&] { return numbered->function->measure(*request); });
}

UFLResult WINAPI UFManagerErrorHandler(UFLCallRecord* call, UFLResult /*result*/, char16_t** text) {
  // Without a call record the index is -1, which no function has, so LoadText fails and still
  // clears the text. The message is fixed for each function, whatever the result was.
  return LoadText(call ? call->functionIndex : -1, text,
                  [](const NumberedFunction& numbered) { return numbered.function->failure; });
}

// States are kept by library and not by job, so the start and the end of any job reset them all.
int32_t WINAPI UFManagerStartJob(uint32_t /*job*/) { return ResetStates(); }

int32_t WINAPI UFManagerEndJob(uint32_t /*job*/) { return ResetStates(); }

UFLResult WINAPI UFManagerSaveUFLState(uint32_t /*job*/, const char16_t* library, uint32_t state,
                                       uint32_t /*reserved*/) {
  return WithState(library, [&](LibraryState& kept) {
    kept.Save(state);
    return true;
  });
}

UFLResult WINAPI UFManagerRestoreUFLState(uint32_t /*job*/, const char16_t* library,
                                          uint32_t state) {
  // Restore's own answer decides the result, while saving succeeds unless it throws.
  return WithState(library, [&](LibraryState& kept) { return kept.Restore(state); });
}

// Nothing has to be loaded, since NumberToWords is called directly.
int32_t WINAPI UFManagerGetTSToWordsDLLLoadStatus() { return kOk; }

// Answers a movable block that the caller must lock to read and free afterwards, or null if
// NumberToWords has no words for the arguments or memory runs out.
HGLOBAL WINAPI UFManagerTranslateNumberToWordsUnicode(double number, int32_t decimals,
                                                      int32_t style) {
  try {
    const std::optional<std::string> words = NumberToWords(number, decimals, style);
    return words ? CopyToGlobalBlock(*words) : nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
