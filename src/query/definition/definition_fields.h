// The fields of a dictionary's view in a saved definition: three records each, and behind them the
// copy of the dictionary.
#pragma once

#include <cstddef>

#include "foundation/messages/status.h"

namespace tsdb {

class Database;
class TLVDescriptor;
struct SavedField;

// How many fields WriteDefinitionFields will write. Loads the tables of the view.
std::size_t CountDefinitionFields(const Database& database);

// The loaded fields of the view and the copy of its dictionary; without a view, the field holders.
Status WriteDefinitionFields(TLVDescriptor& stream, Database& database);
Status WriteDefinitionField(TLVDescriptor& stream, const SavedField& field);

// Reads up to `count` fields into holders. If a copy of the dictionary follows, its view takes
// their place.
Status ReadDefinitionFields(TLVDescriptor& stream, Database& database, std::size_t count);
// Consumes nothing when no field comes next.
Status ReadDefinitionField(TLVDescriptor& stream, Database& database, bool& found);

}  // namespace tsdb
