// How the report designer formats newly inserted objects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "foundation/options/option_values.h"
#include "foundation/text/kstring.h"
#include "platform/system/graphics.h"

namespace tsdb {

struct NewObjectOptionsGroup {
  enum ValueKind { kNumeric, kCurrency, kBoolean, kDate, kTime, kDateTime, kText, kValueKinds };
  enum FontKind {
    kFieldFont,
    kTextFont,
    kSummaryFieldFont,
    kFieldHeadingFont,
    kGroupNameFieldFont,
    kFontKinds
  };
  enum class Alignment {
    kDefault,
    kLeft,
    kCentre,
    kRight,
    kJustified,
    kDecimal,
    kTop,
    kVCentre,
    kBottom
  };
  enum class LineStyle { kNone, kSingle, kDouble, kDashed, kDotted };

  struct Format {
    bool visible = true;
    Alignment horizontalAlignment = Alignment::kDefault;
    bool keepObjectTogether = false;
    bool splitAdornment = false;
    bool expand = false;
    std::int32_t rotation = 0;
  };

  struct Border {
    LineStyle left = LineStyle::kNone;
    LineStyle right = LineStyle::kNone;
    LineStyle top = LineStyle::kNone;
    LineStyle bottom = LineStyle::kNone;
    bool tightHorizontal = false;
    bool dropShadow = false;
    OptionColour foregroundColour;
    OptionColour backgroundColour;
  };

  void Read();
  void Write() const;

  bool insertHeadings = true;
  bool insertGroupName = true;
  bool reimportSubrptsOnFileOpen = false;
  KStringW defaultFormatName{u"<Default Format>"};

  // By kind. Those that are set are written; none is ever read.
  std::array<std::optional<Format>, kValueKinds> formats;
  std::array<std::optional<Border>, kValueKinds> borders;
  std::array<std::optional<LOGFONTW>, kFontKinds> fonts;
};

}  // namespace tsdb
