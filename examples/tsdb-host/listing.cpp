#include "tsdb-host/listing.h"

#include <algorithm>

namespace tsdb::host {
namespace {

bool IsControl(unsigned char byte) { return byte < ' ' || byte == 0x7F; }

std::size_t CountCharacters(const std::string& text) {
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), startsCharacter));
}

// The headings, then the rows.
std::vector<Listing::Row> PrintableLines(const Listing& listing) {
  std::vector<Listing::Row> lines(1);
  for (const Listing::Column& column : listing.columns) lines[0].push_back(column.heading);
  lines.insert(lines.end(), listing.rows.begin(), listing.rows.end());
  for (Listing::Row& line : lines) {
    for (std::string& cell : line) std::replace_if(cell.begin(), cell.end(), IsControl, ' ');
  }
  return lines;
}

}  // namespace

std::string FormatTabSeparated(const Listing& listing) {
  std::string text;
  for (const Listing::Row& line : PrintableLines(listing)) {
    for (std::size_t i = 0; i < line.size(); ++i) text += (i > 0 ? "\t" : "") + line[i];
    text += '\n';
  }
  return text;
}

std::string FormatAligned(const Listing& listing) {
  const std::vector<Listing::Row> lines = PrintableLines(listing);
  std::vector<std::size_t> widths(listing.columns.size());
  for (const Listing::Row& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], CountCharacters(line[i]));
    }
  }

  std::string text;
  for (const Listing::Row& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const std::string padding(widths[i] - CountCharacters(line[i]), ' ');
      text += listing.columns[i].isNumeric ? padding + line[i] : line[i] + padding;
      text += "  ";
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text += '\n';
  }
  return text;
}

}  // namespace tsdb::host
