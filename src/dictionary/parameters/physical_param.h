// One parameter of a stored procedure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/model/object_id.h"
#include "foundation/bytes/byte_span.h"
#include "foundation/objects/dependents.h"
#include "foundation/text/kstring.h"

namespace tsdb {

class ParamDescription;
class PhysicalSQLTable;
class ServiceObject;
class TLVDescriptor;
struct ParamRow;

class PhysicalParam : public CKObjectWithID {
 public:
  static constexpr std::size_t kMaxNameLength = 63;

  // kNewObjectId takes the dictionary's next. The parameter is not added to the table.
  PhysicalParam(PhysicalSQLTable& table, ObjectId id);
  PhysicalParam(const PhysicalParam&) = delete;
  PhysicalParam& operator=(const PhysicalParam&) = delete;

  PhysicalSQLTable& GetTable() const { return table_; }

  const KStringW& GetName() const { return name_; }
  KStringW GetNameCopy() const { return name_; }
  // Cuts the name to kMaxNameLength.
  void SetName(std::u16string_view name) { name_ = name.substr(0, kMaxNameLength); }

  // An ODBC type code.
  std::int16_t GetValueType() const { return valueType_; }
  void SetValueType(std::int16_t type) { valueType_ = type; }
  std::int32_t GetPrecision() const { return precision_; }
  void SetPrecision(std::int32_t precision) { precision_ = precision; }
  std::uint16_t GetScale() const { return scale_; }
  void SetScale(std::uint16_t scale) { scale_ = scale; }

  // The value has exactly this many bytes: a new length cuts it or fills it up with zeros.
  std::uint16_t GetValueLength() const { return static_cast<std::uint16_t>(value_.size()); }
  void SetValueLength(std::uint16_t length) { value_.resize(length); }
  ByteSpan GetValue() const { return value_; }
  // Both copy GetValueLength bytes, and fail when the span has fewer.
  [[nodiscard]] bool SetValue(ByteSpan bytes);
  [[nodiscard]] bool CopyValue(MutableByteSpan buffer) const;

  ParamDescription MakeValueRecord() const;
  // Takes the first value; fails when that has more than 65535 bytes.
  [[nodiscard]] bool LoadFromDescription(const ParamDescription& description);

  // Each fails for a name or value that its stored form has no room for; a load changes nothing
  // then.
  [[nodiscard]] bool LoadFromRecord(const ParamRow& row);
  [[nodiscard]] bool LoadFromObject(const ServiceObject& parameter);
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream) const;

 private:
  PhysicalSQLTable& table_;
  KStringW name_;
  std::int16_t valueType_ = 0;
  std::int32_t precision_ = 0;
  std::uint16_t scale_ = 0;
  std::vector<std::uint8_t> value_;
};

}  // namespace tsdb
