// A dictionary's stream form, written out by hand, for the tests of the model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dictionary/model/open_dictionaries.h"
#include "foundation/bytes/byte_writer.h"

namespace tsdb {

using Bytes = std::vector<std::uint8_t>;

// The elements of a stream, which a test can damage one by one.
struct Elements {
  struct Element {
    std::uint16_t tag;
    Bytes value;
  };

  Elements& Record(std::uint16_t tag, const ByteWriter& value);
  Elements& Text(std::uint16_t tag, std::string_view text);

  // The position of the n-th element with that tag, counting from 0.
  std::vector<Element>::iterator Find(std::uint16_t tag, int n = 0);
  Bytes ToBytes() const;

  std::vector<Element> list;
};

// Version 1.1B, last object id 900.
//
//   formula            "@Net", shown as Net
//   physical tables    10 Orders, a file: 11 ID, 12 Customer
//                      20 Customers, on an SQL server: 21 ID, 22 Name, index 29 on ID
//                      30 Remote, in another dictionary: 31 Key
//                      40 Folder, a folder: 41 File
//   view 1, default    a table of the same name for each, ids 110 to 140, fields 111 to 141;
//                      link 190 from Orders.Customer to index 29
//   view 2, "Sales"    210 Orders: 211 Number (Orders.ID), 212 Net; 220 Clients: 221 Name;
//                      link 290 like 190
//   view 3, "Files"    340 Files: 341 File, 342 Net
Elements SampleStream();

DictionaryRef LoadStream(const Bytes& bytes, std::u16string_view path = u"D:\\Reports\\Sample.dc5",
                         DictionaryReuse reuse = DictionaryReuse::kNever);
std::optional<Bytes> SaveStream(KestrelDictionary& dictionary);

}  // namespace tsdb
