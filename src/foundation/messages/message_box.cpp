/*
 * Looks up a caption and a text, formats the text and shows both in a system message box. The
 * buffers are fixed arrays on the stack or in static storage. The out-of-memory box shows texts
 * that CKPreloadMemoryMessages must have loaded earlier; until then its buffers are zero and the
 * box would be blank.
 */
#include "foundation/messages/message_box.h"

#include <array>

#include "foundation/messages/message_table.h"
#include "foundation/text/terminated_text.h"
#include "platform/system/message_box.h"

namespace tsdb {
namespace {

// Boxes take no memory: they may have to say that there is none.
using MessageBuffer = std::array<char16_t, kMessageCapacity>;

// Clears the low six bits to get the first id of a group of 64: 1000 becomes 960.
constexpr Status kMessageGroupMask = 0xFFC0;
constexpr Status kMessageIdMask = 0xFFFF;

MessageBuffer outOfMemoryText;
MessageBuffer outOfMemoryCaption;

bool Format(MessageBuffer& buffer, std::u16string_view format, MessageArguments arguments) {
  return !format.empty() &&
         CKFormatPositional(buffer, format.substr(0, buffer.size() - 1), arguments);
}

}  // namespace

int CKShowMessageBox(HWND owner, const char16_t* text, const char16_t* caption,
                     std::uint32_t style) {
  // Keeps the low 16 bits as a signed number, so 0xFFFF comes back as -1.
  return static_cast<std::int16_t>(ShowMessageBox(owner, text, caption, style));
}

int CKMessageBoxOwner(HWND owner, Status captionId, Status textId, std::uint32_t style,
                      MessageArguments arguments) {
  MessageBuffer caption;
  MessageBuffer text;
  if (!CKLoadMessageText(captionId, caption) || !Format(text, CKFindMessage(textId), arguments)) {
    return kBoxNotShown;
  }
  const int answer = CKShowMessageBox(owner, text.data(), caption.data(), style);
  // The system answers 0 when it cannot show a box, which callers see as kBoxNotShown.
  return answer != 0 ? answer : kBoxNotShown;
}

int CKMessageBox(Status captionId, Status textId, std::uint32_t style, MessageArguments arguments) {
  return CKMessageBoxOwner(nullptr, captionId, textId, style, arguments);
}

int CKErrorBox(Status id, MessageArguments arguments) {
  MessageBuffer caption;
  // Caption and text fall back separately, so a known text can appear under "Error". The built-in
  // English table is not consulted here.
  if (CKCopyText(caption, CKFindModuleMessage(id & kMessageGroupMask)) == 0) {
    CKCopyText(caption, u"Error");
  }
  MessageBuffer text;
  if (!Format(text, CKFindModuleMessage(id), arguments)) {
    // The mask shows the id as an unsigned 16-bit number: -1 reads as 65535.
    Format(text, u"Error code %1l", {id & kMessageIdMask});
  }
  return CKShowMessageBox(nullptr, text.data(), caption.data(), MB_OK | MB_ICONEXCLAMATION);
}

bool CKPreloadMemoryMessages() {
  return CKLoadMessageText(CKError::kOutOfMemory, outOfMemoryText) &&
         CKLoadMessageText(CKError::kErrorCaption, outOfMemoryCaption);
}

int CKShowOutOfMemoryBox() {
  return CKShowMessageBox(nullptr, outOfMemoryText.data(), outOfMemoryCaption.data(),
                          MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tsdb
