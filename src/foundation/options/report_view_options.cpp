/*
 * Loads and saves the options for new reports and the report window, which lie in two profile
 * sections. Each section has one key table, used by Read and Write alike, and the member pointer
 * in each entry decides how the value is stored. Read also repairs numbers that are too small,
 * whereas Write stores the fields just as they are.
 */
#include "foundation/options/report_view_options.h"

#include <algorithm>

#include "foundation/options/option_table.h"
#include "foundation/system/folders.h"

namespace tsdb {
namespace {

using Group = ReportViewOptionsGroup;

constexpr std::int32_t kMinGridSize = 15;
constexpr std::int32_t kMinAutosaveInterval = 60;

constexpr char16_t kNewReportSection[] = u"NewReportOptions";
// The names are what the profile holds; renaming one makes Read miss the values already stored
// under the old name.
constexpr OptionKey<Group> kNewReportKeys[] = {
    {u"UseFrontEndDialog", &Group::useFrontEndDialog},
    {u"DefaultDataType", &Group::defaultDataType},
    {u"ReportDirectory", &Group::reportDirectory},
};

constexpr char16_t kViewSection[] = u"ReportView";
// A new field is neither loaded nor saved until it has an entry here.
constexpr OptionKey<Group> kViewKeys[] = {
    {u"MagnificationIndex", &Group::magnificationIndex},
    {u"MaxSubreportTabTextChars", &Group::maxSubreportTabTextChars},
    {u"CreateGroupTree", &Group::createGroupTree},
    {u"GridSize", &Group::gridSize},
    {u"GridVisibleInEditWin", &Group::gridVisibleInEditWin},
    {u"GridVisibleInPrintWin", &Group::gridVisibleInPrintWin},
    {u"SnapToGrid", &Group::snapToGrid},
    {u"ShowRulerInEditWin", &Group::showRulerInEditWin},
    {u"ShowRulerInPrintWin", &Group::showRulerInPrintWin},
    {u"ShowGuidelineInEditWin", &Group::showGuidelineInEditWin},
    {u"ShowGuidelineInPrintWin", &Group::showGuidelineInPrintWin},
    {u"ShortSectionNameInEditWin", &Group::shortSectionNameInEditWin},
    {u"SuppressedFieldTextColour", &Group::suppressedFieldTextColour},
    {u"SuppressedFieldBackColour", &Group::suppressedFieldBackColour},
    {u"ShowPageBreaksInWidePages", &Group::showPageBreaksInWidePages},
    {u"ShowToolTipInEditWin", &Group::showToolTipInEditWin},
    {u"ShowToolTipInPrintWin", &Group::showToolTipInPrintWin},
    {u"ShowToolTipInAnalyzerView", &Group::showToolTipInAnalyzerView},
    {u"ShowHiddenSectionInEditWin", &Group::showHiddenSectionInEditWin},
    {u"ShortSectionNameInPrintWin", &Group::shortSectionNameInPrintWin},
    {u"ShowFields", &Group::showFields},
    {u"UseBitmapBuffer", &Group::useBitmapBuffer},
    {u"CoordinateSelection", &Group::coordinateSelection},
    {u"AutoArrangeLines", &Group::autoArrangeLines},
    {u"AutosaveEnabled", &Group::autosaveEnabled},
    {u"AutosaveInterval", &Group::autosaveInterval},
    {u"ShowTriggeredAlerts", &Group::showTriggeredAlerts},
    {u"SaveThumbnail", &Group::saveThumbnail},
};

}  // namespace

void ReportViewOptionsGroup::Read() {
  // Must come before ReadOptions, which keeps this folder if no directory is stored. Write later
  // stores the field like the others, so after a save the folder is a fixed text in the profile.
  if (reportDirectory.empty()) reportDirectory = CKGetDocumentsFolder();
  ReadOptions(kNewReportSection, kNewReportKeys, *this);

  ReadOptions(kViewSection, kViewKeys, *this);
  // Too small a grid goes back to the default, not up to the minimum: 14 becomes 120, while 15
  // stays.
  if (gridSize < kMinGridSize) gridSize = kDefaultGridSize;
  // Here the minimum itself is used: 30 becomes 60. This runs after the table is read, since the
  // stored number is what needs the check.
  autosaveInterval = std::max(autosaveInterval, kMinAutosaveInterval);
}

void ReportViewOptionsGroup::Write() const {
  WriteOptions(kNewReportSection, kNewReportKeys, *this);
  WriteOptions(kViewSection, kViewKeys, *this);
}

}  // namespace tsdb
