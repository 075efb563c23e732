/*
 * Builds the constant descriptions of all dictionary tables at compile time. Small templates turn
 * a pointer to a row member into a column, which carries its name, its sizes and a function that
 * finds the member in a row. Column arrays and tag arrays are then joined in kSchemas, which the
 * lookup functions at the end hand out by reference. The order of columns fixes the record layout,
 * and the order of tags must follow IndexTag, because both are used by position.
 */
#include "dictionary/storage/table_schema.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace tsdb {
namespace {

// Deduces the row type from the member pointer and casts row to it unchecked, so the caller must
// pass the struct that belongs to the schema. The type of the resulting pointer selects the
// alternative of RowMember, and with it the codec's overload.
template <typename Row, typename Value>
RowMember MemberOf(void* row, Value Row::*member) {
  return &(static_cast<Row*>(row)->*member);
}

// The member is a template argument, so each one gets its own plain function whose address fits
// ColumnSchema::member.
template <auto Member>
RowMember Locate(void* row) {
  return MemberOf(row, Member);
}

// Takes the member pointer only for its type; the value is unused.
template <typename Row, typename Value>
constexpr std::uint16_t SizeOf(Value Row::*) {
  static_assert(std::is_integral_v<Value>);
  return sizeof(Value);
}

// For members of two or four bytes; a single character goes through Letter. The file gives both
// sizes the same width of eight characters, while the record keeps them in binary.
template <auto Member>
constexpr ColumnSchema Number(const char16_t* name) {
  constexpr std::uint16_t kSize = SizeOf(Member);
  return {name, kSize == 2 ? ColumnKind::kU16 : ColumnKind::kU32, 8, kSize, Locate<Member>};
}

// A character column's width in the file and its size in the record.
struct TextSize {
  std::uint16_t width;
  std::uint16_t size;
};
// The size includes the terminator here, so the text has at most 49 bytes, and likewise 63 for
// kName and 127 for kPath.
constexpr TextSize kShortName{51, 50};
constexpr TextSize kName{65, 64};
constexpr TextSize kPath{129, 128};
// The one size that is larger than its width: the file's 254 characters set the limit, and the
// record has two spare bytes that stay zero.
constexpr TextSize kLong{254, 256};

template <auto Member>
constexpr ColumnSchema Text(const char16_t* name, TextSize text) {
  return {name, ColumnKind::kText, text.width, text.size, Locate<Member>};
}

// The record holds the bare character without a terminator, which is why TextCapacity treats this
// kind apart: size minus one would give 0.
template <auto Member>
constexpr ColumnSchema Letter(const char16_t* name) {
  return {name, ColumnKind::kLetter, 2, 1, Locate<Member>};
}

// The file's column holds only a block number in ten characters; size is the room for the text
// that replaces it in the record. It must be at least four bytes, since the block number is first
// delivered in the same place.
template <auto Member>
constexpr ColumnSchema Memo(const char16_t* name, std::uint16_t size,
                            ColumnKind kind = ColumnKind::kMemo) {
  return {name, kind, 10, size, Locate<Member>};
}

// A table of MemberRow.
struct MemberList {
  std::array<ColumnSchema, 3> columns;
  std::array<TagSchema, 3> tags;
};

struct MemberColumnNames {
  const char16_t *parent, *member, *number;
};

struct MemberTagNames {
  const char16_t *primary, *byParent, *byMember;
};

// The three tags come in the order of IndexTag. The primary one joins parent and number, so a
// parent's members can be read in their numbered order or singly by RecordKey(parent, number); the
// others find rows by parent or by member alone.
constexpr MemberList Members(MemberColumnNames column, MemberTagNames tag) {
  return {{Number<&MemberRow::parentId>(column.parent), Number<&MemberRow::memberId>(column.member),
           Number<&MemberRow::number>(column.number)},
          {TagSchema{tag.primary, column.parent, column.number},
           TagSchema{tag.byParent, column.parent}, TagSchema{tag.byMember, column.member}}};
}

// Tag names are no guide to their columns: VTblId indexes ViewID, and VTblNum indexes VTableID
// rather than TableN. Go by the position in the list.
constexpr MemberList kVtb =
    Members({u"ViewID", u"VTableID", u"TableN"}, {u"ViewId", u"VTblId", u"VTblNum"});
constexpr MemberList kVqr =
    Members({u"ViewID", u"VQueryID", u"QueryN"}, {u"ViewId", u"VQueryId", u"VQueryNum"});
constexpr MemberList kVgp =
    Members({u"ViewID", u"VGraphID", u"GraphicN"}, {u"ViewId", u"VGraphicId", u"VGraphNum"});
constexpr MemberList kVlk =
    Members({u"ViewID", u"VLinkID", u"LinkN"}, {u"ViewId", u"VLinkId", u"VLinkNum"});
constexpr MemberList kLdx =
    Members({u"DTLnkIdxID", u"PIndexID", u"IndexN"}, {u"DLnkIdxNId", u"DLnkIdxId", u"DPhyIdxId"});
constexpr MemberList kPtf =
    Members({u"PTableID", u"PFieldID", u"FieldN"}, {u"PTblFNId", u"PhyFldId", u"PhyFldNum"});
// The member column is PIdxFldID, though what it holds is the id of an index.
constexpr MemberList kPtx =
    Members({u"PTableID", u"PIdxFldID", u"IndexN"}, {u"PTblFldNId", u"PhyTblId", u"PIdxFldNum"});
constexpr MemberList kPxf =
    Members({u"PIndexID", u"PFieldID", u"FieldN"}, {u"PIdxFldNId", u"PhyFldId", u"PFldNum"});
constexpr MemberList kPtp =
    Members({u"PTableID", u"PParamID", u"ParamN"}, {u"PhyTblId", u"PhyParamId", u"ParamNum"});

// Differs from the other member tables only in its last tag, so the common list is built first and
// then changed, still at compile time.
constexpr MemberList kTfd = [] {
  MemberList list =
      Members({u"DctTblID", u"DictFldID", u"FieldN"}, {u"DTblId", u"DTblFldId", u"DFldNum"});
  // Rows of the same field are ordered by their number within this tag; the other member tables
  // index the member's id alone.
  list.tags.back().secondColumn = u"FieldN";
  return list;
}();

constexpr ColumnSchema kTsyColumns[] = {
    Text<&HeaderRow::name>(u"DictName", kLong),      Text<&HeaderRow::helpText>(u"HelpText", kLong),
    Number<&HeaderRow::versionMajor>(u"VerMajor"),   Number<&HeaderRow::versionMinor>(u"VerMinor"),
    Letter<&HeaderRow::versionLetter>(u"VerLetter"), Number<&HeaderRow::lastObjectId>(u"DictID"),
    Number<&HeaderRow::viewCount>(u"NViews"),
};
// The table has no id of its own, so its tag is on the column that holds the dictionary's last
// object id.
constexpr TagSchema kTsyTags[] = {{u"tagDctId", u"DictID"}};

constexpr ColumnSchema kVwColumns[] = {
    Number<&ViewRow::id>(u"ViewID"),
    Text<&ViewRow::name>(u"ViewName", kLong),
    Text<&ViewRow::helpText>(u"HelpText", kLong),
    Number<&ViewRow::tableCount>(u"NTables"),
    Number<&ViewRow::screenCount>(u"NScreens"),
    Number<&ViewRow::queryCount>(u"NQueries"),
    Number<&ViewRow::graphicCount>(u"NGraphics"),
    Number<&ViewRow::linkCount>(u"NLinks"),
};
constexpr TagSchema kVwTags[] = {{u"ViewId", u"ViewID"}};

constexpr ColumnSchema kTblColumns[] = {
    Number<&TableRow::id>(u"DctTblID"),          Number<&TableRow::physicalTableId>(u"PTableID"),
    Text<&TableRow::name>(u"DctTblName", kLong), Text<&TableRow::helpText>(u"HelpText", kLong),
    Number<&TableRow::fieldCount>(u"nFields"),
};
constexpr TagSchema kTblTags[] = {{u"VTableID", u"DctTblID"}};

// Queries and graphics share one row struct and differ only in the names of two columns. A record
// is 4 + 64 + 256 + 64 + 128 + 128 = 644 bytes in both.
constexpr std::array<ColumnSchema, 6> FileReferenceColumns(const char16_t* id,
                                                           const char16_t* name) {
  return {
      Number<&FileReferenceRow::id>(id),
      Text<&FileReferenceRow::name>(name, kName),
      Text<&FileReferenceRow::helpText>(u"HelpText", kLong),
      Text<&FileReferenceRow::fileName>(u"LocName", kName),
      Text<&FileReferenceRow::absoluteLocation>(u"AbsLoc", kPath),
      Text<&FileReferenceRow::relativeLocation>(u"RelLoc", kPath),
  };
}
constexpr auto kQryColumns = FileReferenceColumns(u"DQueryID", u"QueryName");
constexpr TagSchema kQryTags[] = {{u"DQueryId", u"DQueryID"}};
constexpr auto kGphColumns = FileReferenceColumns(u"DGraphicID", u"GraphName");
constexpr TagSchema kGphTags[] = {{u"DGraphicId", u"DGraphicID"}};

constexpr ColumnSchema kLnkColumns[] = {
    Number<&LinkRow::id>(u"DLinkID"),
    Text<&LinkRow::name>(u"LinkName", kLong),
    Text<&LinkRow::helpText>(u"HelpText", kLong),
    Number<&LinkRow::fromPhysicalTableId>(u"FromPTblID"),
    Number<&LinkRow::toPhysicalTableId>(u"ToPTblID"),
    Number<&LinkRow::lookupType>(u"LookupType"),
    Number<&LinkRow::partialMatch>(u"PartMatch"),
    Number<&LinkRow::joinType>(u"JoinType"),
    Number<&LinkRow::fromFieldCount>(u"NFromFld"),
    Number<&LinkRow::toIndexCount>(u"NIndexes"),
};
constexpr TagSchema kLnkTags[] = {{u"DLinkId", u"DLinkID"}};

constexpr ColumnSchema kLfdColumns[] = {
    Number<&LinkFieldRow::linkId>(u"DTblLinkID"),
    Number<&LinkFieldRow::physicalFieldId>(u"PFieldID"),
    Text<&LinkFieldRow::formulaName>(u"FormName", kName),
    Number<&LinkFieldRow::number>(u"FieldN"),
};
// The only table with a fourth tag. The order has to stay link with number, link, physical field,
// formula name, to agree with IndexTag.
constexpr TagSchema kLfdTags[] = {
    {u"DTblLkFNID", u"DTblLinkID", u"FieldN"},
    {u"DTblLinkID", u"DTblLinkID"},
    {u"DPhyFldID", u"PFieldID"},
    {u"DFormName", u"FormName"},
};

// FormName has the same size as the name column of pfm, so a formula name that fits there fits
// here uncut.
constexpr ColumnSchema kFldColumns[] = {
    Number<&FieldRow::id>(u"DictFldID"),
    Text<&FieldRow::name>(u"FieldName", kLong),
    Text<&FieldRow::helpText>(u"HelpText", kLong),
    Number<&FieldRow::formatInfo>(u"FormatInfo"),
    Number<&FieldRow::userType>(u"UserType"),
    Number<&FieldRow::physicalFieldId>(u"PFieldID"),
    Text<&FieldRow::formulaName>(u"FormName", kName),
};
constexpr TagSchema kFldTags[] = {{u"PDctFldId", u"DictFldID"}};

// A record is 1298 bytes: the texts and ids take the first 1288, and the five two-byte numbers
// follow. Adding or removing a column moves all that come after it; paramCount, for one, stands at
// offset 1292 and fieldCount at 1294.
constexpr ColumnSchema kPtbColumns[] = {
    Number<&PhysicalTableRow::id>(u"PTableID"),
    Text<&PhysicalTableRow::alias>(u"AliasName", kName),
    Text<&PhysicalTableRow::helpText>(u"HelpText", kLong),
    Text<&PhysicalTableRow::sessionUserId>(u"SesUserId", kName),
    Text<&PhysicalTableRow::fileName>(u"LocName", kName),
    Text<&PhysicalTableRow::absoluteLocation>(u"AbsLoc", kPath),
    Text<&PhysicalTableRow::relativeLocation>(u"RelLoc", kPath),
    Number<&PhysicalTableRow::serverId>(u"ServerID"),
    Text<&PhysicalTableRow::dictionaryPath>(u"DictLoc1", kPath),
    Text<&PhysicalTableRow::dictionaryRelativeLocation>(u"DictLoc2", kPath),
    Text<&PhysicalTableRow::folderPath>(u"DirLoc1", kPath),
    Text<&PhysicalTableRow::folderRelativeLocation>(u"DirLoc2", kPath),
    Text<&PhysicalTableRow::driverDllName>(u"DbDllName", kName),
    Number<&PhysicalTableRow::fileType>(u"FileType"),
    Number<&PhysicalTableRow::recordLength>(u"LenInRec"),
    Number<&PhysicalTableRow::paramCount>(u"nParams"),
    Number<&PhysicalTableRow::fieldCount>(u"nFields"),
    Number<&PhysicalTableRow::indexCount>(u"nIndexes"),
};
constexpr TagSchema kPtbTags[] = {{u"tagPTblId", u"PTableID"}};

// The row's own id is stored under the column name PTableID; the serverId of a ptb row refers to
// it.
constexpr ColumnSchema kPsvColumns[] = {
    Number<&ServerRow::id>(u"PTableID"),
    Text<&ServerRow::server>(u"ServrName", kPath),
    Text<&ServerRow::database>(u"DbName", kPath),
    Text<&ServerRow::userId>(u"UserId", kPath),
};
constexpr TagSchema kPsvTags[] = {{u"PSrvrId", u"PTableID"}};

// The column NIndexes holds the count of key fields here, whereas in lnk the same name holds the
// count of to-indexes.
constexpr ColumnSchema kQxxColumns[] = {
    Number<&PhysicalIndexRow::id>(u"PIndexID"),
    Text<&PhysicalIndexRow::name>(u"IndexName", kLong),
    Text<&PhysicalIndexRow::description>(u"Desc", kLong),
    Number<&PhysicalIndexRow::unique>(u"IsValUniq"),
    Text<&PhysicalIndexRow::expression>(u"IndexExpr", kLong),
    Number<&PhysicalIndexRow::expressionLength>(u"NBytesExpr"),
    Number<&PhysicalIndexRow::keyFieldCount>(u"NIndexes"),
    Number<&PhysicalIndexRow::indexType>(u"IndexType"),
    Number<&PhysicalIndexRow::hasDefaultFile>(u"HasDfFile"),
    Number<&PhysicalIndexRow::hasDefaultTag>(u"HasDfTag"),
    Text<&PhysicalIndexRow::defaultFileName>(u"DfFileName", kPath),
    Text<&PhysicalIndexRow::defaultTagName>(u"DfTagNam", kName),
    Number<&PhysicalIndexRow::caseSensitive>(u"IsCaseSen"),
    Number<&PhysicalIndexRow::ascending>(u"isAscnding"),
};
constexpr TagSchema kQxxTags[] = {{u"PIndexId", u"PIndexID"}};

constexpr ColumnSchema kPfdColumns[] = {
    Number<&PhysicalFieldRow::id>(u"PFieldID"),
    Text<&PhysicalFieldRow::name>(u"FieldName", kName),
    Text<&PhysicalFieldRow::helpText>(u"HelpText", kLong),
    Text<&PhysicalFieldRow::prefix>(u"Prefix", kName),
    Number<&PhysicalFieldRow::valueType>(u"ValueType"),
    Number<&PhysicalFieldRow::byteLength>(u"NByteFld"),
    Number<&PhysicalFieldRow::fileType>(u"FileType"),
    Text<&PhysicalFieldRow::picture>(u"Picture", kName),
    Number<&PhysicalFieldRow::alignment>(u"Alignment"),
    Number<&PhysicalFieldRow::sortable>(u"Sortable"),
    Number<&PhysicalFieldRow::nativeType>(u"NtFldType"),
    Number<&PhysicalFieldRow::nativeOffset>(u"NtFldOffs"),
    Number<&PhysicalFieldRow::nativeLength>(u"NByteNtFld"),
    Number<&PhysicalFieldRow::decimalPlaces>(u"NDecPlaces"),
};
constexpr TagSchema kPfdTags[] = {{u"PFldTagId", u"PFieldID"}};

// Only the room for the formula text varies. It is a kWholeMemo, so a text that doesn't fit fails
// the read: beyond 1535 bytes with a size of 1536, beyond 255 with 256.
constexpr std::array<ColumnSchema, 4> FormulaColumns(std::uint16_t textSize) {
  return {
      Text<&FormulaRow::name>(u"FormName", kName),
      Memo<&FormulaRow::text>(u"FormText", textSize, ColumnKind::kWholeMemo),
      Text<&FormulaRow::fieldName>(u"FieldName", kName),
      Text<&FormulaRow::helpText>(u"HelpText", kLong),
  };
}
constexpr auto kPfmColumns = FormulaColumns(1536);
constexpr auto kShortPfmColumns = FormulaColumns(256);
// Formulas have no id; the tag is on the name, and a key for it comes from RecordKey::ForName.
constexpr TagSchema kPfmTags[] = {{u"PFormName", u"FormName"}};

// The value is a std::string member, so its bytes skip the text conversion; up to 326 of them fit.
constexpr ColumnSchema kPpmColumns[] = {
    Number<&ParamRow::id>(u"PParamID"),          Text<&ParamRow::name>(u"ParamName", kName),
    Number<&ParamRow::valueType>(u"PValueType"), Number<&ParamRow::valueLength>(u"NByteParam"),
    Number<&ParamRow::precision>(u"Precision"),  Number<&ParamRow::scale>(u"Scale"),
    Memo<&ParamRow::value>(u"ParamValue", 327),
};
constexpr TagSchema kPpmTags[] = {{u"PParamId", u"PParamID"}};

// The formula text is a plain kMemo and is cut after 1023 bytes instead of failing the read. The
// formula name is shorter than in pfm, 49 bytes against 63.
constexpr ColumnSchema kScrColumns[] = {
    Number<&SecurityRow::id>(u"SecurID"),
    Number<&SecurityRow::type>(u"SecurType"),
    Number<&SecurityRow::groupId>(u"GroupID"),
    Text<&SecurityRow::formulaName>(u"FormName", kShortName),
    Memo<&SecurityRow::formulaText>(u"FormText", 1024),
};
constexpr TagSchema kScrTags[] = {{u"SecurityId", u"SecurID"}};

constexpr ColumnSchema kDtaColumns[] = {
    Number<&BrowseValueRow::fieldId>(u"BrowseId"),
    Text<&BrowseValueRow::value>(u"ValueStr", kLong),
};
// The key is the id of the field and not of the row, so the values of one field lie together in
// this tag.
constexpr TagSchema kDtaTags[] = {{u"BrowseId", u"BrowseId"}};

// Memo tags can't be computed from the table's id as the other two can: pfm has 0x4017 and 0x6017
// for its data and index but 0x7001 here.
constexpr std::uint16_t kPpmMemoTag = 0x7000;
constexpr std::uint16_t kPfmMemoTag = 0x7001;
constexpr std::uint16_t kScrMemoTag = 0x7002;

// The ids have gaps, so a position is not an id: kTbl has the value 7 but stands at position 6.
// The spans refer to the static arrays above and stay valid for the whole run.
constexpr TableSchema kSchemas[] = {
    {DictTableId::kTsy, u"tsy", kTsyColumns, kTsyTags},
    {DictTableId::kVw, u"vw", kVwColumns, kVwTags},
    {DictTableId::kVtb, u"vtb", kVtb.columns, kVtb.tags},
    {DictTableId::kVqr, u"vqr", kVqr.columns, kVqr.tags},
    {DictTableId::kVgp, u"vgp", kVgp.columns, kVgp.tags},
    {DictTableId::kVlk, u"vlk", kVlk.columns, kVlk.tags},
    {DictTableId::kTbl, u"tbl", kTblColumns, kTblTags},
    {DictTableId::kQry, u"qry", kQryColumns, kQryTags},
    {DictTableId::kGph, u"gph", kGphColumns, kGphTags},
    {DictTableId::kLnk, u"lnk", kLnkColumns, kLnkTags},
    {DictTableId::kTfd, u"tfd", kTfd.columns, kTfd.tags},
    {DictTableId::kLfd, u"lfd", kLfdColumns, kLfdTags},
    {DictTableId::kLdx, u"ldx", kLdx.columns, kLdx.tags},
    {DictTableId::kFld, u"fld", kFldColumns, kFldTags},
    {DictTableId::kPtb, u"ptb", kPtbColumns, kPtbTags},
    {DictTableId::kPsv, u"psv", kPsvColumns, kPsvTags},
    {DictTableId::kPtf, u"ptf", kPtf.columns, kPtf.tags},
    {DictTableId::kPtx, u"ptx", kPtx.columns, kPtx.tags},
    {DictTableId::kQxx, u"qxx", kQxxColumns, kQxxTags},
    {DictTableId::kPxf, u"pxf", kPxf.columns, kPxf.tags},
    {DictTableId::kPfd, u"pfd", kPfdColumns, kPfdTags},
    {DictTableId::kPfm, u"pfm", kPfmColumns, kPfmTags, kPfmMemoTag},
    {DictTableId::kPpm, u"ppm", kPpmColumns, kPpmTags, kPpmMemoTag},
    {DictTableId::kPtp, u"ptp", kPtp.columns, kPtp.tags},
    {DictTableId::kScr, u"scr", kScrColumns, kScrTags, kScrMemoTag},
    {DictTableId::kDta, u"dta", kDtaColumns, kDtaTags},
};

// Shares id, code, tags and memo tag with the regular pfm entry, so only the record layout tells
// them apart. It stays out of kSchemas, where one id must mean one schema.
constexpr TableSchema kShortFormulaSchema = {DictTableId::kPfm, u"pfm", kShortPfmColumns, kPfmTags,
                                             kPfmMemoTag};

}  // namespace

std::span<const TableSchema> AllTableSchemas() { return kSchemas; }

// The result is dereferenced without a check. Each enumerator has its entry, but a number such as
// 0x03 cast to DictTableId has none and must not get here.
const TableSchema& SchemaOf(DictTableId id) {
  return *std::find_if(std::begin(kSchemas), std::end(kSchemas),
                       [id](const TableSchema& schema) { return schema.id == id; });
}

const TableSchema& ShortFormulaSchema() { return kShortFormulaSchema; }

}  // namespace tsdb
