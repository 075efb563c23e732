// Reading an SQL table's logon and parameters from objects of the metadata service.
#include "dictionary/physical/physical_sql_table.h"
#include "dictionary/service/service_object.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

using metadata::Number;
using metadata::Text;

bool PhysicalSQLTable::ServerFromLogon(const ServiceObject& logon) {
  LogonTexts texts;
  if (!logon.Read(Text::kServerType, texts.serverType.emplace()) ||
      !logon.Read(Text::kServer, texts.server.emplace()) ||
      !logon.Read(Text::kDatabase, texts.database.emplace()) ||
      !logon.Read(Text::kUserId, texts.userId.emplace()) ||
      !logon.Read(Text::kPassword, texts.password.emplace())) {
    return false;
  }
  logon_ = SQLServerInfo(std::move(texts));
  return true;
}

bool PhysicalParam::LoadFromObject(const ServiceObject& parameter) {
  KStringW name;
  KStringW value;
  std::int32_t type = 0;
  std::int32_t precision = 0;
  std::int32_t scale = 0;
  std::size_t length = 0;
  if (!parameter.Read(Text::kName, name) || !parameter.ReadDecimal(Text::kValueType, type) ||
      !parameter.ReadCount(Number::kValueLength, length) ||
      !parameter.ReadDecimal(Text::kPrecision, precision) ||
      !parameter.ReadDecimal(Text::kScale, scale) || !parameter.Read(Text::kValue, value)) {
    return false;
  }

  std::vector<std::uint8_t> bytes = ByteWriter().WideText(value).Take();
  if (name.size() > kMaxNameLength || length > bytes.size()) return false;
  bytes.resize(length);
  value_ = std::move(bytes);
  name_ = std::move(name);
  valueType_ = static_cast<std::int16_t>(type);
  precision_ = precision;
  scale_ = static_cast<std::uint16_t>(scale);
  return true;
}

}  // namespace tsdb
