#pragma once

#include <cstdint>

namespace tsdb {

// The records of a saved definition.
enum class DefinitionTag : std::uint16_t {
  kHeader = 0x2000,
  kExtension = 0x2044,
  kOptions = 0x2036,
  kBlock = 0x2023,
  kBlockText = 0x2024,

  // Of a query over a dictionary.
  kDictionary = 0x201D,
  kConnectionString = 0x2053,
  kFieldCount = 0x2028,
  kQualifiedName = 0x2025,
  kField = 0x2026,
  kSourceName = 0x2027,
  kEmbeddedDictionary = 0x2038,

  // Of a catalogue's tables.
  kFirstTableText = 0x2001,
  kSecondTableText = 0x2002,
  kTableCount = 0x2003,
  kDriver = 0x2006,
  kFileName = 0x2004,
  kFolder = 0x2005,
  kAlias = 0x2011,
  kLocation = 0x2012,
  kAltPath = 0x2018,
  kServerType = 0x2019,
  kServer = 0x201A,
  kDatabase = 0x201B,
  kUserId = 0x201C,
  kNewPath = 0x201F,
  kNewPathText = 0x2020,
  kLocationText = 0x2021,
  kExtraText = 0x2022,
  kTableFieldCount = 0x2007,
  kTableFieldName = 0x2008,
  kTableField = 0x2009,
  kTableFieldAlias = 0x2029,

  // Of a table's indexes, which are no longer written.
  kIndexCount = 0x200A,
  kIndex = 0x200B,
  kIndexKeyFields = 0x200C,
  kIndexExpression = 0x2014,
  kIndexKeyLength = 0x2015,
  kIndexFileName = 0x2016,
  kIndexTagName = 0x2017,
  kAdditionalIndexCount = 0x202F,
  kAdditionalIndex = 0x2030,
  kAdditionalIndexKeyFields = 0x2031,
  kAdditionalIndexExpression = 0x2032,
  kAdditionalIndexKeyLength = 0x2033,
  kAdditionalIndexFileName = 0x2034,
  kAdditionalIndexTagName = 0x2035,

  // Of a catalogue's links.
  kLinkCount = 0x200D,
  kLinkTable = 0x200E,
  kLinkFieldCount = 0x2013,
  kLinkField = 0x200F,
  kLink = 0x2010,

  // Behind everything else.
  kOwnerAlias = 0x2045,  // the table that a driver buffer or a server block belongs to
  kDriverBufferKind = 0x2046,
  kDriverBufferData = 0x2047,
  kServerBlockKey = 0x204E,
  kServerBlockFirstValue = 0x204F,
  kServerBlockData = 0x2050,
  kServerBlockSecondValue = 0x2051,
  kTableDescription = 0x2052,
};

}  // namespace tsdb
