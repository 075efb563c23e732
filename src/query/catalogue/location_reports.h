// Telling the dictionary's location descriptions where the catalogue's tables are.
#pragma once

#include <cstdint>

#include "dictionary/physical/location_description_list.h"
#include "query/catalogue/table_record.h"

namespace tsdb {

// The entry is that of the table's position in `tables`, or kNoTableNumber.
Status QEDescribeFileLocation(const QETableList& tables, const QETableRecord& table,
                              LocationDescriptionList& descriptions, WhichLocation which);
Status QEDescribeSQLLocation(const QETableList& tables, const QETableRecord& table,
                             LocationDescriptionList& descriptions, WhichLocation which);

// Whether the location text that is kept under the number is the table's, ignoring case.
Status QECompareTableLocationText(std::int32_t tableNumber, const QETableRecord& table,
                                  bool& equal);

}  // namespace tsdb
