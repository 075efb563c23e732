// Opening a dictionary through the metadata service. This route brings no physical tables.
#include <algorithm>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/model/security.h"
#include "dictionary/service/service_object.h"
#include "foundation/text/number_parse.h"
#include "platform/automation/variant.h"
#include "platform/com/activation.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kAccessLibrary = u"nnxodbc.dll";
constexpr std::u16string_view kDefinitionName = u"MetaDataOpen.xml";
constexpr LONG kOpenMode = 1;

std::uint16_t VersionNumber(std::u16string_view text) {
  return static_cast<std::uint16_t>(std::clamp(CKTextToInt(text), 0, UINT16_MAX));
}

// "1.1B". Without a point the number is the minor version.
DictionaryVersion ParseVersion(std::u16string_view text) {
  const std::size_t point = text.find(u'.');
  return {.major = VersionNumber(point == text.npos ? u"" : text.substr(0, point)),
          .minor = VersionNumber(text.substr(point + 1)),
          .letter = static_cast<std::uint8_t>(text.back())};
}

std::optional<ServiceObject> FindView(metadata::IService& service, std::u16string_view wanted) {
  ComPtr<metadata::ICollection> collection;
  std::vector<ServiceObject> views;
  if (FAILED(service.GetViews(collection.Receive())) || !collection ||
      !ServiceObject::ReadItems(*collection, views)) {
    return std::nullopt;
  }
  for (const ServiceObject& view : views) {
    KStringW name;
    if (!view.ReadViewName(name)) break;
    if (name == wanted) return view;
  }
  return std::nullopt;
}

}  // namespace

bool KestrelDictionary::OpenFromService(std::u16string_view connectionString,
                                        std::u16string_view path, std::u16string_view viewName) {
  if (!service_ && (FAILED(CoCreateInstance(metadata::kServiceClass, nullptr, CLSCTX_ALL,
                                            metadata::IService::kIid, service_.ReceiveVoid())) ||
                    FAILED(service_->Initialize(Bstr(kAccessLibrary).get())))) {
    return false;
  }

  VARIANT_BOOL opened = VARIANT_FALSE;
  if (FAILED(service_->Open(Bstr(kDefinitionName).get(), Variant::Text(connectionString),
                            Variant::Text(path), kOpenMode, &opened)) ||
      !opened) {
    return false;
  }
  location_ = LocationInfo(path);
  SetName(path);
  const bool loaded = LoadFromService(viewName);
  ClearModified();
  return loaded;
}

bool KestrelDictionary::LoadFromService(std::u16string_view viewName) {
  Bstr version;
  if (FAILED(service_->GetVersion(version.Receive())) || version.view().empty()) return false;
  version_ = ParseVersion(version.view());
  if (version_.IsTooNew()) return false;

  ComPtr<metadata::IObject> defaultView;
  if (FAILED(service_->GetDefaultView(defaultView.Receive())) ||
      !defaultView_->LoadDefaultFromService(ServiceObject(defaultView))) {
    return false;
  }

  const std::optional<ServiceObject> chosen = FindView(*service_, viewName);
  if (!chosen || !CheckSecuredView(*chosen)) return false;
  auto view = std::make_unique<DictView>(*this, kNewObjectId);
  if (!view->LoadFromService(*chosen)) return false;
  AddView(std::move(view));
  return true;
}

}  // namespace tsdb
