/*
 * Rewrites a binary dialog template so that it names a suitable font. Parse cuts the template into
 * the pieces around the style and the font, and Rebuild joins them again with a new face and size.
 * CKAdaptDialogFont decides between the two whether a change is needed; its short form asks
 * Windows for the double-byte setting and the default font.
 */
#include "foundation/system/dialog_font.h"

#include <algorithm>
#include <cmath>

#include "foundation/bytes/byte_reader.h"
#include "foundation/bytes/byte_writer.h"
#include "platform/system/graphics.h"
#include "platform/system/windowing.h"

namespace tsdb {
namespace {

// An extended template starts with the words 1 and 0xFFFF, read here as one number.
constexpr std::uint32_t kExtendedSignature = 0xFFFF0001;
constexpr std::uint32_t kStyleHasFont = 0x40;
constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::uint16_t kUsualPoints = 8;
constexpr std::size_t kItemAlignment = 4;

// Where the style lies in each form of template, and where the fixed fields end.
struct Layout {
  std::size_t style;
  std::size_t names;
  std::size_t fontTraits;  // the bytes of weight, slant and character set
};
constexpr Layout kPlainLayout{0, 18, 0};
constexpr Layout kExtendedLayout{12, 26, 4};

// The spans view the caller's bytes, so a Template must not outlive the dialog it was parsed from.
struct Template {
  Layout layout;
  ByteSpan beforeStyle;
  std::uint32_t style = 0;
  ByteSpan beforeFont;
  std::optional<DialogFont> font;
  ByteSpan fontTraits;
  ByteSpan items;
};

// Unsigned wrap-around gives the distance to the next multiple of four: 18 needs 2 bytes, 20 needs
// none.
std::size_t PaddingAt(std::size_t offset) { return (0 - offset) % kItemAlignment; }

KStringW ReadText(ByteReader& in) {
  KStringW text;
  while (const char16_t unit = in.U16()) text += unit;
  return text;
}

// A zero word means no name, 0xFFFF announces one ordinal word, and anything else is the first
// character of a text that ends in zero.
void SkipNameOrOrdinal(ByteReader& in) {
  const std::uint16_t first = in.U16();
  if (first == kOrdinalMark) {
    in.U16();
  } else if (first != 0) {
    ReadText(in);
  }
}

std::optional<Template> Parse(ByteSpan dialog) {
  Template parsed{ByteReader(dialog).U32() == kExtendedSignature ? kExtendedLayout : kPlainLayout};
  ByteReader in(dialog);
  parsed.beforeStyle = in.Bytes(parsed.layout.style);
  parsed.style = in.U32();
  const std::size_t afterStyle = in.position();

  in.Seek(parsed.layout.names);
  SkipNameOrOrdinal(in);  // menu
  SkipNameOrOrdinal(in);  // window class
  ReadText(in);           // title
  // Everything from behind the style to the end of the title, kept in one piece because Rebuild
  // copies it unchanged.
  parsed.beforeFont = dialog.subspan(afterStyle, in.position() - afterStyle);

  if (parsed.style & kStyleHasFont) {
    const std::uint16_t points = in.U16();
    parsed.fontTraits = in.Bytes(parsed.layout.fontTraits);
    parsed.font = DialogFont{ReadText(in), points};
  }
  // A template without items may end right after its header, with no padding; the limit keeps that
  // from counting as damage.
  in.Skip(std::min(PaddingAt(in.position()), in.remaining()));
  parsed.items = in.Rest();
  // One check covers all the reads above, so nothing parsed may be used before it.
  if (!in.ok()) return std::nullopt;
  return parsed;
}

std::vector<std::uint8_t> Rebuild(const Template& dialog, const DialogFont& font) {
  ByteWriter out;
  // The flag is set in any case, since a template that had no font gets its font fields here.
  out.Bytes(dialog.beforeStyle).U32(dialog.style | kStyleHasFont).Bytes(dialog.beforeFont);
  out.U16(font.points).Bytes(dialog.fontTraits);
  // Fills in the extended form's four trait bytes when the old template had no font to take them
  // from.
  out.Zeros(dialog.layout.fontTraits - dialog.fontTraits.size()).WideText(font.face);
  // Worked out anew, because a face of another length moves the items, which must start on a
  // multiple of four.
  out.Zeros(PaddingAt(out.size())).Bytes(dialog.items);
  return out.Take();
}

bool IsStockFace(const KStringW& face) {
  return face == u"MS Shell Dlg" || face == u"MS Sans Serif" || face == u"Helv";
}

DialogFont SystemDialogFont() {
  constexpr double kPointsPerInch = 72;
  HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  if (!font) font = GetStockObject(SYSTEM_FONT);

  const HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  LOGFONTW description{};
  if (!font || pixelsPerInch <= 0 || GetObjectW(font, sizeof description, &description) == 0) {
    return {u"System", 10};
  }
  // lfHeight is negative when it gives the character height, hence fabs. At 96 pixels per inch,
  // -11 gives 8.25 and so 8 points.
  const double points = std::fabs(description.lfHeight * kPointsPerInch / pixelsPerInch);
  return {description.lfFaceName, static_cast<std::uint16_t>(std::lround(points))};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CKAdaptDialogFont(ByteSpan dialog) {
  return CKAdaptDialogFont(dialog, GetSystemMetrics(SM_DBCSENABLED) != 0, SystemDialogFont());
}

std::optional<std::vector<std::uint8_t>> CKAdaptDialogFont(ByteSpan dialog, bool doubleByteSystem,
                                                           const DialogFont& systemFont) {
  const std::optional<Template> parsed = Parse(dialog);
  if (!parsed) return std::nullopt;
  // A missing font is filled in on any system; the double-byte test matters only for replacing an
  // existing one.
  if (!parsed->font) return Rebuild(*parsed, systemFont);
  if (!doubleByteSystem || !IsStockFace(parsed->font->face)) return std::nullopt;

  const std::uint16_t points = parsed->font->points;
  // With a 9-point system font, 8 points become 9 while 10 stay 10.
  return Rebuild(*parsed, {systemFont.face, points == kUsualPoints ? systemFont.points : points});
}

}  // namespace tsdb
