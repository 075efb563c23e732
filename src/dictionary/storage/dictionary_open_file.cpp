// Creating, opening and closing a table. Its rows are read and written in table_records.cpp.
#include "dictionary/storage/dictionary_open_file.h"

#include <string>

#include "dictionary/storage/member_paths.h"
#include "dictionary/storage/xbase_dll.h"
#include "foundation/files/file_system.h"
#include "foundation/text/ansi.h"

namespace tsdb {
namespace {

constexpr std::size_t Slot(OpenMode mode) { return static_cast<std::size_t>(mode); }

bool IsOptional(DictTableId id) {
  return id == DictTableId::kQry || id == DictTableId::kScr || id == DictTableId::kDta ||
         id == DictTableId::kPtp || id == DictTableId::kPpm;
}

}  // namespace

DictionaryOpenFile::~DictionaryOpenFile() { CloseFiles(); }

void DictionaryOpenFile::SetSchema(const TableSchema& schema) {
  schema_ = &schema;
  layout_.reset();
  record_.clear();
}

void DictionaryOpenFile::Prepare() {
  record_.resize(schema_->RecordLength());
  if (!layout_) layout_.emplace(*schema_);
}

bool DictionaryOpenFile::Create(std::u16string_view path) {
  if (disabled_) return true;
  Prepare();
  const auto columns = layout_->columns();
  const auto tags = layout_->tags();
  return ReportXBaseResult(CallXBase(&XBaseEntryPoints::createTable, CKWideToAnsi(path).c_str(),
                                     static_cast<std::int32_t>(columns.size()), columns.data(), 0,
                                     static_cast<std::int32_t>(tags.size()), tags.data(),
                                     schema_->HasMemo() ? 1 : 0));
}

bool DictionaryOpenFile::Open(OpenMode mode) {
  const bool hasFiles = !disabled_ && !(absent_ && mode == OpenMode::kRead);
  if (hasFiles && !IsOpen(mode)) {
    const KStringW& path = mode == OpenMode::kRead ? readPath_ : writePath_;
    if (path.empty() || handles_.data != XDB_NO_HANDLE || !OpenFiles(path)) return false;
  }
  ++opens_[Slot(mode)];
  return true;
}

bool DictionaryOpenFile::Close(OpenMode mode) noexcept {
  if (!IsOpen(mode) || --opens_[Slot(mode)] != 0) return true;
  return ReportXBaseResult(CloseFiles());
}

bool DictionaryOpenFile::OpenFiles(std::u16string_view path) {
  // Whatever can throw comes before the first handle.
  Prepare();
  const std::string dataPath = CKWideToAnsi(path);
  const std::string memoPath = schema_->HasMemo() ? CKWideToAnsi(MakeMemoPath(path)) : "";
  std::vector<std::string> tagNames;
  for (const TagSchema& tag : schema_->tags) tagNames.push_back(CKWideToAnsi(tag.name));
  handles_.tags.assign(tagNames.size(), XDB_NO_HANDLE);
  currentTag_ = IndexTag::kPrimary;

  bool opened = ReportXBaseResult(CallXBase(&XBaseEntryPoints::openTable, dataPath.c_str(),
                                            memoPath.empty() ? nullptr : memoPath.c_str(), 0,
                                            tagNames[0].c_str(), &handles_.data, &handles_.memo,
                                            &handles_.index, &handles_.tags[0], 0, 0));
  for (std::size_t tag = 1; opened && tag < tagNames.size(); ++tag) {
    opened = ReportXBaseResult(CallXBase(&XBaseEntryPoints::openTag, tagNames[tag].c_str(),
                                         handles_.index, &handles_.tags[tag],
                                         static_cast<std::int32_t>(tag)));
  }
  if (!opened) CloseFiles();
  return opened;
}

XDBStatus DictionaryOpenFile::CloseFiles() noexcept {
  XDBStatus status = XDB_OK;
  // A library that has been unloaded took its handles with it.
  if (IsXBaseLibraryLoaded()) {
    for (const XDBHandle tag : handles_.tags) {
      if (tag != XDB_NO_HANDLE) CallXBase(&XBaseEntryPoints::closeTag, tag);
    }
    if (handles_.data != XDB_NO_HANDLE) {
      XDBHandle unused = XDB_NO_HANDLE;
      status = CallXBase(&XBaseEntryPoints::closeDataFile, &handles_.data, &handles_.index,
                         &handles_.memo, &unused, 0);
    }
  }
  handles_ = {};
  return status;
}

bool DictionaryOpenFile::ReserveWritePath(std::u16string_view base) {
  DeleteWorkingCopy();
  ScopedTempFile reservation;
  if (reservation.Create(base, u"") != kOk) return false;

  writePath_ = MakeTablePath(StripExtension(reservation.path()), *schema_);
  for (const MemberFile& file : ListMemberFiles(*schema_, writePath_)) {
    workingFiles_.emplace_back(file.path);
  }
  // Last, so that the name is not free again before the files are gone.
  workingFiles_.push_back(std::move(reservation));
  return true;
}

void DictionaryOpenFile::DeleteWorkingCopy() noexcept {
  while (IsOpen(OpenMode::kWrite)) Close(OpenMode::kWrite);
  for (ScopedTempFile& file : workingFiles_) file.Delete();
  workingFiles_.clear();
  writePath_.Clear();
}

bool OpenDictTable(DictionaryOpenFile& table, std::u16string_view base, OpenMode mode) {
  const TableSchema& schema = table.GetSchema();
  table.readPath_ = MakeTablePath(base, schema);
  table.absent_ = false;
  if (table.IsDisabled()) return schema.id != DictTableId::kTsy && table.Open(mode);

  if (mode == OpenMode::kWrite) {
    return table.ReserveWritePath(base) && table.Create(table.writePath_) && table.Open(mode);
  }
  table.absent_ = IsOptional(schema.id) && !CKFileExists(table.readPath_);
  return table.absent_ || table.Open(mode);
}

}  // namespace tsdb
