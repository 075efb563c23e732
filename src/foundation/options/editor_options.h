// The options of the formula and SQL editors. They have no keys in the profile.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/options/option_values.h"
#include "foundation/text/kstring.h"
#include "platform/system/graphics.h"

namespace tsdb {

struct FormulaEditorOptions {
  struct Colours {
    OptionColour text;
    OptionColour background;
  };
  using History = std::array<KStringW, 15>;

  Colours plain{{GetSysColor(COLOR_WINDOWTEXT)}, {GetSysColor(COLOR_WINDOW)}};
  Colours selection{{GetSysColor(COLOR_HIGHLIGHTTEXT)}, {GetSysColor(COLOR_HIGHLIGHT)}};
  Colours comment{{0x008000}, {0xFFFFFF}};
  Colours keyword{{0xFF0000}, {0xFFFFFF}};
  KStringW fontName;
  std::int32_t fontSize = 200;
  std::int32_t tabWidth = 4;
  History findHistory;
  History replaceHistory;
  bool colourSyntax = true;
};

struct SqlExpressionEditorOptions : FormulaEditorOptions {};

}  // namespace tsdb
