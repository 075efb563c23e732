#pragma once

#include <string>
#include <vector>

namespace tsdb::host {

// What a command prints. All texts are UTF-8.
struct Listing {
  struct Column {
    std::string heading;
    bool isNumeric = false;
  };
  using Row = std::vector<std::string>;

  std::vector<Column> columns;
  std::vector<Row> rows;
};

// Both give one line for the headings and one for each row. A control character inside a value
// becomes a blank, so that data can neither break a line nor steer a terminal.
std::string FormatTabSeparated(const Listing& listing);
std::string FormatAligned(const Listing& listing);

}  // namespace tsdb::host
