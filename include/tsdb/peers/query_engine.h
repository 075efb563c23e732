// The host's query engine: the in-process COM component that logs on to the physical databases,
// runs commands and returns record sets. The driver creates one engine for each connection.
//
// Every method answers an HRESULT. A failure may leave its reason in the thread's error object. A
// success always fills the out-parameters: objects are new references, and BSTRs and VARIANTs are
// the caller's to free. A VARIANT to be filled must be initialised. Texts passed in are copied, and
// null is the empty text. The interfaces keep their method order: new methods go at the end.
#pragma once

#include "platform/automation/types.h"
#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "tsdb/command.h"
#include "tsdb/value_types.h"

namespace tsdb::qe {

inline constexpr CLSID kEngineClass = {
    0xCDBE84B7, 0xFC72, 0x4BF5, {0xAC, 0x69, 0xB7, 0x6C, 0x52, 0x72, 0x01, 0x38}};

// The id of an interface that needs no particular one.
constexpr IID EngineIid(uint32_t number) {
  return {0x5D1C7A00 + number, 0x6E42, 0x4B8D, {0x9F, 0x31, 0x2A, 0xC4, 0x70, 0xE5, 0x8B, 0x16}};
}

// ---- The engine's own failures

inline constexpr HRESULT kMoreLogonInputNeeded = MakeHResult(0x80049000);
inline constexpr HRESULT kTableNotFound = MakeHResult(0x80049002);
inline constexpr HRESULT kColumnNotFound = MakeHResult(0x80049003);
inline constexpr HRESULT kConversionFailed = MakeHResult(0x80049004);
inline constexpr HRESULT kQueryFailed = MakeHResult(0x80049005);
inline constexpr HRESULT kDatabaseNotFound = MakeHResult(0x80049017);
inline constexpr HRESULT kLogonFailed = MakeHResult(0x80049100);
inline constexpr HRESULT kLogonDataRequired = MakeHResult(0x80049204);

// ---- Property names

// Of the engine, which holds both from the start.
inline constexpr char16_t kThreadSafeMode[] = u"ThreadSafe Mode";    // VT_BOOL
inline constexpr char16_t kRuntimeLocation[] = u"Runtime Location";  // VT_I4

// Of a logon: the texts that say which database is meant and who asks.
inline constexpr char16_t kDataFile[] = u"Data File";
inline constexpr char16_t kServerType[] = u"PreQEServerType";
inline constexpr char16_t kServerName[] = u"PreQEServerName";
inline constexpr char16_t kDatabaseName[] = u"PreQEDatabaseName";
inline constexpr char16_t kUserId[] = u"UserId";
inline constexpr char16_t kPassword[] = u"Password";

// Of a logon: its capabilities, each a VT_BOOL but for the last. They are found by name even after
// the logon's properties were cleared.
inline constexpr char16_t kApplyInnerJoinsFirst[] = u"Apply Inner Joins First";
inline constexpr char16_t kSortLinksByJoinType[] = u"Sort Links By Join Type";
inline constexpr char16_t kSortLinksByLevel[] = u"Sort Links By Level";
inline constexpr char16_t kLinksAreReadOnly[] = u"Links Are Read Only";
inline constexpr char16_t kTablesAreTableJoined[] = u"Tables Are Table Joined";
inline constexpr char16_t kExternalIndexesAreSupported[] = u"External Indexes Are Supported";
inline constexpr char16_t kAvoidCyclicSmartLinks[] = u"Avoid Cyclic Smart Links";
inline constexpr char16_t kAvoidManyToOneSmartLinks[] = u"Avoid Many To One Smart Links";
inline constexpr char16_t kSupportedJoinTypes[] = u"Supported Join Types";  // JoinKind bits

// ---- Codes

enum class JoinKind : LONG {
  kUnspecified = 0,
  kInner = 0x01,
  kLeftOuter = 0x02,   // keeps the from-table's unmatched rows
  kRightOuter = 0x04,  // keeps the to-table's
  kFullOuter = 0x08,
  kLeftException = 0x10,  // these two occur only as capabilities
  kRightException = 0x20,
};

// Read as: from-column <comparison> to-column.
enum class Comparison : LONG {
  kEqual = 4,
  kNotEqual = 8,
  kLess = 16,
  kLessOrEqual = 32,
  kGreater = 64,
  kGreaterOrEqual = 128,
  kUnspecified = 4096,
};

enum class ConditionKind : LONG {
  kAnd = 1,  // true without children
  kOr = 2,   // false without children
  kComparison = 3,
};

enum class RecordSetState : LONG { kClosed = 0, kReady = 1, kRunning = 2 };

// The option of ICommand::Execute: the record set moves both ways and knows its count.
inline constexpr LONG kExecuteScrollable = 4;

// ---- Collections and properties

// A key is a VT_I4 index from 0 or a VT_BSTR name. An unknown one fails.
struct ICollection : IDispatch {
  static constexpr IID kIid = EngineIid(1);

  virtual HRESULT WINAPI Item(const VARIANT& key, IUnknown** item) = 0;
  virtual HRESULT WINAPI Count(LONG* count) = 0;
  virtual HRESULT WINAPI Add(IUnknown* item) = 0;
  virtual HRESULT WINAPI Remove(const VARIANT& key) = 0;
  virtual HRESULT WINAPI Clear() = 0;
};

// Collections of properties are keyed by name.
struct IProperty : IDispatch {
  static constexpr IID kIid = EngineIid(2);

  virtual HRESULT WINAPI GetName(BSTR* name) = 0;
  virtual HRESULT WINAPI SetName(const char16_t* name) = 0;
  virtual HRESULT WINAPI GetDisplayName(BSTR* name) = 0;
  virtual HRESULT WINAPI SetDisplayName(const char16_t* name) = 0;
  virtual HRESULT WINAPI GetDescription(BSTR* description) = 0;
  virtual HRESULT WINAPI SetDescription(const char16_t* description) = 0;
  virtual HRESULT WINAPI GetValue(VARIANT* value) = 0;
  virtual HRESULT WINAPI SetValue(const VARIANT& value) = 0;
  virtual HRESULT WINAPI GetType(DbValueType* type) = 0;
  virtual HRESULT WINAPI SetType(DbValueType type) = 0;
  virtual HRESULT WINAPI GetFlags(ULONG* flags) = 0;
  virtual HRESULT WINAPI SetFlags(ULONG flags) = 0;
  virtual HRESULT WINAPI SubProperties(ICollection** properties) = 0;
};

// An error object may offer this beside IErrorInfo, to tell of several failures.
struct IErrorItem : IUnknown {
  static constexpr IID kIid = EngineIid(3);

  virtual HRESULT WINAPI GetText(BSTR* text) = 0;
};

struct IErrorList : IUnknown {
  static constexpr IID kIid = {
      0x210D3820, 0x32A9, 0x11D4, {0xAA, 0xA2, 0x00, 0x90, 0x27, 0x41, 0xF1, 0xFC}};

  virtual HRESULT WINAPI Count(LONG* count) = 0;
  virtual HRESULT WINAPI Item(LONG index, IErrorItem** item) = 0;
};

// ---- Logons, tables and columns

struct IEngineTable;
struct ILogon;

// A column names its table through one of the two interfaces that follow.
struct IColumn : IDispatch {
  static constexpr IID kIid = EngineIid(4);

  virtual HRESULT WINAPI GetName(BSTR* name) = 0;
  virtual HRESULT WINAPI GetQualifiedName(BSTR* name) = 0;
  virtual HRESULT WINAPI GetType(DbValueType* type) = 0;
  virtual HRESULT WINAPI GetLength(ULONG* length) = 0;
};

struct IStoredColumn : IUnknown {
  static constexpr IID kIid = {
      0x882CF9C1, 0x429B, 0x11D4, {0xBF, 0x2A, 0x00, 0x60, 0x97, 0x08, 0x41, 0x1E}};

  virtual HRESULT WINAPI GetTable(IEngineTable** table) = 0;
};

// A column computed from several tables counts as one of the first.
struct IComputedColumn : IUnknown {
  static constexpr IID kIid = {
      0x882CF9C3, 0x429B, 0x11D4, {0xBF, 0x2A, 0x00, 0x60, 0x97, 0x08, 0x41, 0x1E}};

  virtual HRESULT WINAPI GetTables(ICollection** tables) = 0;
};

struct IIndex : IDispatch {
  static constexpr IID kIid = EngineIid(5);

  virtual HRESULT WINAPI GetColumns(ICollection** columns) = 0;
};

struct IEngineTable : IDispatch {
  static constexpr IID kIid = EngineIid(6);

  virtual HRESULT WINAPI GetName(BSTR* name) = 0;
  virtual HRESULT WINAPI GetAlias(BSTR* alias) = 0;
  // Of IColumn, keyed by name.
  virtual HRESULT WINAPI GetColumns(ICollection** columns) = 0;
  // The column's values will have the given type. The driver passes kind 1 and attributes 0.
  virtual HRESULT WINAPI AddColumn(const char16_t* name, const char16_t* qualifiedName,
                                   DbValueType type, LONG kind, ULONG length, LONG attributes,
                                   IColumn** column) = 0;
  virtual HRESULT WINAPI GetShortName(BSTR* name) = 0;
  virtual HRESULT WINAPI GetPath(BSTR* path) = 0;
  virtual HRESULT WINAPI GetLogon(ILogon** logon) = 0;
  // Of IIndex.
  virtual HRESULT WINAPI GetIndexes(ICollection** indexes) = 0;
};

// The connection to one physical database.
struct ILogon : IDispatch {
  static constexpr IID kIid = EngineIid(7);

  virtual HRESULT WINAPI SetServerType(const char16_t* serverType) = 0;
  virtual HRESULT WINAPI GetProperties(ICollection** properties) = 0;
  // Connects as the properties say; kMoreLogonInputNeeded when they do not suffice. No options.
  virtual HRESULT WINAPI Logon(LONG options) = 0;
  // False once connected.
  virtual HRESULT WINAPI GetNeedsLogon(VARIANT_BOOL* needsLogon) = 0;
  // A logon dialog's request about the property `name`. Alone among the out-parameters, `answer`
  // may come back null: there is nothing to change.
  virtual HRESULT WINAPI HandleUIPropertyRequest(const VARIANT& requestCode, const char16_t* name,
                                                 ICollection* properties, ICollection** answer) = 0;
  // Declares a table, which may be another logon's: it is sought by its path only when a command
  // runs. The path is a file's, or else a server's name, "." and an alias. `shortName` is `name`
  // without its qualifiers. The driver passes 1 for both kinds.
  virtual HRESULT WINAPI AddTable(const char16_t* shortName, const char16_t* path,
                                  const char16_t* name, const char16_t* alias, LONG tableKind,
                                  LONG sourceKind, IEngineTable** table) = 0;
  // What to ask the user for.
  virtual HRESULT WINAPI GetUIProperties(ICollection** properties) = 0;
};

// ---- Commands

struct ILink : IDispatch {
  static constexpr IID kIid = EngineIid(8);

  virtual HRESULT WINAPI GetFromColumn(IColumn** column) = 0;
  virtual HRESULT WINAPI SetFromColumn(IColumn* column) = 0;
  virtual HRESULT WINAPI GetToColumn(IColumn** column) = 0;
  virtual HRESULT WINAPI SetToColumn(IColumn* column) = 0;
  virtual HRESULT WINAPI GetComparison(Comparison* comparison) = 0;
  virtual HRESULT WINAPI SetComparison(Comparison comparison) = 0;
  virtual HRESULT WINAPI GetJoinKind(JoinKind* kind) = 0;
  virtual HRESULT WINAPI SetJoinKind(JoinKind kind) = 0;
};

// An empty bound leaves that side open.
struct IRange : IDispatch {
  static constexpr IID kIid = EngineIid(9);

  virtual HRESULT WINAPI GetLower(VARIANT* bound) = 0;
  virtual HRESULT WINAPI SetLower(const VARIANT& bound) = 0;
  virtual HRESULT WINAPI GetLowerIncluded(VARIANT_BOOL* included) = 0;
  virtual HRESULT WINAPI SetLowerIncluded(VARIANT_BOOL included) = 0;
  virtual HRESULT WINAPI GetUpper(VARIANT* bound) = 0;
  virtual HRESULT WINAPI SetUpper(const VARIANT& bound) = 0;
  virtual HRESULT WINAPI GetUpperIncluded(VARIANT_BOOL* included) = 0;
  virtual HRESULT WINAPI SetUpperIncluded(VARIANT_BOOL included) = 0;
};

// A combination of its children, or a comparison: column <operator> value.
//
// The value is a scalar, an IColumn or an IRange (both as VT_DISPATCH), or a list of those
// (VT_ARRAY | VT_VARIANT), of which one must match. What the operators mean:
//   kDbOperatorAny                        no restriction; the value is not read
//   kDbOperatorEqual, kDbOperatorIn       equals the value or lies in the range
//   kDbOperatorNotEqual, kDbOperatorNotIn the opposite of those
//   kDbOperatorLess ... GreaterOrEqual    as they say; they take no range
//   kDbOperatorStartsWith                 begins with the text, case included
//   kDbOperatorLike                       matches the pattern, whatever the case of A to Z: "%" is
//                                         any run, "_" any character, and a backslash escapes
//   kDbOperatorIsNull                     has no value; the value is not read
// As in SQL, a null on either side passes no other test, negated or not.
struct ICondition : IDispatch {
  static constexpr IID kIid = EngineIid(10);

  virtual HRESULT WINAPI GetKind(ConditionKind* kind) = 0;
  virtual HRESULT WINAPI SetKind(ConditionKind kind) = 0;
  virtual HRESULT WINAPI GetColumn(IColumn** column) = 0;
  virtual HRESULT WINAPI SetColumn(IColumn* column) = 0;
  virtual HRESULT WINAPI GetOperator(DbConditionOperator* op) = 0;
  virtual HRESULT WINAPI SetOperator(DbConditionOperator op) = 0;
  virtual HRESULT WINAPI GetValue(VARIANT* value) = 0;
  virtual HRESULT WINAPI SetValue(const VARIANT& value) = 0;
  // Of ICondition.
  virtual HRESULT WINAPI GetChildren(ICollection** children) = 0;
};

// A live view of one column of a record set's current row. Past either end it goes on showing the
// row that was current last.
struct IField : IDispatch {
  static constexpr IID kIid = EngineIid(11);

  // Any of the out-parameters may be null.
  virtual HRESULT WINAPI GetDescription(BSTR* name, BSTR* heading, DbValueType* type, ULONG* length,
                                        BSTR* qualifiedName, ULONG* engineValue) = 0;
  // In the column's declared type and not scaled; VT_NULL for no value.
  virtual HRESULT WINAPI GetValue(VARIANT* value) = 0;
};

// Starts before its first row. A move past an end succeeds and sets that end's flag; without rows
// both flags are set.
struct IRecordSet : IDispatch {
  static constexpr IID kIid = EngineIid(12);

  virtual HRESULT WINAPI GetState(RecordSetState* state) = 0;
  virtual HRESULT WINAPI MoveFirst() = 0;
  virtual HRESULT WINAPI MoveNext() = 0;
  virtual HRESULT WINAPI MovePrevious() = 0;
  virtual HRESULT WINAPI MoveLast() = 0;
  virtual HRESULT WINAPI IsBOF(VARIANT_BOOL* beforeFirst) = 0;
  virtual HRESULT WINAPI IsEOF(VARIANT_BOOL* afterLast) = 0;
  // Of IField, one for each of the command's columns, keyed by qualified name.
  virtual HRESULT WINAPI GetFields(ICollection** fields) = 0;
  virtual HRESULT WINAPI GetRecordCount(LONG* count) = 0;
  virtual HRESULT WINAPI Close() = 0;
};

// Reads its columns from the tables that its columns, links and filter name. Every link applies,
// in the order of the collection; tables that no link connects are combined row by row.
struct ICommand : IDispatch {
  static constexpr IID kIid = EngineIid(13);

  // Of IColumn.
  virtual HRESULT WINAPI GetColumns(ICollection** columns) = 0;
  virtual HRESULT WINAPI SetFilter(ICondition* filter) = 0;
  // Of ILink.
  virtual HRESULT WINAPI GetLinks(ICollection** links) = 0;
  virtual HRESULT WINAPI Execute(LONG options, IRecordSet** records) = 0;
};

struct IEngine : IDispatch {
  static constexpr IID kIid = {
      0xB7E8605D, 0x329E, 0x11D4, {0xAA, 0xA2, 0x00, 0x90, 0x27, 0x41, 0xF1, 0xFC}};

  virtual HRESULT WINAPI SetLanguage(const char16_t* language) = 0;
  // Of ILogon: those that are connected, and one that is waiting for input.
  virtual HRESULT WINAPI GetLogons(ICollection** logons) = 0;
  // This and the next take no options.
  virtual HRESULT WINAPI GetProperties(LONG options, ICollection** properties) = 0;
  // The engine's logon to the database that `logon` names. Fails when it has none.
  virtual HRESULT WINAPI MatchLogon(ILogon* logon, LONG options, ILogon** match) = 0;
  virtual HRESULT WINAPI SetClientId(const char16_t* clientId) = 0;
  virtual HRESULT WINAPI CreateLogon(ILogon** logon) = 0;
  virtual HRESULT WINAPI CreateProperty(IProperty** property) = 0;
  virtual HRESULT WINAPI CreateRange(IRange** range) = 0;
  virtual HRESULT WINAPI CreateCommand(ICommand** command) = 0;
  virtual HRESULT WINAPI CreateCondition(ICondition** condition) = 0;
  virtual HRESULT WINAPI CreateLink(ILink** link) = 0;
};

}  // namespace tsdb::qe
