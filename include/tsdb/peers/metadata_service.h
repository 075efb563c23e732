// The contract of the metadata service, which serves a dictionary in place of its file.
//
// The driver creates the service when stored logon data holds a connection string, and keeps it for
// as long as that dictionary is open. A negative HRESULT fails whatever was being read. The caller
// frees each text and releases each object that it receives.
#pragma once

#include "platform/com/dispatch.h"

// Keeps the place of a method that the driver does not call.
#define TSDB_UNUSED_SLOT(number) \
  virtual HRESULT WINAPI Slot##number() { return E_NOTIMPL; }

namespace tsdb::metadata {

inline constexpr CLSID kServiceClass = {
    0xC3234CD7, 0x0265, 0x11D3, {0xB7, 0xB3, 0x00, 0xA0, 0xC9, 0xA4, 0x14, 0x4A}};

// What an object says of itself in text. Those marked "decimal" hold a number.
enum class Text : LONG {
  kName,              // table, field, graphic, parameter, a link's from-field
  kHelp,              // table, field, graphic (whose file name it also is), link
  kPhysicalTable,     // a table of the default view, and its fields
  kColumn,            // a field of a named view
  kUserType,          // likewise; decimal
  kAbsoluteLocation,  // graphic
  kFromTable,         // link
  kToTable,
  kLookupType,  // decimal
  kJoinType,    // decimal
  kKeyFields,   // a link's to-index: "A, B"
  kValueType,   // parameter; decimal
  kPrecision,   // decimal
  kScale,       // decimal
  kValue,
  kServerType,  // logon
  kServer,
  kDatabase,
  kUserId,
  kPassword,
};

enum class Number : LONG {
  kFieldCount,    // table
  kIsFormula,     // a field of a named view
  kPartialMatch,  // link
  kFromFieldCount,
  kToIndexCount,
  kValueLength,  // parameter, in bytes
};

enum class Members : LONG {
  kTables,  // view
  kGraphics,
  kLinks,
  kFields,      // table
  kFromFields,  // link
  kToIndexes,
};

struct ICollection;

// A view, table, field, graphic, link, parameter or logon.
struct IObject : IDispatch {
  static constexpr IID kIid = {
      0x5D0C7A41, 0x93E2, 0x4B6F, {0x8A, 0x17, 0x2E, 0x64, 0xC1, 0x0B, 0x7D, 0x01}};

  virtual HRESULT WINAPI GetText(Text which, BSTR* text) = 0;
  virtual HRESULT WINAPI GetNumber(Number which, LONG* number) = 0;
  // No collection stands for an empty one.
  virtual HRESULT WINAPI GetMembers(Members which, ICollection** members) = 0;
  // A field of a named view has the text "table": the name of its physical table.
  virtual HRESULT WINAPI GetProperty(BSTR name, VARIANT* value) = 0;
  TSDB_UNUSED_SLOT(11)
  TSDB_UNUSED_SLOT(12)
  // Of a named view: not empty when access to the view is restricted.
  virtual HRESULT WINAPI GetSecuredName(BSTR* name) = 0;
  TSDB_UNUSED_SLOT(14)
  TSDB_UNUSED_SLOT(15)
  TSDB_UNUSED_SLOT(16)
  TSDB_UNUSED_SLOT(17)
  TSDB_UNUSED_SLOT(18)
  TSDB_UNUSED_SLOT(19)
  TSDB_UNUSED_SLOT(20)
  TSDB_UNUSED_SLOT(21)
  virtual HRESULT WINAPI GetViewName(BSTR* name) = 0;
};

struct ICollection : IDispatch {
  static constexpr IID kIid = {
      0x5D0C7A41, 0x93E2, 0x4B6F, {0x8A, 0x17, 0x2E, 0x64, 0xC1, 0x0B, 0x7D, 0x02}};

  virtual HRESULT WINAPI GetCount(LONG* count) = 0;
  TSDB_UNUSED_SLOT(8)
  // Counts from 0.
  virtual HRESULT WINAPI GetItem(LONG index, IObject** item) = 0;
};

struct IService : IDispatch {
  static constexpr IID kIid = {
      0xC3234CD6, 0x0265, 0x11D3, {0xB7, 0xB3, 0x00, 0xA0, 0xC9, 0xA4, 0x14, 0x4A}};

  // `library` is "nnxodbc.dll".
  virtual HRESULT WINAPI Initialize(BSTR library) = 0;
  virtual HRESULT WINAPI GetDefaultView(IObject** view) = 0;
  // `definition` is "MetaDataOpen.xml", both VARIANTs are texts, and `mode` is 1.
  virtual HRESULT WINAPI Open(BSTR definition, VARIANT connectionString, VARIANT path, LONG mode,
                              VARIANT_BOOL* opened) = 0;
  TSDB_UNUSED_SLOT(10)
  TSDB_UNUSED_SLOT(11)
  TSDB_UNUSED_SLOT(12)
  TSDB_UNUSED_SLOT(13)
  TSDB_UNUSED_SLOT(14)
  TSDB_UNUSED_SLOT(15)
  TSDB_UNUSED_SLOT(16)
  TSDB_UNUSED_SLOT(17)
  TSDB_UNUSED_SLOT(18)
  TSDB_UNUSED_SLOT(19)
  TSDB_UNUSED_SLOT(20)
  TSDB_UNUSED_SLOT(21)
  virtual HRESULT WINAPI GetViews(ICollection** views) = 0;
  TSDB_UNUSED_SLOT(23)
  TSDB_UNUSED_SLOT(24)
  TSDB_UNUSED_SLOT(25)
  TSDB_UNUSED_SLOT(26)
  TSDB_UNUSED_SLOT(27)
  TSDB_UNUSED_SLOT(28)
  TSDB_UNUSED_SLOT(29)
  TSDB_UNUSED_SLOT(30)
  TSDB_UNUSED_SLOT(31)
  TSDB_UNUSED_SLOT(32)
  // Such as "1.1B".
  virtual HRESULT WINAPI GetVersion(BSTR* version) = 0;
};

}  // namespace tsdb::metadata

#undef TSDB_UNUSED_SLOT
