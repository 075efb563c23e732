#include "dictionary/model/security.h"

#include "dictionary/model/host_settings.h"
#include "dictionary/service/service_object.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/resource_manager.h"
#include "platform/system/message_box.h"

namespace tsdb {
namespace {

// The rows about the dictionary as a whole have this id.
constexpr std::int32_t kWholeDictionary = 0;

// The first such row of this type decides: it names the formula that restricts the view, or none.
constexpr std::uint16_t kViewRestriction = 3;

void ShowRefusal(std::u16string_view locale) {
  ResourceDLLManager& messages = ResourceDLLManager::Instance();
  CKShowMessageBox(nullptr, messages.GetMessage(kSecuredViewTextId, locale).c_str(),
                   messages.GetMessage(kSecuredViewCaptionId, locale).c_str(), MB_OK);
}

}  // namespace

bool CheckSecurity(TableFile<SecurityRow>& scr, std::u16string_view messageLocale) {
  for (bool found = scr.ReadByKey(IndexTag::kPrimary, kWholeDictionary); found;
       found = scr.ReadNext()) {
    const SecurityRow row = scr.Row();
    if (row.id != kWholeDictionary) return true;
    if (row.type != kViewRestriction) continue;
    if (row.formulaName.empty()) return true;

    if (GetRuntimeLocationCode() == RuntimeLocationCode::kInteractive) ShowRefusal(messageLocale);
    return false;
  }
  return !scr.ReadFailed();
}

bool CheckSecuredView(const ServiceObject& view) {
  KStringW securedName;
  if (!view.ReadSecuredName(securedName)) return false;
  if (securedName.empty()) return true;
  CKShowMessageBox(nullptr, u"Opening Secured Pano Views is not allowed.\n", u"Permission Error",
                   MB_OK);
  return false;
}

}  // namespace tsdb
