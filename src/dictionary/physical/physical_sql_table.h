// A table or stored procedure on an SQL server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/parameters/physical_param.h"
#include "dictionary/physical/legacy_lookups.h"
#include "dictionary/physical/physical_table.h"
#include "dictionary/physical/sql_server_info.h"

namespace tsdb {

class ParamDescriptionList;

// How definitions from before the dictionaries identified a server.
struct LegacyServer {
  std::int32_t serverId = kNoTableNumber;
  std::int32_t locationKind = 0;
  std::uint16_t fileType = 0;
};

// It always has a logon: until one is loaded or set, that of the thread that made the table, with
// every text absent.
class PhysicalSQLTable : public PhysicalTable {
 public:
  PhysicalSQLTable(PhysicalDictionary& owner, ObjectId id) : PhysicalTable(owner, id) {}
  // `path` is kept whole.
  PhysicalSQLTable(PhysicalDictionary& owner, std::u16string_view path,
                   std::u16string_view driverDllName, LegacyServer legacy, ObjectId id);

  PhysicalTableKind GetKind() const override { return PhysicalTableKind::kSql; }
  PhysicalSQLTable* AsSqlTable() override { return this; }
  const PhysicalSQLTable* AsSqlTable() const override { return this; }
  std::unique_ptr<PhysicalTable> Clone(ObjectId id) const override;
  // After the alias, also the part of the location behind its last dot; answers whether both were
  // stripped.
  bool StripBrackets() override;
  KStringW GetDriverTableName() const override { return GetAlias(); }
  KStringW GetServerName() const override;
  // "server.alias"
  KStringW GetFullPath() const override;

  const SQLServerInfo& GetServerInfo() const { return logon_; }
  void SetServerInfo(const SQLServerInfo& logon) { logon_ = logon; }
  KStringW GetServerTypeCopy() const;
  // Server, database, user id and password.
  LogonStrings GetLogonTexts() const;
  // Takes over the flags, and those of the same four texts that are not empty.
  void SetLogon(const LogonStrings& texts, LogonFlags flags);
  // Takes the logon from a row of psv, which must be open.
  [[nodiscard]] bool ServerFromRecord(ObjectId serverId);
  [[nodiscard]] bool ServerFromLogon(const ServiceObject& logon);
  // The same driver library, and logons that match.
  bool IsSameServer(const PhysicalSQLTable& other, LogonMatch level = LogonMatch::kServer) const;

  std::int32_t GetServerId() const { return legacy_.serverId; }
  std::int32_t GetLocationKind() const { return legacy_.locationKind; }
  std::uint16_t GetLegacyFileType() const { return legacy_.fileType; }
  // Takes over what is on record for a table number; false when nothing is.
  [[nodiscard]] bool UpdateFromLogonRecord(std::int32_t tableNumber);

  // The declared count: a row gives it without the parameters themselves.
  std::size_t GetParamCount() const { return declaredParamCount_; }
  const MemberList<PhysicalParam>& GetParamList() const { return params_.members(); }
  // Null past the end.
  PhysicalParam* GetParam(std::size_t position) const { return params_.At(position); }
  std::optional<std::size_t> IndexOfParam(const PhysicalParam& param) const {
    return params_.IndexOf(param);
  }
  PhysicalParam& AddParam(std::unique_ptr<PhysicalParam> param);
  ParamDescriptionList GetParamValues() const;
  // Adds a parameter for each description; kOutOfMemory at one whose value is too long to keep.
  Status LoadParams(const ParamDescriptionList& descriptions);

  // A server's table has no file to open.
  Status Open(std::int32_t /*mode*/ = 0) override { return kOk; }
  Status OpenAlternate(std::int32_t /*mode*/, std::int32_t /*option*/) override { return kOk; }
  Status Close() override { return kOk; }

 private:
  bool LoadKindColumns(const PhysicalTableRow& row) override;
  bool LoadKindRecords(TLVDescriptor& stream) override;
  bool SaveKindRecords(TLVDescriptor& stream) const override;
  void AdaptToDriver(PhysicalField& field) const override;

  SQLServerInfo logon_;
  LegacyServer legacy_;
  IndexedList<PhysicalParam> params_;
  std::size_t declaredParamCount_ = 0;
};

}  // namespace tsdb
