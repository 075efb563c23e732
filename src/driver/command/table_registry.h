// The dictionary's physical tables as the query engine knows them. A command refers to a column
// through the engine's own object for it.
#pragma once

#include <vector>

#include "driver/session/logon_list.h"

namespace tsdb {

class DictView;
class PhysicalField;

using EngineTableList = std::vector<ComPtr<qe::IEngineTable>>;

// Declares each physical table of the default view, with its columns, to every connected logon and
// appends the results. False for a view without tables, and when a table or the engine fails.
[[nodiscard]] bool BuildEngineTables(const LogonList& logons, EngineTableList& tables,
                                     const DictView& defaultView);

// From the first engine table that stands for the field's. Null for none, and for a null field.
// Throws ComError when the engine fails to answer.
ComPtr<qe::IColumn> FindEngineColumn(const EngineTableList& tables, const PhysicalField* field);

}  // namespace tsdb
