/*
 * Finds the row of a built-in function by id or by name. The first lookup builds one static
 * directory from the families listed in families.inc, and later lookups share it unchanged. The
 * directory keeps pointers into the families' own rows, so those arrays must outlive it. A name
 * known to both syntaxes is tried before a name that belongs to the caller's syntax alone.
 */
#include "formula/runtime/builtins/builtin.h"

#include <cassert>

#include "formula/core/name_index.h"

namespace tsdb {
namespace {

// The rows of all families, by id and by name.
class Directory {
 public:
  Directory() {
#define TSDB_FAMILY(rows) \
  for (const FLBuiltIn& row : rows()) Add(row);
#include "formula/runtime/builtins/families.inc"
#undef TSDB_FAMILY
  }

  const FLBuiltIn* Find(FLFunctionId id) const {
    const auto index = static_cast<std::size_t>(id);
    return index < byId_.size() ? byId_[index] : nullptr;
  }

  const FLBuiltIn* Find(std::u16string_view name, FLSyntax syntax) const {
    const FLBuiltIn* const* row = names_.Find(name);
    if (!row) row = syntax == FLSyntax::kBasic ? basicNames_.Find(name) : tesseraNames_.Find(name);
    return row ? *row : nullptr;
  }

 private:
  void Add(const FLBuiltIn& row) {
    assert(!Find(row.id));
    byId_[static_cast<std::size_t>(row.id)] = &row;
    for (const std::u16string_view name : row.names) {
      // A row with fewer than kMaxNames names leaves the rest of the array empty, and those
      // entries must not become findable.
      if (!name.empty()) names_.Add(name, &row);
    }
    if (!row.tesseraName.empty()) tesseraNames_.Add(row.tesseraName, &row);
    if (!row.basicName.empty()) basicNames_.Add(row.basicName, &row);
  }

  std::array<const FLBuiltIn*, kFunctionIdCount> byId_{};
  FLNameIndex<const FLBuiltIn*, 1024> names_;
  FLNameIndex<const FLBuiltIn*, 256> tesseraNames_;
  FLNameIndex<const FLBuiltIn*, 16> basicNames_;
};

const Directory& TheDirectory() {
  static const Directory directory;
  return directory;
}

}  // namespace

const FLBuiltIn* FLFindBuiltIn(FLFunctionId id) { return TheDirectory().Find(id); }

const FLBuiltIn* FLFindBuiltIn(std::u16string_view name, FLSyntax syntax) {
  return TheDirectory().Find(name, syntax);
}

std::u16string_view FLFunctionNameOfId(FLFunctionId id) {
  const FLBuiltIn* row = FLFindBuiltIn(id);
  return row ? row->names[0] : std::u16string_view();
}

bool FLIsAllowedInCustomFunction(FLFunctionId id) {
  using enum FLFunctionId;
  // These ranges rely on the order in which FLFunctionId declares its ids: an id inserted inside a
  // range is allowed without any change here.
  return (id >= kRemainder && id <= kDistinctCount && id != kRnd) ||
         (id >= kCDate && id <= kBoldItalic) || id == kCustomFunction;
}

}  // namespace tsdb
