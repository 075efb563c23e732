// Small services for code that implements or listens to COM objects.
#pragma once

#include <cstdint>

#include "foundation/text/kstring.h"
#include "platform/com/connection_points.h"

namespace tsdb {

// Makes the description the thread's error object, with this module as its source. Answers the
// HRESULT that goes with `code`, or why no error object could be made.
HRESULT SetComErrorInfo(const IID& iid, std::uint16_t code, const KStringW& description);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
KStringW GuidToText(const GUID& guid);

// Start and stop telling `sink` when the object's properties change.
HRESULT AdviseNotifySink(IUnknown& object, IUnknown& sink, DWORD& cookie);
HRESULT UnadviseNotifySink(IUnknown& object, DWORD cookie);

// Takes the text out of a global block, and frees the block.
KStringW GlobalTextToString(HGLOBAL block);

}  // namespace tsdb
