// Where the data of one table lives: in a dictionary, in a file or on an SQL server.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "dictionary/physical/sql_server_info.h"
#include "foundation/text/kstring.h"

namespace tsdb {

// What a description of every kind says.
struct LocationNames {
  KStringW fileName;  // of an SQL table, its name on the server
  KStringW driverName;
  KStringW alias;
};

struct FileLocation {
  KStringW path;
  bool isNewPath = false;  // else `path` is the file's folder
};

struct SQLLocation {
  std::int32_t locationNumber = 0;
  LogonStrings logon;
  std::uint16_t tableOptions = 0;
  std::uint32_t ownerThread = 0;
  std::shared_ptr<const void> serverBlock;  // the query engine's
};

class LocationDescription {
 public:
  virtual ~LocationDescription() = default;

  virtual std::u16string_view KindText() const = 0;
  // No kind so far has a value to check.
  virtual bool CheckValue(std::int32_t /*value*/) const { return false; }

  const LocationNames& GetTexts() const { return names_; }
  void SetTexts(LocationNames names) { names_ = std::move(names); }

 private:
  LocationNames names_;
};

class DictLocationDescription final : public LocationDescription {
 public:
  std::u16string_view KindText() const override { return u"DICT"; }

  const KStringW& GetPath() const { return path_; }
  void SetPath(std::u16string_view path) { path_ = path; }

 private:
  KStringW path_;
};

class FileLocationDescription final : public LocationDescription {
 public:
  std::u16string_view KindText() const override { return u"FILE"; }

  const FileLocation& Get() const { return location_; }
  void Set(FileLocation location) { location_ = std::move(location); }

 private:
  FileLocation location_;
};

class SQLLocationDescription final : public LocationDescription {
 public:
  std::u16string_view KindText() const override { return u"SQL"; }

  const SQLLocation& Get() const { return location_; }
  void Set(SQLLocation location) { location_ = std::move(location); }

 private:
  SQLLocation location_;
};

}  // namespace tsdb
