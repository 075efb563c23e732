// One of a dictionary's dBASE tables, read and written through the xBase library.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/storage/record_codec.h"
#include "dictionary/storage/table_schema.h"
#include "dictionary/storage/xbase_layout.h"
#include "foundation/files/temporary_file.h"
#include "tsdb/peers/xbase.h"

namespace tsdb {

enum class OpenMode : std::uint8_t {
  kWrite,  // a new table at the write path
  kRead,   // the member file at the read path
};

// What a keyed read looks for, laid out as the tags' keys are.
class RecordKey {
 public:
  // An id, or a parent's id and a member's number.
  RecordKey(ObjectId id, std::uint16_t number = 0);  // NOLINT: an id is a key
  static RecordKey ForName(std::u16string_view formulaName);

  const void* data() const { return bytes_.data(); }

 private:
  std::array<std::uint8_t, XDB_MAX_KEY_LENGTH> bytes_{};
};

// Every status of the library but 0 is shown to the user, except the warnings of a read.
//
// A table starts out disabled: every operation then succeeds without touching a file, and every
// read gives an empty row.
class DictionaryOpenFile {
 public:
  explicit DictionaryOpenFile(const TableSchema& schema) : schema_(&schema) {}
  DictionaryOpenFile(const DictionaryOpenFile&) = delete;
  DictionaryOpenFile& operator=(const DictionaryOpenFile&) = delete;
  ~DictionaryOpenFile();

  const TableSchema& GetSchema() const { return *schema_; }

  // The table is closed, and the schema is one for the same type of row.
  void SetSchema(const TableSchema& schema);

  bool IsDisabled() const { return disabled_; }
  void SetDisabled(bool disabled) { disabled_ = disabled; }

  // The .dbf of each mode; empty until OpenDictTable has set it. See member_paths.h for the others.
  const KStringW& GetReadPath() const { return readPath_; }
  const KStringW& GetWritePath() const { return writePath_; }

  // Opens are counted for each mode: the first opens the files, the last close closes them. A
  // failed open leaves nothing open and is not counted. A table is open in one mode at a time.
  [[nodiscard]] bool Open(OpenMode mode);
  bool Close(OpenMode mode) noexcept;
  bool IsOpen(OpenMode mode) const { return opens_[static_cast<std::size_t>(mode)] != 0; }

  // Makes the empty table's files, the .dbf at `path`.
  [[nodiscard]] bool Create(std::u16string_view path);

  // Each read answers whether it found a row. Where it did not, the current row is empty, and
  // ReadFailed tells an error from the plain absence of a row.
  bool ReadNext(IndexTag tag = IndexTag::kPrimary, bool restart = false);
  bool ReadByKey(IndexTag tag, const RecordKey& key);  // the first row with that key
  bool SeekKey(IndexTag tag, const RecordKey& key);    // the first row not below that key
  bool ReadFirst();                                    // by the tag that was used last
  bool ReadFailed() const { return readFailed_; }

  // Closes the table and deletes what writing made: the files at the write path, and the
  // temporary file that reserved their name.
  void DeleteWorkingCopy() noexcept;

 protected:
  // The current row; empty until the table is first created or opened.
  std::span<std::uint8_t> record() { return record_; }
  std::span<const std::uint8_t> record() const { return record_; }

  // Appends the current row.
  bool InsertRecord();

 private:
  friend bool OpenDictTable(DictionaryOpenFile& table, std::u16string_view base, OpenMode mode);

  struct Handles {
    XDBHandle data = XDB_NO_HANDLE;
    XDBHandle index = XDB_NO_HANDLE;
    XDBHandle memo = XDB_NO_HANDLE;
    std::vector<XDBHandle> tags;
  };

  enum class ReadResult { kFound, kNotFound, kFailed };

  void Prepare();
  bool ReserveWritePath(std::u16string_view base);
  bool OpenFiles(std::u16string_view path);
  XDBStatus CloseFiles() noexcept;
  bool Read(IndexTag tag, int search, const RecordKey& key, bool restart);
  ReadResult ReadRecordByKey(int search, const RecordKey& key, bool restart);
  bool FetchMemos();
  bool PutRecordFields();

  const TableSchema* schema_;
  std::optional<XBaseLayout> layout_;
  std::vector<std::uint8_t> record_;
  KStringW readPath_;
  KStringW writePath_;
  std::vector<ScopedTempFile> workingFiles_;
  std::array<std::uint32_t, 2> opens_{};  // by OpenMode
  Handles handles_;
  IndexTag currentTag_ = IndexTag::kPrimary;
  bool readFailed_ = false;
  bool absent_ = false;  // an optional table without files, which reads as empty
  bool disabled_ = true;
};

// Prepares a table for the member files at `base` (a path without extension) and opens it. kWrite
// first creates it, empty, under one of 100 temporary names beside `base`. The optional tables qry,
// scr, dta, ptp and ppm succeed without being opened when there is no file to read; a disabled tsy
// fails.
[[nodiscard]] bool OpenDictTable(DictionaryOpenFile& table, std::u16string_view base,
                                 OpenMode mode);

// A table together with the struct of its rows.
template <typename RowType>
class TableFile : public DictionaryOpenFile {
 public:
  explicit TableFile(DictTableId id) : DictionaryOpenFile(SchemaOf(id)) {}

  // The row last read.
  RowType Row() const {
    RowType row;
    if (!record().empty()) DecodeRecord(GetSchema(), record(), &row);
    return row;
  }

  // The first row with that key.
  std::optional<RowType> Find(const RecordKey& key, IndexTag tag = IndexTag::kPrimary) {
    if (!ReadByKey(tag, key)) return std::nullopt;
    return Row();
  }

  // Appends a row to the open table. A text that is too long is cut: see FindCutColumn.
  [[nodiscard]] bool Insert(RowType row) {
    if (!record().empty()) EncodeRecord(GetSchema(), &row, record());
    return InsertRecord();
  }

  // The first column that cannot hold its text, or null.
  const ColumnSchema* FindCutColumn(RowType row) const {
    return tsdb::FindCutColumn(GetSchema(), &row);
  }
};

}  // namespace tsdb
