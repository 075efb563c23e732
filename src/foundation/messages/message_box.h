// The few message boxes that the driver shows.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/messages/message_format.h"
#include "foundation/messages/status.h"
#include "platform/types.h"

namespace tsdb {

// A box's style is the system's MB_ flags, and its answer the pressed button, such as IDYES.
inline constexpr int kBoxNotShown = -1;

// Without an owner the box belongs to the active window or, failing that, to the whole task.
int CKShowMessageBox(HWND owner, const char16_t* text, const char16_t* caption,
                     std::uint32_t style);

// Shows one message, formatted, under another. kBoxNotShown when either cannot be had.
int CKMessageBox(Status captionId, Status textId, std::uint32_t style,
                 MessageArguments arguments = {});
int CKMessageBoxOwner(HWND owner, Status captionId, Status textId, std::uint32_t style,
                      MessageArguments arguments = {});

// Shows a message of the module's own table, under the first text of its group of 64 ids. What
// that table lacks is shown as "Error code N" under "Error".
int CKErrorBox(Status id, MessageArguments arguments = {});

// Loads the texts of the out-of-memory box ahead of need; false when one is missing.
bool CKPreloadMemoryMessages();
int CKShowOutOfMemoryBox();

}  // namespace tsdb
