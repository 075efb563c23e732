#include "foundation/options/new_object_options.h"

#include <iterator>

#include "foundation/options/option_table.h"

namespace tsdb {
namespace {

using Group = NewObjectOptionsGroup;

constexpr char16_t kSection[] = u"NewObject";
constexpr OptionKey<Group> kKeys[] = {
    {u"InsertHeadings", &Group::insertHeadings},
    {u"InsertGroupName", &Group::insertGroupName},
    {u"ReimportSubrptsOnFileOpen", &Group::reimportSubrptsOnFileOpen},
};

constexpr const char16_t* kValueKindNames[Group::kValueKinds] = {
    u"Numeric", u"Currency", u"Boolean", u"Date", u"Time", u"DateTime", u"Text"};
constexpr const char16_t* kFontKindNames[Group::kFontKinds] = {u"Field", u"Text", u"SummaryField",
                                                               u"FieldHeading", u"GroupNameField"};
constexpr const char16_t* kAlignmentNames[] = {u"Default", u"Left",      u"Centre",
                                               u"Right",   u"Justified", u"Decimal",
                                               u"Top",     u"VCentre",   u"Bottom"};
constexpr const char16_t* kLineStyleNames[] = {u"None", u"Single", u"Double", u"Dashed", u"Dotted"};

template <typename Value>
void WriteKey(const KStringW& kind, const char16_t* suffix, const Value& value) {
  OptionPlace{kSection, (kind + suffix).c_str()}.Write(value);
}

const char16_t* NameOf(Group::Alignment alignment) {
  return OptionNameAt(static_cast<int>(alignment), kAlignmentNames);
}

const char16_t* NameOf(Group::LineStyle style) {
  return OptionNameAt(static_cast<int>(style), kLineStyleNames);
}

void WriteFormat(const KStringW& kind, const Group::Format& format) {
  WriteKey(kind, u"Visible", format.visible);
  WriteKey(kind, u"HorizontalAlignment", NameOf(format.horizontalAlignment));
  WriteKey(kind, u"KeepObjectTogether", format.keepObjectTogether);
  WriteKey(kind, u"SplitAdornment", format.splitAdornment);
  WriteKey(kind, u"Expand", format.expand);
  WriteKey(kind, u"Rotation", format.rotation);
}

void WriteBorder(const KStringW& kind, const Group::Border& border) {
  WriteKey(kind, u"LeftLineStyle", NameOf(border.left));
  WriteKey(kind, u"RightLineStyle", NameOf(border.right));
  WriteKey(kind, u"TopLineStyle", NameOf(border.top));
  WriteKey(kind, u"BottomLineStyle", NameOf(border.bottom));
  WriteKey(kind, u"TightHorizontal", border.tightHorizontal);
  WriteKey(kind, u"DropShadow", border.dropShadow);
  WriteKey(kind, u"ForegroundColour", border.foregroundColour);
  WriteKey(kind, u"BackgroundColour", border.backgroundColour);
}

void WriteFont(const KStringW& kind, const LOGFONTW& font) {
  const KStringW prefix = kind + u"Font";
  WriteKey(prefix, u"Face", KStringW(font.lfFaceName, std::size(font.lfFaceName)));
  WriteKey(prefix, u"TwipSize", font.lfHeight);
  WriteKey(prefix, u"Weight", font.lfWeight);
  WriteKey(prefix, u"Italic", font.lfItalic != 0);
  WriteKey(prefix, u"Underline", font.lfUnderline != 0);
  WriteKey(prefix, u"StrikeOut", font.lfStrikeOut != 0);
  WriteKey(prefix, u"Pitch", font.lfPitchAndFamily & 0x0F);
  WriteKey(prefix, u"Family", font.lfPitchAndFamily & 0xF0);
  WriteKey(prefix, u"CharSet", std::int32_t{font.lfCharSet});
}

}  // namespace

void NewObjectOptionsGroup::Read() { ReadOptions(kSection, kKeys, *this); }

void NewObjectOptionsGroup::Write() const {
  WriteOptions(kSection, kKeys, *this);
  for (std::size_t kind = 0; kind < kValueKinds; ++kind) {
    if (formats[kind]) WriteFormat(kValueKindNames[kind], *formats[kind]);
    if (borders[kind]) WriteBorder(kValueKindNames[kind], *borders[kind]);
  }
  for (std::size_t kind = 0; kind < kFontKinds; ++kind) {
    if (fonts[kind]) WriteFont(kFontKindNames[kind], *fonts[kind]);
  }
}

}  // namespace tsdb
