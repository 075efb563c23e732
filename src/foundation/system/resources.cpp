#include "foundation/system/resources.h"

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "platform/classlib/application.h"
#include "platform/system/libraries.h"

namespace tsdb {
namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kColourTableSize = 16;

constexpr struct {
  COLORREF drawn;
  int systemColour;
} kButtonColours[] = {
    {0x000000, COLOR_BTNTEXT},
    {0x808080, COLOR_BTNSHADOW},
    {0xC0C0C0, COLOR_BTNFACE},
    {kWhite, COLOR_BTNHIGHLIGHT},
};

ByteSpan ResourceBytes(const char16_t* name, const char16_t* type) {
  const CWinApp* application = CWinApp::Current();
  const HMODULE module = application ? application->GetResourceHandle() : CurrentModule();
  const HRSRC resource = FindResourceW(module, name, type);
  const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!bytes) return {};
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, resource)};
}

// A colour table holds 0x00RRGGBB.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t colour) {
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

}  // namespace

ByteSpan CKLoadDialogTemplate(WORD id) { return ResourceBytes(MAKEINTRESOURCEW(id), RT_DIALOG); }

COLORREF CKMapButtonColour(COLORREF colour, bool monochrome) {
  for (const auto& row : kButtonColours) {
    if (row.drawn != colour) continue;
    if (!monochrome) return GetSysColor(row.systemColour);
    return row.systemColour == COLOR_BTNTEXT ? colour : kWhite;
  }
  return colour;
}

BitmapPtr CKLoadSysColourBitmap(const char16_t* name, bool monochrome) {
  ByteReader in(ResourceBytes(name, RT_BITMAP));
  ByteWriter info;
  info.Bytes(in.Bytes(sizeof(BITMAPINFOHEADER)));
  for (int i = 0; i < kColourTableSize; ++i) {
    info.U32(SwapRedAndBlue(CKMapButtonColour(SwapRedAndBlue(in.U32()), monochrome)));
  }
  if (!in.ok()) return nullptr;

  // The system would read a larger table, and more pixels, for a picture with more colours.
  const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(info.bytes().data());
  if (header->biSize != sizeof *header || header->biBitCount != 4) return nullptr;

  const HDC screen = GetDC(nullptr);
  BitmapPtr bitmap(
      CreateDIBitmap(screen, header, CBM_INIT, in.Rest().data(), header, DIB_RGB_COLORS));
  ReleaseDC(nullptr, screen);
  return bitmap;
}

}  // namespace tsdb
