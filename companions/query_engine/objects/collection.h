#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query_engine/objects/method.h"

namespace tsdb::qe {

// An item's name is asked for at each look-up: a property may be named after it was added.
class Collection final : public DispatchObject<ICollection> {
 public:
  using NameOf = std::u16string (*)(IUnknown& item);

  // Without `nameOf` only indexes are keys. A name that no item has is sought in `fallback`.
  explicit Collection(NameOf nameOf = nullptr, ComPtr<Collection> fallback = nullptr)
      : nameOf_(nameOf), fallback_(std::move(fallback)) {}

  void Append(ComPtr<IUnknown> item) { items_.push_back(std::move(item)); }

  HRESULT WINAPI Item(const VARIANT& key, IUnknown** item) override;
  HRESULT WINAPI Count(LONG* count) override;
  HRESULT WINAPI Add(IUnknown* item) override;
  HRESULT WINAPI Remove(const VARIANT& key) override;
  HRESULT WINAPI Clear() override;

 private:
  // An exact match goes before one that differs in case.
  std::optional<std::size_t> IndexOfName(std::u16string_view name) const;
  // Throws for an unknown key.
  std::size_t IndexOf(const VARIANT& key) const;

  NameOf nameOf_;
  ComPtr<Collection> fallback_;
  std::vector<ComPtr<IUnknown>> items_;
};

// Throws for an object that lacks the interface.
template <class Interface>
ComPtr<Interface> Require(IUnknown* object) {
  ComPtr<Interface> found = QueryAs<Interface>(object);
  if (!found) throw EngineError(E_INVALIDARG, u"An object is not of the kind that belongs here.");
  return found;
}

template <class Interface>
std::vector<ComPtr<Interface>> ItemsOf(ICollection& collection) {
  std::vector<ComPtr<Interface>> items;
  const LONG count = Read(collection, &ICollection::Count);
  for (LONG index = 0; index < count; ++index) {
    ComPtr<IUnknown> item;
    ThrowIfFailed(collection.Item(Variant::Int32(index), item.Receive()));
    items.push_back(Require<Interface>(item.get()));
  }
  return items;
}

}  // namespace tsdb::qe
