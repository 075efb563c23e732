#pragma once

#include "driver/session/logon_list.h"
#include "foundation/text/kstring.h"
#include "tsdb/properties.h"

namespace tsdb {

class PhysicalTable;

// Logs on to the database of one table. Every failure is thrown as a ComError.
class DatabaseLogon {
 public:
  // The logon joins `logons` once it is connected or waits for input. `table` is null for a
  // dictionary table that is not bound.
  DatabaseLogon(qe::IEngine& engine, LogonList& logons, const PhysicalTable* table);

  // The quick path: tries the host's properties as they are. A refusal is no failure.
  bool TryProperties(const DbPropertyCollection& given);

  // Names the database as the dictionary does, and appends the same properties to `shown`.
  void UseStoredProperties(const DbPropertyCollection& given, DbPropertyCollection& shown);

  // Shares the engine's connection to that database, or makes one.
  void Connect();

 private:
  ComPtr<qe::ILogon> FindConnectedMatch() const;
  void Keep(const ComPtr<qe::ILogon>& logon);

  qe::IEngine& engine_;
  LogonList& logons_;
  const PhysicalTable* table_;
  KStringW serverType_;
  ComPtr<qe::ILogon> logon_;
  ComPtr<qe::ICollection> properties_;
};

// Whatever the property's type, its value goes as text.
void CopyPropertyToEngine(const DbProperty& property, qe::IProperty& target);

}  // namespace tsdb
