// An object of the metadata service, as the loaders read it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/kstring.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/metadata_service.h"

namespace tsdb {

// Each read answers false when its call fails or there is no object, so reads chain with &&.
class ServiceObject {
 public:
  ServiceObject() = default;
  explicit ServiceObject(ComPtr<metadata::IObject> object) : object_(std::move(object)) {}

  [[nodiscard]] bool Read(metadata::Text which, KStringW& text) const;
  [[nodiscard]] bool ReadDecimal(metadata::Text which, std::int32_t& number) const;
  [[nodiscard]] bool Read(metadata::Number which, std::int32_t& number) const;
  // Refuses a count that a dictionary cannot hold.
  [[nodiscard]] bool ReadCount(metadata::Number which, std::size_t& count) const;
  // Refuses a property that is no text.
  [[nodiscard]] bool ReadProperty(std::u16string_view name, KStringW& text) const;
  [[nodiscard]] bool ReadViewName(KStringW& name) const;
  [[nodiscard]] bool ReadSecuredName(KStringW& name) const;

  [[nodiscard]] bool Read(metadata::Members which, std::vector<ServiceObject>& members) const;
  [[nodiscard]] static bool ReadItems(metadata::ICollection& collection,
                                      std::vector<ServiceObject>& items);

 private:
  template <typename Get, typename... Arguments>
  bool ReadText(KStringW& text, Get get, Arguments... arguments) const;

  ComPtr<metadata::IObject> object_;
};

}  // namespace tsdb
