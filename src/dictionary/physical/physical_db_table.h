// A table of a PC database, read through a file driver.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "dictionary/physical/physical_table.h"

namespace tsdb {

// The user under whom a folder's tables are opened.
struct PhysicalSessionInfo {
  KStringW userId;
  KStringW password;       // no dictionary file stores one
  std::uint32_t flag = 0;  // only for the driver library to interpret
};

// How a file's data are reached.
struct FileAccess {
  std::int32_t kindCode = 0;
  KStringW driverDllName;
  std::optional<PhysicalSessionInfo> session;
};

class PhysicalDBTable : public PhysicalTable {
 public:
  PhysicalDBTable(PhysicalDictionary& owner, ObjectId id) : PhysicalTable(owner, id) {}
  PhysicalDBTable(PhysicalDictionary& owner, LocationInfo location, const FileAccess& access,
                  ObjectId id);

  PhysicalTableKind GetKind() const override { return PhysicalTableKind::kFile; }
  std::unique_ptr<PhysicalTable> Clone(ObjectId id) const override;
  bool IsJetOrDao() const override;
  bool MakeRelative(std::u16string_view baseFolder) override;
  const PhysicalSessionInfo* GetSessionInfo() const override {
    return session_ ? &*session_ : nullptr;
  }
  void SetSessionInfo(const PhysicalSessionInfo& session) override { session_ = session; }

  std::int32_t GetKindCode() const { return kindCode_; }

  // Kept in memory only.
  const KStringW& GetPassword() const { return password_; }
  void SetPassword(std::u16string_view password) { password_ = password; }

  bool IsOpen() const override { return open_; }
  // Each tries the place that the relative location names, if a file is there, then the full path.
  Status Open(std::int32_t mode = 0) override;
  Status OpenAlternate(std::int32_t mode, std::int32_t option) override;
  // These fail with kFailure unless the table is open.
  Status Close() override;
  Status StartReading(const DriverTableDescriptor&, const DriverIndexDescriptor&) override {
    return RequireOpen();
  }
  Status StopReading() override { return RequireOpen(); }
  Status PrepareRows(bool hasRecord) override;

 protected:
  // Where a database library would be attached.
  virtual Status OpenFileHook(std::u16string_view /*path*/, std::int32_t /*mode*/, bool& opened) {
    opened = false;
    return kOk;
  }
  virtual Status OpenAlternateHook(std::u16string_view /*path*/, std::int32_t /*mode*/,
                                   std::int32_t /*option*/) {
    return kOk;
  }

  void AdaptToDriver(PhysicalField& field) const override;

  FileAccess GetAccess() const { return {kindCode_, GetDriverDllName(), session_}; }
  void SetSessionUser(std::u16string_view userId) { session_ = PhysicalSessionInfo{userId}; }

  // The second location of the kinds below, which is stored as a full path and a relative location.
  static LocationInfo MakeDataLocation(std::u16string_view path, std::u16string_view relative);
  static bool LoadDataLocation(TLVDescriptor& stream, LocationInfo& location);
  static bool SaveDataLocation(TLVDescriptor& stream, const LocationInfo& location);

 private:
  Status RequireOpen() const { return open_ ? kOk : CKError::kFailure; }
  std::optional<KStringW> FindRelativeFile() const;

  bool open_ = false;
  std::int32_t kindCode_ = 0;
  std::optional<PhysicalSessionInfo> session_;
  KStringW password_;
};

}  // namespace tsdb
