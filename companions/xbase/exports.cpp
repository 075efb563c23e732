// The twelve entry points: handles, argument checks, and failures as statuses.

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "table.h"

namespace tsdb::xbase {
namespace {

// One handle stands for a table's data, index and memo file alike.
class OpenHandles {
 public:
  struct Tag {
    XDBHandle table;
    Cursor cursor;
  };

  XDBHandle AddTable(std::unique_ptr<Table> table) { return Add(tables_, std::move(table)); }
  XDBHandle AddTag(Tag tag) { return Add(tags_, tag); }

  Table& table(XDBHandle handle) { return *Find(tables_, handle); }
  Tag& tag(XDBHandle handle) { return Find(tags_, handle); }

  void CloseTag(XDBHandle handle) { Require(tags_.erase(handle), Failure::kBadHandle); }

  // The table is closed even when its index cannot be written.
  void CloseTable(XDBHandle handle) {
    const std::unique_ptr<Table> table = std::move(Find(tables_, handle));
    tables_.erase(handle);
    std::erase_if(tags_, [&](const auto& entry) { return entry.second.table == handle; });
    table->Flush();
  }

  std::optional<XDBHandle> AnyTable() const {
    return tables_.empty() ? std::nullopt : std::optional(tables_.begin()->first);
  }

 private:
  template <typename T>
  XDBHandle Add(std::map<XDBHandle, T>& open, T value) {
    do {
      last_ = last_ == INT32_MAX ? 1 : last_ + 1;
    } while (open.contains(last_));
    open.emplace(last_, std::move(value));
    return last_;
  }

  template <typename T>
  static T& Find(std::map<XDBHandle, T>& open, XDBHandle handle) {
    const auto found = open.find(handle);
    Require(found != open.end(), Failure::kBadHandle);
    return found->second;
  }

  std::map<XDBHandle, std::unique_ptr<Table>> tables_;
  std::map<XDBHandle, Tag> tags_;
  XDBHandle last_ = 0;
};

OpenHandles handles;

template <typename Body>
XDBStatus Guard(bool argumentsAreValid, Body body) noexcept {
  try {
    Require(argumentsAreValid, Failure::kBadArgument);
    body();
    return XDB_OK;
  } catch (Failure failure) {
    return static_cast<XDBStatus>(failure);
  } catch (...) {
    return static_cast<XDBStatus>(Failure::kOutOfMemory);
  }
}

std::optional<std::uint32_t> FindRow(Table& table, Cursor& cursor, int search, const void* key,
                                     const DictKeyLayout* layout, bool restart) {
  if (search == XDB_SEARCH_EQUAL || search == XDB_SEARCH_SEEK) {
    Require(key && layout, Failure::kBadArgument);
    return table.Search(cursor, static_cast<const char*>(key), *layout, search == XDB_SEARCH_EQUAL);
  }
  Require(search == XDB_SEARCH_NEXT || search == XDB_SEARCH_FIRST, Failure::kBadArgument);
  if (restart || search == XDB_SEARCH_FIRST) cursor.next = 0;
  return table.Next(cursor);
}

}  // namespace
}  // namespace tsdb::xbase

using namespace tsdb::xbase;

XDBStatus WINAPI XDBInitXbase(int32_t) { return XDB_OK; }

XDBStatus WINAPI XDBTermXbase(int32_t) {
  XDBStatus status = XDB_OK;
  while (const auto table = handles.AnyTable()) {
    status = std::min(status, Guard(true, [&] { handles.CloseTable(*table); }));
  }
  return status;
}

XDBStatus WINAPI XDBGetMsgFromResource(XDBStatus status, char* text) {
  const char* description = Describe(static_cast<Failure>(status));
  return Guard(description && text, [&] { std::strcpy(text, description); });
}

XDBStatus WINAPI XDBCreateTableNIndex(const char* path, int32_t columnCount,
                                      const DictColumnDef* columns, int32_t, int32_t tagCount,
                                      const DictIndexTagDef* tags, int32_t withMemo) {
  return Guard(path && columns && columnCount > 0 && tags && tagCount > 0, [&] {
    Table::Create(path, {columns, columns + columnCount}, {tags, tags + tagCount}, withMemo != 0);
  });
}

XDBStatus WINAPI XDBOpenForWriteAndRead(const char* dataPath, const char* memoPath, int32_t,
                                        const char* firstTagName, XDBHandle* data, XDBHandle* memo,
                                        XDBHandle* index, XDBHandle* firstTag, int32_t, int32_t) {
  return Guard(dataPath && firstTagName && data && memo && index && firstTag, [&] {
    auto table = std::make_unique<Table>(dataPath, memoPath);
    const Cursor cursor = table->OpenTag(firstTagName);
    *data = *index = handles.AddTable(std::move(table));
    if (memoPath) *memo = *data;
    *firstTag = handles.AddTag({*data, cursor});
  });
}

XDBStatus WINAPI XDBOpenTag(const char* name, XDBHandle index, XDBHandle* tag, int32_t) {
  return Guard(name && tag, [&] {
    *tag = handles.AddTag({index, handles.table(index).OpenTag(name)});
  });
}

XDBStatus WINAPI XDBCloseTag(XDBHandle tag) {
  return Guard(true, [&] { handles.CloseTag(tag); });
}

XDBStatus WINAPI XDBCloseDataFile(XDBHandle* data, XDBHandle* index, XDBHandle* memo, XDBHandle*,
                                  int32_t) {
  return Guard(data && index && memo, [&] {
    const XDBHandle table = *data;
    *data = *index = *memo = XDB_NO_HANDLE;
    handles.CloseTable(table);
  });
}

XDBStatus WINAPI XDBReadOrSearchRecordByKey(const XDBHandle* data, const XDBHandle* tag,
                                            const void* key, int32_t, int32_t search,
                                            const DictKeyLayout* keyLayout, int32_t* found,
                                            void* record, const DictFieldBinding* bindings, int32_t,
                                            int32_t* rowNumber, int16_t* delivered,
                                            int32_t restart) {
  return Guard(data && tag && found && record && bindings && rowNumber && delivered, [&] {
    *found = *delivered = 0;
    OpenHandles::Tag& open = handles.tag(*tag);
    Require(open.table == *data, Failure::kBadHandle);
    Table& table = handles.table(*data);
    const auto row = FindRow(table, open.cursor, search, key, keyLayout, restart != 0);
    if (!row) return;
    table.ReadRow(*row, static_cast<char*>(record), bindings);
    *rowNumber = static_cast<int32_t>(*row);
    *found = *delivered = 1;
  });
}

XDBStatus WINAPI XDBFetchPersistentMemoField(XDBHandle memo, uint32_t block, const char** text,
                                             int32_t) {
  return Guard(text, [&] { *text = handles.table(memo).ReadMemo(block); });
}

XDBStatus WINAPI XDBPutFieldData(XDBHandle data, XDBHandle, const void* value, int32_t type,
                                 int32_t column, int32_t, int32_t) {
  return Guard(value && column >= 0,
               [&] { handles.table(data).Stage(static_cast<size_t>(column), type, value); });
}

XDBStatus WINAPI XDBInsertRecordAndTagsForTZR(XDBHandle data, int32_t, int32_t* rowNumber, int32_t,
                                              const XDBHandle*, int32_t) {
  return Guard(rowNumber,
               [&] { *rowNumber = static_cast<int32_t>(handles.table(data).InsertStaged()); });
}
