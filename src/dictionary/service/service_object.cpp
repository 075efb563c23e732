#include "dictionary/service/service_object.h"

#include "foundation/text/number_parse.h"
#include "platform/automation/variant.h"

namespace tsdb {

using metadata::IObject;

template <typename Get, typename... Arguments>
bool ServiceObject::ReadText(KStringW& text, Get get, Arguments... arguments) const {
  Bstr received;
  if (!object_ || FAILED((*object_.*get)(arguments..., received.Receive()))) return false;
  text = received.view();
  return true;
}

bool ServiceObject::Read(metadata::Text which, KStringW& text) const {
  return ReadText(text, &IObject::GetText, which);
}

bool ServiceObject::ReadViewName(KStringW& name) const {
  return ReadText(name, &IObject::GetViewName);
}

bool ServiceObject::ReadSecuredName(KStringW& name) const {
  return ReadText(name, &IObject::GetSecuredName);
}

bool ServiceObject::ReadDecimal(metadata::Text which, std::int32_t& number) const {
  KStringW text;
  if (!Read(which, text)) return false;
  number = CKTextToInt(text);
  return true;
}

bool ServiceObject::Read(metadata::Number which, std::int32_t& number) const {
  return object_ && SUCCEEDED(object_->GetNumber(which, &number));
}

bool ServiceObject::ReadCount(metadata::Number which, std::size_t& count) const {
  std::int32_t number = 0;
  if (!Read(which, number) || number < 0 || number > UINT16_MAX) return false;
  count = static_cast<std::size_t>(number);
  return true;
}

bool ServiceObject::ReadProperty(std::u16string_view name, KStringW& text) const {
  Variant value;
  if (!object_ || FAILED(object_->GetProperty(Bstr(name).get(), &value)) || value.vt != VT_BSTR) {
    return false;
  }
  text = BstrView(value.bstrVal);
  return true;
}

bool ServiceObject::Read(metadata::Members which, std::vector<ServiceObject>& members) const {
  ComPtr<metadata::ICollection> collection;
  return object_ && SUCCEEDED(object_->GetMembers(which, collection.Receive())) &&
         (!collection || ReadItems(*collection, members));
}

bool ServiceObject::ReadItems(metadata::ICollection& collection,
                              std::vector<ServiceObject>& items) {
  LONG count = 0;
  if (FAILED(collection.GetCount(&count))) return false;
  for (LONG index = 0; index < count; ++index) {
    ComPtr<IObject> item;
    if (FAILED(collection.GetItem(index, item.Receive())) || !item) return false;
    items.emplace_back(std::move(item));
  }
  return true;
}

}  // namespace tsdb
