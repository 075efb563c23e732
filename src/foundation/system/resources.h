// The module's dialogs and bitmaps.
#pragma once

#include <memory>

#include "foundation/bytes/byte_span.h"
#include "platform/system/graphics.h"

namespace tsdb {

// Empty when the module has no such dialog. The bytes last as long as the module.
ByteSpan CKLoadDialogTemplate(WORD id);

struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using BitmapPtr = std::unique_ptr<OpaqueBitmap, BitmapDeleter>;

// A 16-colour button picture in the user's button colours, made for the screen; null on failure.
BitmapPtr CKLoadSysColourBitmap(const char16_t* name, bool monochrome = false);

// What becomes of one colour of such a picture: black, the two greys and white change.
COLORREF CKMapButtonColour(COLORREF colour, bool monochrome);

}  // namespace tsdb
