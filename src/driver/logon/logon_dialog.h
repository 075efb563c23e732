// The descriptions from which the host makes its logon dialogs.
#pragma once

#include <string_view>

#include "driver/logon/logon_properties.h"
#include "driver/messages/error_reporter.h"

namespace tsdb {

class QueryEngineSession;

// The dialog that chooses a dictionary. For a report that has logon data it offers the cached copy,
// and the location on record if there is one.
void BuildLogonDialogProperties(DbPropertyCollection& dialog, std::u16string_view language,
                                bool hasLogonData, std::u16string_view cachedLocation);
LogonInfoPtr DescribeDictionaryDialog(const DbLogonInfo& incoming, std::u16string_view language);

// The engine's dialog for the database that waits for input; `dialog` stays null when none does.
// It carries along the properties of `incoming` that tell which dictionary is meant.
DbResultCode DescribeDatabaseDialog(QueryEngineSession& session,
                                    const DbPropertyCollection& incoming, LogonInfoPtr& dialog,
                                    const ErrorReporter& errors);

}  // namespace tsdb
