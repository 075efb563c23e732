/*
 * Finds message texts by id, asking the string table of the current resources before the built-in
 * English one. The lookups return views without copying, and the load functions copy the result
 * into a buffer or string.
 */
#include "foundation/messages/message_table.h"

#include "foundation/messages/english_messages.h"
#include "foundation/text/terminated_text.h"
#include "platform/classlib/application.h"
#include "platform/system/libraries.h"

namespace tsdb {
namespace {

// Id 0x10005 is looked up as 5, and -1 as 65535.
UINT TableId(Status id) { return static_cast<WORD>(id); }

std::u16string_view FindEnglishMessage(Status id) {
  // The binary search relies on the table being sorted by id. It stops at the first id that is not
  // smaller, so equality is still to be checked.
  const auto entry =
      std::partition_point(kEnglishMessages.begin(), kEnglishMessages.end(),
                           [&](const StringTableEntry& other) { return other.id < TableId(id); });
  return entry != kEnglishMessages.end() && entry->id == TableId(id) ? entry->text : u"";
}

}  // namespace

std::u16string_view CKFindMessage(Status id) {
  const std::u16string_view own = CKFindModuleMessage(id);
  // An empty text in the module's table counts as missing and gives way to the English one.
  return own.empty() ? FindEnglishMessage(id) : own;
}

std::u16string_view CKFindModuleMessage(Status id) {
  const CWinApp* application = CWinApp::Current();
  return CKFindStringResource(application ? application->GetResourceHandle() : CurrentModule(), id);
}

bool CKLoadMessageText(Status id, std::span<char16_t> buffer) {
  return CKCopyText(buffer, CKFindMessage(id)) > 0;
}

std::u16string_view CKFindStringResource(HMODULE module, Status id) {
  return FindModuleString(module, TableId(id));
}

KStringW CKLoadStringResource(HMODULE module, Status id) {
  return CKFindStringResource(module, id);
}

std::size_t CKLoadStringResource(HMODULE module, Status id, std::span<char16_t> buffer) {
  return CKCopyText(buffer, CKFindStringResource(module, id));
}

}  // namespace tsdb
