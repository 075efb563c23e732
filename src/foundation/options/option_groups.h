// The options that the driver shares with the report writer's other components.
#pragma once

#include <memory>
#include <optional>

#include "foundation/options/database_options.h"
#include "foundation/options/report_view_options.h"
#include "foundation/text/kstring.h"

namespace tsdb {

struct ExportOptionsGroup;
struct FormulaEditorOptions;
struct HbxLogonOptionsGroup;
struct MainFrameOptionsGroup;
struct NewObjectOptionsGroup;
struct SavedDataOptionsGroup;
struct SheetsOptionsGroup;
struct SqlExpressionEditorOptions;

// Each group is read from the profile when it is first asked for, and then stays; changes made to
// it reach the profile only through SaveAll. A getter answers null when memory runs out.
class OptionGroups {
 public:
  // The process's own.
  static OptionGroups& Instance();

  OptionGroups();
  ~OptionGroups();

  DatabaseOptionsGroup* GetDatabaseOptions();
  ReportViewOptionsGroup* GetReportViewOptions();
  MainFrameOptionsGroup* GetMainFrameOptions();
  NewObjectOptionsGroup* GetNewObjectOptions();
  FormulaEditorOptions* GetFormulaEditorOptions();
  SqlExpressionEditorOptions* GetSqlExpressionEditorOptions();
  SheetsOptionsGroup* GetSheetsOptions();
  SavedDataOptionsGroup* GetSavedDataOptions();
  ExportOptionsGroup* GetExportOptions();
  HbxLogonOptionsGroup* GetHbxLogonOptions();

  // Texts, fixed at their first use.
  const KStringW* GetPathOption();
  const KStringW* GetDataDirectory();
  const KStringW* GetReportDirectory();

  // Writes the groups that have been asked for.
  void SaveAll() const;

 private:
  std::unique_ptr<DatabaseOptionsGroup> database_;
  std::unique_ptr<ReportViewOptionsGroup> reportView_;
  std::unique_ptr<MainFrameOptionsGroup> mainFrame_;
  std::unique_ptr<NewObjectOptionsGroup> newObject_;
  std::unique_ptr<FormulaEditorOptions> formulaEditor_;
  std::unique_ptr<SqlExpressionEditorOptions> sqlExpressionEditor_;
  std::unique_ptr<SheetsOptionsGroup> sheets_;
  std::unique_ptr<SavedDataOptionsGroup> savedData_;
  std::unique_ptr<ExportOptionsGroup> export_;
  std::unique_ptr<HbxLogonOptionsGroup> hbxLogon_;
  std::optional<KStringW> path_;
  std::optional<KStringW> dataDirectory_;
  std::optional<KStringW> reportDirectory_;
};

}  // namespace tsdb
