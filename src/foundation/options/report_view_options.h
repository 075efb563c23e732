// The options for new reports and for the report window.
#pragma once

#include <cstdint>

#include "foundation/options/option_values.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// Holds the settings as plain fields whose initial values are the defaults. Read overwrites those
// that the profile has, so on a fresh object missing keys keep the defaults, and on a used one the
// values already there.
struct ReportViewOptionsGroup {
  // Also the value that Read puts in place of a grid size below its minimum.
  static constexpr std::int32_t kDefaultGridSize = 120;

  void Read();
  void Write() const;

  // Section "NewReportOptions".
  bool useFrontEndDialog = true;
  std::int16_t defaultDataType = 0;
  KStringW reportDirectory;  // Read falls back on the user's documents folder

  // Section "ReportView".
  std::int16_t magnificationIndex = 0;
  std::int16_t maxSubreportTabTextChars = 50;
  bool createGroupTree = true;
  std::int32_t gridSize = kDefaultGridSize;
  bool gridVisibleInEditWin = false;
  bool gridVisibleInPrintWin = false;
  bool snapToGrid = true;
  bool showRulerInEditWin = true;
  bool showRulerInPrintWin = true;
  bool showGuidelineInEditWin = false;
  bool showGuidelineInPrintWin = false;
  bool shortSectionNameInEditWin = false;
  // Equal bytes, so the channel order makes no difference to this grey.
  OptionColour suppressedFieldTextColour{0x969696};
  OptionColour suppressedFieldBackColour{0xFFFFFF};
  bool showPageBreaksInWidePages = true;
  bool showToolTipInEditWin = true;
  bool showToolTipInPrintWin = true;
  bool showToolTipInAnalyzerView = true;
  bool showHiddenSectionInEditWin = true;
  bool shortSectionNameInPrintWin = true;
  bool showFields = true;
  // A number, so it is stored as one and not as "Yes" or "No".
  std::int16_t useBitmapBuffer = 1;
  bool coordinateSelection = true;
  bool autoArrangeLines = false;
  bool autosaveEnabled = false;
  // Read raises anything below 60 to 60.
  std::int32_t autosaveInterval = 300;
  bool showTriggeredAlerts = true;
  bool saveThumbnail = false;
};

}  // namespace tsdb
