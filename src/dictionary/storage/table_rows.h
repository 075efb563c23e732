// One row of each of a dictionary's 26 tables, with its members in column order. Which member is
// which column, and how wide that is, stands in table_schema.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "dictionary/model/object_id.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// tsy: the one row that describes the dictionary itself.
struct HeaderRow {
  KStringW name;
  KStringW helpText;
  std::uint16_t versionMajor = 0;
  std::uint16_t versionMinor = 0;
  char versionLetter = 0;
  ObjectId lastObjectId = 0;
  std::uint16_t viewCount = 0;  // without the default view
};

// vw. The row with the lowest id is the default view.
struct ViewRow {
  ObjectId id = 0;
  KStringW name;
  KStringW helpText;
  std::uint16_t tableCount = 0;
  std::uint16_t screenCount = 0;
  std::uint16_t queryCount = 0;
  std::uint16_t graphicCount = 0;
  std::uint16_t linkCount = 0;
};

// The tables that list a parent's members by number: a view's tables (vtb), queries (vqr), graphics
// (vgp) and links (vlk); a table's fields (tfd); a link's to-indexes (ldx); a physical table's
// fields (ptf), indexes (ptx) and parameters (ptp); an index's key fields (pxf).
struct MemberRow {
  ObjectId parentId = 0;
  ObjectId memberId = 0;
  std::uint16_t number = 0;
};

// tbl
struct TableRow {
  ObjectId id = 0;
  ObjectId physicalTableId = 0;
  KStringW name;
  KStringW helpText;
  std::uint16_t fieldCount = 0;
};

// qry and gph: a saved query or a graphic.
struct FileReferenceRow {
  ObjectId id = 0;
  KStringW name;
  KStringW helpText;
  KStringW fileName;
  KStringW absoluteLocation;
  KStringW relativeLocation;
};

// lnk
struct LinkRow {
  ObjectId id = 0;
  KStringW name;
  KStringW helpText;
  ObjectId fromPhysicalTableId = 0;
  ObjectId toPhysicalTableId = 0;
  std::uint16_t lookupType = 0;
  std::uint16_t partialMatch = 0;
  std::uint16_t joinType = 0;
  std::uint16_t fromFieldCount = 0;
  std::uint16_t toIndexCount = 0;
};

// lfd: one of a link's from-fields.
struct LinkFieldRow {
  ObjectId linkId = 0;
  ObjectId physicalFieldId = 0;
  KStringW formulaName;
  std::uint16_t number = 0;
};

// fld
struct FieldRow {
  ObjectId id = 0;
  KStringW name;
  KStringW helpText;
  std::int32_t formatInfo = 0;
  std::uint16_t userType = 0;
  ObjectId physicalFieldId = 0;  // 0 for a formula field
  KStringW formulaName;
};

// ptb
struct PhysicalTableRow {
  ObjectId id = 0;
  KStringW alias;
  KStringW helpText;
  KStringW sessionUserId;  // for a table of another dictionary: its name there
  KStringW fileName;
  KStringW absoluteLocation;
  KStringW relativeLocation;  // for a folder table: its own text
  ObjectId serverId = 0;      // the psv row of an SQL table
  KStringW dictionaryPath;    // set for a table of another dictionary
  KStringW dictionaryRelativeLocation;
  KStringW folderPath;  // set for a folder table
  KStringW folderRelativeLocation;
  KStringW driverDllName;
  std::uint16_t fileType = 0;
  std::uint16_t recordLength = 0;
  std::uint16_t paramCount = 0;  // the column exists from version letter B on
  std::uint16_t fieldCount = 0;
  std::uint16_t indexCount = 0;
};

// psv: the logon of an SQL table.
struct ServerRow {
  ObjectId id = 0;
  KStringW server;
  KStringW database;
  KStringW userId;
};

// qxx
struct PhysicalIndexRow {
  ObjectId id = 0;
  KStringW name;
  KStringW description;
  std::uint16_t unique = 0;
  KStringW expression;
  std::uint16_t expressionLength = 0;
  std::uint16_t keyFieldCount = 0;
  std::uint16_t indexType = 0;
  std::uint16_t hasDefaultFile = 0;
  std::uint16_t hasDefaultTag = 0;
  KStringW defaultFileName;
  KStringW defaultTagName;
  std::uint16_t caseSensitive = 0;
  std::uint16_t ascending = 0;
};

// pfd
struct PhysicalFieldRow {
  ObjectId id = 0;
  KStringW name;
  KStringW helpText;
  KStringW prefix;
  std::uint16_t valueType = 0;
  std::uint16_t byteLength = 0;
  std::uint16_t fileType = 0;
  KStringW picture;
  std::uint16_t alignment = 0;
  std::uint16_t sortable = 0;
  std::uint16_t nativeType = 0;
  std::uint16_t nativeOffset = 0;
  std::uint16_t nativeLength = 0;
  std::uint16_t decimalPlaces = 0;
};

// scr
struct SecurityRow {
  ObjectId id = 0;
  std::uint16_t type = 0;
  ObjectId groupId = 0;
  KStringW formulaName;
  KStringW formulaText;
};

// dta: one browse value of a dictionary field.
struct BrowseValueRow {
  ObjectId fieldId = 0;
  KStringW value;
};

// ppm: a stored procedure's parameter.
struct ParamRow {
  ObjectId id = 0;
  KStringW name;
  std::uint16_t valueType = 0;
  std::uint16_t valueLength = 0;
  std::int32_t precision = 0;
  std::uint16_t scale = 0;
  std::string value;  // bytes as stored, up to the first zero
};

// pfm
struct FormulaRow {
  KStringW name;
  KStringW text;
  KStringW fieldName;
  KStringW helpText;
};

}  // namespace tsdb
