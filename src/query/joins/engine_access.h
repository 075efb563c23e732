// What all reading of the query engine's objects has in common.
//
// The functions of this folder answer S_OK when done, S_FALSE when the object to ask is null or
// nothing was found, and otherwise the engine's failure. What no engine should do, such as
// succeeding without an object, is thrown as a ComError.
#pragma once

#include <string_view>

#include "foundation/text/kstring.h"
#include "foundation/variants/variant_values.h"
#include "platform/automation/bstr.h"
#include "platform/automation/variant.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

// Null when there is no object or it lacks the interface; any other failure is thrown.
template <class Interface>
ComPtr<Interface> QueryOptional(IUnknown* object) {
  ComPtr<Interface> found;
  if (!object) return found;
  const HRESULT result = object->QueryInterface(Interface::kIid, found.ReceiveVoid());
  if (result != E_NOINTERFACE) ThrowIfFailed(result);
  return found;
}

// S_FALSE and null when the item is not an `Interface`.
template <class Interface>
HRESULT GetItem(qe::ICollection& collection, const VARIANT& key, ComPtr<Interface>& item) {
  item.reset();
  ComPtr<IUnknown> object;
  if (const HRESULT result = collection.Item(key, object.Receive()); FAILED(result)) return result;
  item = QueryOptional<Interface>(object.get());
  return item ? S_OK : S_FALSE;
}

template <class Interface>
HRESULT GetItemAt(qe::ICollection& collection, LONG index, ComPtr<Interface>& item) {
  return GetItem(collection, Variant::Int32(index), item);
}

template <class Interface>
HRESULT GetItemNamed(qe::ICollection& collection, std::u16string_view name,
                     ComPtr<Interface>& item) {
  return GetItem(collection, Variant::Text(name), item);
}

// Hands each item to `visit` for as long as that answers S_OK, and answers the first other result.
// An item that is not an `Interface` ends the walk with S_FALSE.
template <class Interface, class Visit>
HRESULT ForEachItem(qe::ICollection& collection, Visit visit) {
  LONG count = 0;
  if (const HRESULT result = collection.Count(&count); FAILED(result)) return result;
  for (LONG index = 0; index < count; ++index) {
    ComPtr<Interface> item;
    HRESULT result = GetItemAt(collection, index, item);
    if (result == S_OK) result = visit(item);
    if (result != S_OK) return result;
  }
  return S_OK;
}

// Empty when there is no object or it gives no text.
template <class Interface>
KStringW GetEngineText(Interface* object, HRESULT (WINAPI Interface::*getter)(BSTR*)) {
  Bstr text;
  if (!object || FAILED((object->*getter)(text.Receive()))) return {};
  return text.view();
}

// By COM identity; two nulls are the same.
inline bool SameComObject(IUnknown* a, IUnknown* b) { return CKSameComObject(a, b); }

}  // namespace tsdb
