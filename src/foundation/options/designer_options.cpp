#include "foundation/options/designer_options.h"

#include "foundation/options/option_table.h"

namespace tsdb {
namespace {

constexpr char16_t kMainFrameSection[] = u"MainFrame";
constexpr OptionKey<MainFrameOptionsGroup> kMainFrameKeys[] = {
    {u"MainFramePlacement", &MainFrameOptionsGroup::mainFramePlacement},
    {u"MainFrameMaximized", &MainFrameOptionsGroup::mainFrameMaximized},
    {u"ButtonBar", &MainFrameOptionsGroup::buttonBar},
    {u"FontBar", &MainFrameOptionsGroup::fontBar},
    {u"FontBarPos", &MainFrameOptionsGroup::fontBarPos},
    {u"ToolTips", &MainFrameOptionsGroup::toolTips},
    {u"LargeButtons", &MainFrameOptionsGroup::largeButtons},
    {u"SupplementaryToolBar", &MainFrameOptionsGroup::supplementaryToolBar},
    {u"FormatBarPos", &MainFrameOptionsGroup::formatBarPos},
    {u"SupplementaryBarPos", &MainFrameOptionsGroup::supplementaryBarPos},
    {u"StandardBarPos", &MainFrameOptionsGroup::standardBarPos},
    {u"AnalyzerToolBar", &MainFrameOptionsGroup::analyzerToolBar},
    {u"AnalyzerBarPos", &MainFrameOptionsGroup::analyzerBarPos},
    {u"StatusBar", &MainFrameOptionsGroup::statusBar},
    {u"ShowWarningForCompiledReports", &MainFrameOptionsGroup::showWarningForCompiledReports},
    {u"ShowWelcomeAtStartup", &MainFrameOptionsGroup::showWelcomeAtStartup},
};

constexpr char16_t kSheetsSection[] = u"Sheets";
constexpr OptionKey<SheetsOptionsGroup> kSheetsKeys[] = {
    {u"InsertFieldsSheetInit", &SheetsOptionsGroup::insertFieldsSheetInit},
    {u"ShowFieldInfo", &SheetsOptionsGroup::showFieldInfo},
};

constexpr char16_t kSavedDataSection[] = u"SavedData";
constexpr OptionKey<SavedDataOptionsGroup> kSavedDataKeys[] = {
    {u"SavingDataInPresortedOrder", &SavedDataOptionsGroup::savingDataInPresortedOrder},
    {u"Use70TextCompatability", &SavedDataOptionsGroup::use70TextCompatability},
    {u"MultiplyFontSize", &SavedDataOptionsGroup::multiplyFontSize},
};

constexpr char16_t kExportSection[] = u"Export";
constexpr OptionKey<ExportOptionsGroup> kExportKeys[] = {
    {u"MailDestDLL", &ExportOptionsGroup::mailDestDLL},
    {u"MailDestType", &ExportOptionsGroup::mailDestType},
    {u"BitMapMagnifNumerator", &ExportOptionsGroup::bitMapMagnifNumerator},
    {u"BitMapMagnifDenominator", &ExportOptionsGroup::bitMapMagnifDenominator},
};

constexpr char16_t kHbxLogonSection[] = u"HBX Logon";
constexpr OptionKey<HbxLogonOptionsGroup> kHbxLogonKeys[] = {
    {u"Server Name", &HbxLogonOptionsGroup::serverName},
    {u"User Name", &HbxLogonOptionsGroup::userName},
};

bool IsTooSmall(const OptionRect& window) {
  constexpr std::int64_t kMinExtent = 150;
  return window.right < window.left + kMinExtent || window.bottom < window.top + kMinExtent;
}

// From 1 to 12.5, counted in whole tenths.
bool IsUsableMagnification(std::uint32_t numerator, std::uint32_t denominator) {
  constexpr std::uint64_t kMaxTenths = 125;
  return denominator != 0 && numerator >= denominator &&
         std::uint64_t{numerator} * 10 / denominator <= kMaxTenths;
}

}  // namespace

void MainFrameOptionsGroup::Read() {
  ReadOptions(kMainFrameSection, kMainFrameKeys, *this);
  if (IsTooSmall(mainFramePlacement)) mainFramePlacement = kDefaultPlacement;
}

void MainFrameOptionsGroup::Write() const {
  WriteOptions(kMainFrameSection, kMainFrameKeys, *this);
}

void SheetsOptionsGroup::Read() { ReadOptions(kSheetsSection, kSheetsKeys, *this); }

void SheetsOptionsGroup::Write() const { WriteOptions(kSheetsSection, kSheetsKeys, *this); }

void SavedDataOptionsGroup::Read() { ReadOptions(kSavedDataSection, kSavedDataKeys, *this); }

void SavedDataOptionsGroup::Write() const {
  WriteOptions(kSavedDataSection, kSavedDataKeys, *this);
}

void ExportOptionsGroup::Read() {
  ReadOptions(kExportSection, kExportKeys, *this);
  if (!IsUsableMagnification(bitMapMagnifNumerator, bitMapMagnifDenominator)) {
    bitMapMagnifNumerator = 1;
    bitMapMagnifDenominator = 1;
  }
}

void ExportOptionsGroup::Write() const { WriteOptions(kExportSection, kExportKeys, *this); }

void HbxLogonOptionsGroup::Read() { ReadOptions(kHbxLogonSection, kHbxLogonKeys, *this); }

void HbxLogonOptionsGroup::Write() const { WriteOptions(kHbxLogonSection, kHbxLogonKeys, *this); }

}  // namespace tsdb
