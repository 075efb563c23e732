// One parameter of a stored procedure with its current values, complete in itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/parameters/stored_value.h"

namespace tsdb {

struct DriverParamInfoRecord;
struct DriverParamRecord;
struct ShortParamRecord;

// Stands for null wherever a value travels as text.
inline constexpr std::u16string_view kNullParamText = u"TSXNull";

// One value, or a range from the first to the second.
struct PhysDbParamValue {
  ParamBytes first;
  ParamBytes second;
  bool isRange = false;
  bool rangeOption = false;  // for the database library to interpret
};

using ParamValueList = std::vector<PhysDbParamValue>;

// Eight settings of the prompt, which the driver only carries.
using ParamOptions = std::array<std::uint16_t, 8>;
inline constexpr ParamOptions kDefaultParamOptions = {0, 1, 0, 0, 0, 1, 0, 0};

class ParamDescription {
 public:
  explicit ParamDescription(ParamType type, std::u16string_view name = {},
                            DbValueType fieldType = kDbUnset, bool nullable = false,
                            bool isNull = false, const ParamOptions& options = kDefaultParamOptions,
                            std::int32_t tag = 0)
      : type_(type),
        name_(name),
        fieldType_(fieldType),
        nullable_(nullable),
        isNull_(isNull),
        options_(options),
        tag_(tag) {}

  // None for a record whose size tag is too small.
  static std::optional<ParamDescription> FromDriverRecord(const DriverParamRecord& record);
  static std::optional<ParamDescription> FromDriverParamInfo(const DriverParamInfoRecord& record);
  static ParamDescription FromShortRecord(const ShortParamRecord& record);

  const ParamType& GetType() const { return type_; }
  DbValueType GetFieldType() const { return fieldType_; }
  const KStringW& GetName() const { return name_; }
  void SetName(std::u16string_view name) { name_ = name; }
  const ParamOptions& GetOptions() const { return options_; }
  bool HasDefaultFlags() const { return options_ == kDefaultParamOptions; }
  std::int32_t GetTag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  bool IsNullable() const { return nullable_; }
  bool IsNull() const { return nullable_ && isNull_; }
  // `force` first makes the parameter nullable; one that is not stays as it is.
  void SetNull(bool force);

  const ParamValueList& GetValues() const { return values_; }
  void ClearValues() { values_.clear(); }
  void AddValue(PhysDbParamValue value) { values_.push_back(std::move(value)); }

  // The null text makes a nullable parameter null. Any other text is converted to the type, as by
  // ParseText; one that does not convert leaves no value and answers false.
  [[nodiscard]] bool SetValueFromText(std::u16string_view text);
  // Converts the text to the type, or only checks it unless `keep`. A refusal changes nothing.
  [[nodiscard]] bool ParseText(std::u16string_view text, bool keep = true);
  // `values` are formula values. It stops at the first that does not convert.
  [[nodiscard]] bool SetValuesFromHost(DbValueType valueType, const ParamValueList& values);

  // The name and the tag do not count.
  bool IsEqual(const ParamDescription& other) const;

 private:
  void SetOnlyValue(ParamBytes stored);
  void SetValueOrNull(const ParamBytes& stored);

  ParamType type_;
  KStringW name_;
  DbValueType fieldType_;
  bool nullable_;
  bool isNull_;
  ParamOptions options_;
  std::int32_t tag_;
  ParamValueList values_;
};

// The first value, the null text or the type's placeholder. None for the binary types.
std::optional<KStringW> FormatParamValue(const ParamDescription& description);

class ParamDescriptionList {
 public:
  // None when one of the records is refused.
  static std::optional<ParamDescriptionList> From(std::span<const DriverParamRecord> records);
  static std::optional<ParamDescriptionList> From(std::span<const DriverParamInfoRecord> records);
  static ParamDescriptionList From(std::span<const ShortParamRecord> records);

  std::size_t Count() const { return descriptions_.size(); }
  // Null past the end.
  ParamDescription* At(std::size_t position) {
    return position < Count() ? &descriptions_[position] : nullptr;
  }
  auto begin() const { return descriptions_.begin(); }
  auto end() const { return descriptions_.end(); }

  void Append(ParamDescription description) { descriptions_.push_back(std::move(description)); }
  void Clear() { descriptions_.clear(); }
  void SetTag(std::int32_t tag);
  void SetAllNull(bool force);

  bool IsEqual(const ParamDescriptionList& other) const;

 private:
  std::vector<ParamDescription> descriptions_;
};

}  // namespace tsdb
