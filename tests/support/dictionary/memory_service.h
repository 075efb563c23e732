// A metadata service that serves what a test describes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/com/com_object.h"
#include "tsdb/peers/metadata_service.h"

namespace tsdb {

// What is not listed is the empty text, 0, or no collection. The property "table" is the text
// kPhysicalTable.
struct ServiceItem {
  std::map<metadata::Text, std::u16string> texts;
  std::map<metadata::Number, LONG> numbers;
  std::map<metadata::Members, std::vector<ServiceItem>> members;
  std::u16string securedName;
};

// Registered under the service's class id for as long as it lives.
class MemoryService {
 public:
  MemoryService();

  // An object that serves `item`, which outlives it.
  ComPtr<metadata::IObject> Serve(const ServiceItem& item);

  std::u16string version = u"1.1B";
  ServiceItem defaultView;
  std::vector<ServiceItem> views;

  int failingCall = 0;  // counted from 1
  int calls = 0;
  int liveObjects = 0;
  std::u16string opened;  // "library|definition|connection string|path"

 private:
  ScopedClassRegistration registration_;
};

}  // namespace tsdb
