#include "query_engine/objects/property.h"

namespace tsdb::qe {
namespace {

class Property final : public DispatchObject<IProperty> {
 public:
  Property(std::u16string_view name, DbValueType type, Variant value)
      : name_(name), value_(std::move(value)), type_(type) {}

  HRESULT WINAPI GetName(BSTR* name) override { return Get(name_, name); }
  HRESULT WINAPI SetName(const char16_t* name) override { return Set(name_, name); }
  HRESULT WINAPI GetDisplayName(BSTR* name) override { return Get(displayName_, name); }
  HRESULT WINAPI SetDisplayName(const char16_t* name) override { return Set(displayName_, name); }
  HRESULT WINAPI GetDescription(BSTR* text) override { return Get(description_, text); }
  HRESULT WINAPI SetDescription(const char16_t* text) override { return Set(description_, text); }
  HRESULT WINAPI GetValue(VARIANT* value) override { return Get(value_, value); }
  HRESULT WINAPI SetValue(const VARIANT& value) override { return Set(value_, value); }
  HRESULT WINAPI GetType(DbValueType* type) override { return Get(type_, type); }
  HRESULT WINAPI SetType(DbValueType type) override { return Set(type_, type); }
  HRESULT WINAPI GetFlags(ULONG* flags) override { return Get(flags_, flags); }
  HRESULT WINAPI SetFlags(ULONG flags) override { return Set(flags_, flags); }
  HRESULT WINAPI SubProperties(ICollection** out) override { return Get(subProperties_, out); }

 private:
  std::u16string name_;
  std::u16string displayName_;
  std::u16string description_;
  Variant value_;
  DbValueType type_;
  ULONG flags_ = 0;
  ComPtr<Collection> subProperties_ = MakeProperties();
};

std::u16string PropertyName(IUnknown& item) {
  return Read(*Require<IProperty>(&item), &IProperty::GetName);
}

}  // namespace

ComPtr<IProperty> MakeProperty(std::u16string_view name, DbValueType type, Variant value) {
  return MakeComObject<Property>(name, type, std::move(value));
}

ComPtr<Collection> MakeProperties(ComPtr<Collection> fallback) {
  return MakeComObject<Collection>(PropertyName, std::move(fallback));
}

}  // namespace tsdb::qe
