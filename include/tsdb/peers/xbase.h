// The contract of the xBase library, "v2everu.dll", which keeps dBASE tables for the driver.
//
// The library knows nothing of dictionaries: the caller describes columns, index tags and the
// layout of its own record buffer. It exports the twelve functions below under these names,
// undecorated. The driver calls it from one thread at a time. This header compiles as C.
//
// Files
//   name.dbf  the rows: dBASE III, first byte 0x03, or 0x83 when the table has a memo file
//   name.dbt  memo texts: dBASE III, in blocks of 512 bytes
//   name.mdx  the definition and the row order of every tag, in a layout of the library's own
//
// Opening a table neither scans nor sorts it, and a keyed read is a binary search: a logon reopens
// a dozen tables for each table of the dictionary. A header, size, index or memo block that does
// not fit its file is an error, never a crash.
//
// Paths, tag names passed as arguments and all stored texts are in the ANSI code page; the names
// inside the records below are UTF-16. Column and tag names match without regard to case. The
// library keeps no pointer that it is given. Arguments named `reserved` are 0.
#pragma once

#include "platform/types.h"
#include "tsdb/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

// 0 is success, above 0 a warning (the call did its work), below 0 an error. The library never
// answers 4093 or 4094: the driver uses them for an export or a library that is missing.
typedef int32_t XDBStatus;

// Names an open data file, memo file, index file or tag.
typedef int32_t XDBHandle;

enum {
  XDB_OK = 0,
  XDB_NO_HANDLE = -1,
  XDB_MESSAGE_SIZE = 512,    // bytes in the buffer of XDBGetMsgFromResource
  XDB_MAX_KEY_LENGTH = 100,  // the cap on DictIndexTagDef.keyLength
};

// How a column is stored: its dBASE type letter.
enum {
  XDB_CHARACTER = 'C',
  XDB_MEMO = 'M',
  XDB_NUMERIC = 'N',
};

// How a value lies in the caller's record or key buffer: little-endian and at any alignment.
enum {
  XDB_VALUE_U16 = 3,
  XDB_VALUE_U32 = 5,
  XDB_VALUE_TEXT = 11,
};

// Which row a read delivers, in the order of its tag. Numbers order numerically, texts by their
// bytes, and rows with equal keys stay in the order in which they were inserted.
enum {
  XDB_SEARCH_EQUAL = 13,  // the first row whose key equals the given one
  XDB_SEARCH_SEEK = 14,   // the first row whose key is not below the given one
  XDB_SEARCH_NEXT = 65,   // the row after the one last read by this tag; with `restart` the first
  XDB_SEARCH_FIRST = 66,  // the first row
};

typedef struct DictColumnDef {
  const char16_t* name;  // at most 10 characters
  int32_t type;          // XDB_CHARACTER, XDB_MEMO or XDB_NUMERIC
  int32_t width;
  int32_t decimals;
} DictColumnDef;

typedef struct DictIndexTagDef {
  const char16_t* name;
  int32_t keyLength;  // the sum of the key columns' widths, at most XDB_MAX_KEY_LENGTH
  int32_t keyColumnCount;
  const DictColumnDef* const* keyColumns;  // most significant first
} DictIndexTagDef;

// Where one column goes in the record buffer. An array of bindings ends with a null name.
//
// A binding finds its column by name, not by number. When the file has no such column, its field
// is left as the caller set it. A text loses its trailing blanks and is cut so that it ends with
// a zero within `size`; but a text of size 1 gets its character and no terminator. A memo column
// delivers its block number as 32 bits (0 when it has no text): see XDBFetchPersistentMemoField.
typedef struct DictFieldBinding {
  const char16_t* name;
  uint16_t valueType;  // XDB_VALUE_*
  uint16_t column;     // counted from 0
  uint16_t offset;     // in the record buffer
  uint16_t width;      // in the file
  uint16_t type;       // XDB_CHARACTER, XDB_MEMO or XDB_NUMERIC
  uint16_t size;       // in the record buffer
} DictFieldBinding;

// Where the value of one key column lies in the key buffer.
typedef struct DictKeyPart {
  const char16_t* name;
  uint16_t valueType;  // XDB_VALUE_*
  int32_t width;       // bytes in the key buffer; a text ends at its first zero within them
  int32_t offset;
} DictKeyPart;

// One part for each key column of the tag, in the tag's order.
typedef struct DictKeyLayout {
  int32_t partCount;
  const DictKeyPart* const* parts;
} DictKeyLayout;

// Called once after the library is loaded.
TSDB_EXPORT XDBStatus WINAPI XDBInitXbase(int32_t reserved);

// Called before the library is freed. Closes whatever is still open.
TSDB_EXPORT XDBStatus WINAPI XDBTermXbase(int32_t reserved);

// Describes a status in `text`, a buffer of XDB_MESSAGE_SIZE bytes.
TSDB_EXPORT XDBStatus WINAPI XDBGetMsgFromResource(XDBStatus status, char* text);

// Creates an empty table: the .dbf at `path`, beside it the .mdx with every tag and, when
// `withMemo` is not 0, the .dbt. Existing files are replaced. Nothing stays open.
TSDB_EXPORT XDBStatus WINAPI XDBCreateTableNIndex(const char* path, int32_t columnCount,
                                                  const DictColumnDef* columns, int32_t reserved,
                                                  int32_t tagCount, const DictIndexTagDef* tags,
                                                  int32_t withMemo);

// Opens a table, the .mdx beside it, the tag `firstTagName` and, unless `memoPath` is null, its
// memo file. Handles that are not handed out are left as the caller set them, XDB_NO_HANDLE. After
// an error the caller closes any that it did receive.
TSDB_EXPORT XDBStatus WINAPI XDBOpenForWriteAndRead(const char* dataPath, const char* memoPath,
                                                    int32_t reserved1, const char* firstTagName,
                                                    XDBHandle* data, XDBHandle* memo,
                                                    XDBHandle* index, XDBHandle* firstTag,
                                                    int32_t reserved2, int32_t reserved3);

// Opens one more tag of an index file. `number` is its position when the table was created.
// Every open tag has a read position of its own.
TSDB_EXPORT XDBStatus WINAPI XDBOpenTag(const char* name, XDBHandle index, XDBHandle* tag,
                                        int32_t number);

TSDB_EXPORT XDBStatus WINAPI XDBCloseTag(XDBHandle tag);

// Writes what is pending, closes the table's files and sets the three handles to XDB_NO_HANDLE.
// The caller has closed the tags before. `*memo` may be XDB_NO_HANDLE, and `*unused` is.
TSDB_EXPORT XDBStatus WINAPI XDBCloseDataFile(XDBHandle* data, XDBHandle* index, XDBHandle* memo,
                                              XDBHandle* unused, int32_t reserved);

// Reads the row that `search` (XDB_SEARCH_*) selects into `record`, and sets `*found` and
// `*delivered` to 1 and `*rowNumber` to its number, counted from 1. When there is no such row the
// status is XDB_OK, both flags are 0 and `record` is untouched; XDB_SEARCH_NEXT then finds nothing
// until the tag is restarted or searched again. `key` and `keyLayout` matter only to
// XDB_SEARCH_EQUAL and XDB_SEARCH_SEEK; `keyLayout` may be null for the others.
TSDB_EXPORT XDBStatus WINAPI XDBReadOrSearchRecordByKey(
    const XDBHandle* data, const XDBHandle* tag, const void* key, int32_t reserved1, int32_t search,
    const DictKeyLayout* keyLayout, int32_t* found, void* record, const DictFieldBinding* bindings,
    int32_t reserved2, int32_t* rowNumber, int16_t* delivered, int32_t restart);

// Points `*text` at the zero-terminated text that starts in a memo block; block 0 is the empty
// text. The library owns it, and it is valid until the next call into the library.
TSDB_EXPORT XDBStatus WINAPI XDBFetchPersistentMemoField(XDBHandle memo, uint32_t block,
                                                         const char** text, int32_t reserved);

// Stages one column, counted from 0, of the row to be inserted. `value` points at a double for
// XDB_NUMERIC and at a zero-terminated text for XDB_CHARACTER and XDB_MEMO. A number that is too
// wide for its column is an error.
TSDB_EXPORT XDBStatus WINAPI XDBPutFieldData(XDBHandle data, XDBHandle memo, const void* value,
                                             int32_t type, int32_t column, int32_t reserved1,
                                             int32_t reserved2);

// Appends the staged row and enters it in every tag; `tags` holds the handles of them all. The
// next row starts blank. `*rowNumber` is 0 on entry and receives the new row's number.
TSDB_EXPORT XDBStatus WINAPI XDBInsertRecordAndTagsForTZR(XDBHandle data, int32_t reserved1,
                                                          int32_t* rowNumber, int32_t reserved2,
                                                          const XDBHandle* tags, int32_t tagCount);

#ifdef __cplusplus
}  // extern "C"
#endif
