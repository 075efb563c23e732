#include "dictionary/physical/physical_sql_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/parameters/param_description.h"
#include "dictionary/physical/brackets.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_stream.h"
#include "dictionary/storage/dictionary_tables.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/text/ansi.h"

namespace tsdb {
namespace {

// The texts of the stream's logon record, each with a terminator. The password is never stored.
constexpr LogonText LogonTexts::*kStoredTexts[] = {&LogonTexts::serverType, &LogonTexts::server,
                                                   &LogonTexts::database, &LogonTexts::userId};

constexpr std::uint8_t kFirstLetterWithParams = 'B';

std::optional<LogonTexts> ParseLogonRecord(ByteSpan record) {
  LogonTexts texts;
  if (record.empty()) return texts;
  for (const auto text : kStoredTexts) {
    const auto terminator = std::find(record.begin(), record.end(), 0);
    if (terminator == record.end()) return std::nullopt;
    texts.*text = CKAnsiToNewWide(record);
    record = ByteSpan(terminator + 1, record.end());
  }
  return texts;
}

bool HaveSameAccount(const LogonTexts& a, const LogonTexts& b) {
  return a.server == b.server && a.database == b.database && a.userId == b.userId;
}

}  // namespace

PhysicalSQLTable::PhysicalSQLTable(PhysicalDictionary& owner, std::u16string_view path,
                                   std::u16string_view driverDllName, LegacyServer legacy,
                                   ObjectId id)
    : PhysicalTable(owner, LocationInfo(path, LocationInfo::PathUse::kKeepWhole), driverDllName,
                    id),
      logon_(QEGetTableSQLLogon(legacy.serverId).value_or(SQLServerInfo())),
      legacy_(legacy) {}

std::unique_ptr<PhysicalTable> PhysicalSQLTable::Clone(ObjectId id) const {
  auto clone = std::make_unique<PhysicalSQLTable>(
      GetPhysicalDictionary(), GetLocation().GetFullPath(), GetDriverDllName(), legacy_, id);
  clone->SetServerInfo(logon_);
  return clone;
}

bool PhysicalSQLTable::StripBrackets() {
  if (!PhysicalTable::StripBrackets()) return false;

  const std::u16string_view path = GetLocation().GetFileName();
  const std::size_t dot = path.rfind(u'.');
  const bool hasOwner = dot != std::u16string_view::npos;
  const auto name = InsideBrackets(hasOwner ? path.substr(dot + 1) : path);
  if (!name) return false;
  const KStringW owner = path.substr(0, hasOwner ? dot : 0);
  SetLocation(owner + u'.' + *name, GetLocation().GetAbsoluteLocation());
  return true;
}

void PhysicalSQLTable::AdaptToDriver(PhysicalField& field) const {
  if (HasBracketedNames()) field.StripBrackets();
}

KStringW PhysicalSQLTable::GetServerName() const { return logon_.GetLogonStrings().server; }

KStringW PhysicalSQLTable::GetFullPath() const { return GetServerName() + u'.' + GetAlias(); }

KStringW PhysicalSQLTable::GetServerTypeCopy() const { return logon_.GetLogonStrings().serverType; }

LogonStrings PhysicalSQLTable::GetLogonTexts() const {
  LogonStrings texts = logon_.GetServerDatabaseUser();
  texts.password = logon_.GetTexts().password.value_or(KStringW());
  return texts;
}

void PhysicalSQLTable::SetLogon(const LogonStrings& texts, LogonFlags flags) {
  logon_.SetLogon(texts.server, texts.database, texts.userId, texts.password);
  logon_.SetFlags(flags);
}

bool PhysicalSQLTable::ServerFromRecord(ObjectId serverId) {
  const std::optional<ServerRow> row =
      GetPhysicalDictionary().GetDictionary().GetTables().psv.Find(serverId);
  if (!row) return false;
  const KStringW userId = row->userId.Left(row->userId.view().find(u'\n'));
  logon_ = SQLServerInfo({.server = row->server, .database = row->database, .userId = userId});
  return true;
}

bool PhysicalSQLTable::IsSameServer(const PhysicalSQLTable& other, LogonMatch level) const {
  return DriverIs(other.GetDriverDllName()) && logon_.Matches(other.logon_, level);
}

bool PhysicalSQLTable::UpdateFromLogonRecord(std::int32_t tableNumber) {
  if (tableNumber == kNoTableNumber) return false;
  const std::optional<SQLServerInfo> record = QEGetTableSQLLogon(tableNumber);
  if (!record) return false;

  LogonTexts texts = record->GetTexts();
  texts.password.reset();
  bool changed = !HaveSameAccount(texts, logon_.GetTexts());
  logon_.Update(texts);
  logon_.SetFlags(record->GetFlags());

  const std::int32_t kind = QEGetTableLocationKind(tableNumber).value_or(legacy_.locationKind);
  if (kind != legacy_.locationKind) {
    legacy_.locationKind = kind;
    if (const auto driver = QEGetTableLocationText(legacy_.serverId)) SetDriverDllName(*driver);
    changed = true;
  }
  if (changed) GetPhysicalDictionary().SetModified();
  return true;
}

PhysicalParam& PhysicalSQLTable::AddParam(std::unique_ptr<PhysicalParam> param) {
  PhysicalParam& added = params_.Insert(std::move(param));
  ++declaredParamCount_;
  return added;
}

ParamDescriptionList PhysicalSQLTable::GetParamValues() const {
  ParamDescriptionList descriptions;
  for (const auto& param : GetParamList()) descriptions.Append(param->MakeValueRecord());
  return descriptions;
}

Status PhysicalSQLTable::LoadParams(const ParamDescriptionList& descriptions) {
  for (const ParamDescription& description : descriptions) {
    auto param = std::make_unique<PhysicalParam>(*this, IdForNewMember());
    if (!param->LoadFromDescription(description)) return CKError::kOutOfMemory;
    AddParam(std::move(param));
  }
  return kOk;
}

bool PhysicalSQLTable::LoadKindColumns(const PhysicalTableRow& row) {
  if (GetPhysicalDictionary().GetDictionary().GetVersion().letter >= kFirstLetterWithParams) {
    declaredParamCount_ = row.paramCount;
  }
  return ServerFromRecord(row.serverId);
}

bool PhysicalSQLTable::LoadKindRecords(TLVDescriptor& stream) {
  std::vector<std::uint8_t> record;
  if (!ReadRecord(stream, StreamTag::kLogon, record)) return false;
  std::optional<LogonTexts> texts = ParseLogonRecord(record);
  if (!texts) return false;
  logon_ = SQLServerInfo(std::move(*texts));
  return true;
}

bool PhysicalSQLTable::SaveKindRecords(TLVDescriptor& stream) const {
  ByteWriter out;
  for (const auto member : kStoredTexts) {
    const KStringW text = (logon_.GetTexts().*member).value_or(KStringW());
    for (const char byte : CKWideToAnsi(text)) out.U8(static_cast<std::uint8_t>(byte));
    out.U8(0);
  }
  return WriteRecord(stream, StreamTag::kLogon, out.bytes());
}

}  // namespace tsdb
