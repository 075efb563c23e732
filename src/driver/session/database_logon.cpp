/*
 * Brings one table's database to a connected engine logon. The constructor makes an empty logon
 * and gives it the table's server type. TryProperties fills it from the host's properties and,
 * when that fails, empties it again, so that UseStoredProperties can fill it from the dictionary
 * before Connect shares a matching connection or logs on. These steps work on the one
 * `properties_` collection of `logon_`, so what one step leaves there goes to the engine with the
 * next.
 */
#include "driver/session/database_logon.h"

#include <algorithm>

#include "dictionary/physical/physical_table.h"
#include "driver/properties/engine_properties.h"
#include "driver/session/stored_logon.h"
#include "driver/values/variants.h"

namespace tsdb {
namespace {

// A file of this type is never logged on to with the host's properties alone.
constexpr std::u16string_view kStoredLogonOnlyType = u"tsdb_q2bbde.dll";

}  // namespace

DatabaseLogon::DatabaseLogon(qe::IEngine& engine, LogonList& logons, const PhysicalTable* table)
    : engine_(engine), logons_(logons), table_(table) {
  ThrowIfFailed(engine_.CreateLogon(logon_.Receive()));
  ThrowIfFailed(logon_->GetProperties(properties_.Receive()));
  // Without a table `serverType_` stays empty, and Connect is the only step that may follow, since
  // the other two dereference `table_`.
  if (!table_) return;
  serverType_ = ServerTypeOf(*table_);
  ThrowIfFailed(logon_->SetServerType(serverType_.c_str()));
}

bool DatabaseLogon::TryProperties(const DbPropertyCollection& given) {
  if (PropertiesToComCollection(given, properties_.get(), engine_) == kDbOk) {
    if (const ComPtr<qe::ILogon> existing = FindConnectedMatch()) {
      Keep(existing);
      return true;
    }
    // An SQL table may always try. A file may unless its type is the one above; the exact
    // comparison works because ServerTypeOf answers in lower case.
    const bool mayLogOn = table_->IsSqlKind() || serverType_ != kStoredLogonOnlyType;
    if (mayLogOn && SUCCEEDED(logon_->Logon(0))) {
      Keep(logon_);
      return true;
    }
  }
  // UseStoredProperties adds to this same collection, so nothing of the refused attempt may
  // remain. The server type is set anew after the clearing.
  ThrowIfFailed(properties_->Clear());
  ThrowIfFailed(logon_->SetServerType(serverType_.c_str()));
  return false;
}

void DatabaseLogon::UseStoredProperties(const DbPropertyCollection& given,
                                        DbPropertyCollection& shown) {
  const PropertiesPtr stored = StoredLogonProperties(*table_, given);
  // Appended before the removal below, so that `shown` still lists a file's server type.
  AppendAll(shown, *stored);

  // The engine has a file's server type already.
  if (table_->IsFileKind()) Remove(*stored, qe::kServerType);
  for (const DbProperty* property : Entries(*stored)) {
    ComPtr<qe::IProperty> created;
    ThrowIfFailed(engine_.CreateProperty(created.Receive()));
    CopyPropertyToEngine(*property, *created);
    ThrowIfFailed(properties_->Add(created.get()));
  }
}

void DatabaseLogon::Connect() {
  if (FindConnectedMatch()) return;
  // Listed first, so that the host's dialog finds the logon that waits for input.
  Keep(logon_);
  if (!IsLogonConnected(*logon_)) ThrowIfFailed(logon_->Logon(0));
}

// A failed search counts as no match, and so does a match that still needs a logon.
ComPtr<qe::ILogon> DatabaseLogon::FindConnectedMatch() const {
  ComPtr<qe::ILogon> match;
  if (FAILED(engine_.MatchLogon(logon_.get(), 0, match.Receive()))) return nullptr;
  return IsLogonConnected(*match) ? match : nullptr;
}

void DatabaseLogon::Keep(const ComPtr<qe::ILogon>& logon) {
  if (std::find(logons_.begin(), logons_.end(), logon) == logons_.end()) logons_.push_back(logon);
}

void CopyPropertyToEngine(const DbProperty& property, qe::IProperty& target) {
  const void* text = property.value ? property.value->data : nullptr;
  ThrowIfFailed(target.SetName(property.name));
  ThrowIfFailed(target.SetDisplayName(property.displayName));
  ThrowIfFailed(target.SetDescription(property.description));
  ThrowIfFailed(target.SetType(property.valueType));
  ThrowIfFailed(target.SetValue(TextToVariant(static_cast<const char16_t*>(text))));
  ThrowIfFailed(target.SetFlags(property.flags));
}

}  // namespace tsdb
