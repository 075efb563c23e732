// The small option groups of the report designer. Each has one section; the driver reads none.
#pragma once

#include <cstdint>

#include "foundation/options/option_values.h"
#include "foundation/text/kstring.h"

namespace tsdb {

struct MainFrameOptionsGroup {
  static constexpr OptionRect kDefaultPlacement{0, 0, 640, 480};

  void Read();
  void Write() const;

  OptionRect mainFramePlacement = kDefaultPlacement;
  bool mainFrameMaximized = false;
  bool buttonBar = true;
  bool fontBar = true;
  bool fontBarPos = true;
  bool toolTips = true;
  bool largeButtons = false;
  bool supplementaryToolBar = false;
  std::int32_t formatBarPos = 10240;
  std::int32_t supplementaryBarPos = 33280;
  std::int32_t standardBarPos = 10240;
  bool analyzerToolBar = true;
  std::int32_t analyzerBarPos = 10240;
  bool statusBar = true;
  bool showWarningForCompiledReports = true;
  bool showWelcomeAtStartup = true;
};

struct SheetsOptionsGroup {
  void Read();
  void Write() const;

  OptionRect insertFieldsSheetInit;
  bool showFieldInfo = false;
};

struct SavedDataOptionsGroup {
  void Read();
  void Write() const;

  bool savingDataInPresortedOrder = false;
  bool use70TextCompatability = true;  // spelled as its key is
  std::int32_t multiplyFontSize = 90;
};

struct ExportOptionsGroup {
  void Read();
  void Write() const;

  KStringW mailDestDLL;
  std::int32_t mailDestType = 0;
  std::int32_t bitMapMagnifNumerator = 1;
  std::int32_t bitMapMagnifDenominator = 1;
};

struct HbxLogonOptionsGroup {
  void Read();
  void Write() const;

  KStringW serverName;
  KStringW userName;
};

}  // namespace tsdb
