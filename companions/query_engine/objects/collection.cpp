/*
 * Keeps COM objects in order and finds them by zero-based index or by name. Item, Remove and the
 * index checks go through IndexOf, which throws for a bad key, and Method wraps the calls that may
 * throw. Only Item turns to the fallback collection; Count, Remove and Clear see just the items
 * held here.
 */
#include "query_engine/objects/collection.h"

#include "query_engine/objects/names.h"

namespace tsdb::qe {

HRESULT Collection::Item(const VARIANT& key, IUnknown** item) {
  return Method([&] {
    Out(item) = nullptr;
    const bool fallsBack = fallback_ && key.vt == VT_BSTR && !IndexOfName(BstrView(key.bstrVal));
    const Collection& holder = fallsBack ? *fallback_ : *this;
    holder.items_[holder.IndexOf(key)].CopyTo(item);
  });
}

HRESULT Collection::Count(LONG* count) { return Get(static_cast<LONG>(items_.size()), count); }

HRESULT Collection::Add(IUnknown* item) {
  return Method([&] { Append(Require<IUnknown>(item)); });
}

HRESULT Collection::Remove(const VARIANT& key) {
  return Method([&] { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(IndexOf(key))); });
}

HRESULT Collection::Clear() { return Set(items_, {}); }

std::optional<std::size_t> Collection::IndexOfName(std::u16string_view name) const {
  // With the items "name" and "NAME", a search for "NAME" gives 1, while "Name" gives 0, the first
  // that differs only in case.
  std::optional<std::size_t> inOtherCase;
  for (std::size_t i = 0; nameOf_ && i < items_.size(); ++i) {
    const std::u16string itemName = nameOf_(*items_[i]);
    if (itemName == name) return i;
    if (!inOtherCase && SameName(itemName, name)) inOtherCase = i;
  }
  return inOtherCase;
}

std::size_t Collection::IndexOf(const VARIANT& key) const {
  if (key.vt == VT_BSTR) {
    const std::u16string name(BstrView(key.bstrVal));
    if (const auto index = IndexOfName(name)) return *index;
    throw EngineError(DISP_E_BADINDEX, u"There is no item named \"" + name + u"\".");
  }
  if (key.vt != VT_I4) throw EngineError(DISP_E_TYPEMISMATCH, u"A key is an index or a name.");

  // A negative index becomes a huge unsigned number, so the one comparison below rejects it as
  // well.
  const auto index = static_cast<std::size_t>(key.lVal);
  if (index >= items_.size()) throw EngineError(DISP_E_BADINDEX, u"There is no such index.");
  return index;
}

}  // namespace tsdb::qe
