#include "support/host/logon_input.h"

#include <span>

#include "tsdb-host/value_text.h"

namespace tsdb::host {
namespace {

std::string ScalarText(const DbPropertyValue& value) {
  if (!value.data) return {};
  switch (value.valueType) {
    case kDbString: return ValueText(static_cast<const char16_t*>(value.data));
    case kDbBoolean: return *static_cast<const DbFlag*>(value.data) ? "true" : "false";
    case kDbUInt32: return std::to_string(*static_cast<const std::uint32_t*>(value.data));
    default: return "?";
  }
}

}  // namespace

LogonInput& LogonInput::Text(std::u16string_view name, std::u16string_view text) {
  return Add(name, arena_.String(text));
}

LogonInput& LogonInput::Flag(std::u16string_view name, bool flag) {
  return Add(name, arena_.Scalar<DbFlag>(kDbBoolean, flag));
}

LogonInput& LogonInput::Data(const Bytes& logonData) {
  logonData_ = arena_.Keep(logonData);
  return *this;
}

LogonInput& LogonInput::OnTab() {
  for (const char16_t* group : {u"PropInfo_TabProperties", u""}) {
    DbPropertyCollection* inner = MakeCollection();
    properties_.clear();
    Add(group, arena_.Make(DbPropertyValue{.valueType = kDbUnset}));
    properties_.back()->subProperties = inner;
  }
  return *this;
}

const DbLogonInfo* LogonInput::get() {
  DbLogonInfo* logon = arena_.Make(DbLogonInfo{.properties = MakeCollection()});
  if (logonData_) {
    logon->logonData = logonData_->data();
    logon->logonDataLength = static_cast<std::uint32_t>(logonData_->size());
  }
  return logon;
}

LogonInput& LogonInput::Add(std::u16string_view name, DbPropertyValue* value) {
  properties_.push_back(arena_.Make(
      DbProperty{.name = arena_.Text(name), .valueType = value->valueType, .value = value}));
  return *this;
}

DbPropertyCollection* LogonInput::MakeCollection() {
  return arena_.Make(DbPropertyCollection{.count = static_cast<std::uint32_t>(properties_.size()),
                                          .items = arena_.Keep(properties_)->data()});
}

std::vector<std::string> DescribeProperties(const DbPropertyCollection& properties) {
  std::vector<std::string> lines;
  for (const DbProperty* property : std::span(properties.items, properties.count)) {
    std::string line = ValueText(property->name) + '=' + ScalarText(*property->value);
    if (property->subProperties) {
      const char* separator = "{";
      for (const std::string& inner : DescribeProperties(*property->subProperties)) {
        line += std::exchange(separator, ", ") + inner;
      }
      line += '}';
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace tsdb::host
