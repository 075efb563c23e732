// undocumented_builtins FILE
//
// Prints the names of built-ins that the first column of no table in a Markdown file has, as `Name`
// or as `Name(arguments)`, and fails if there are any.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "formula/runtime/builtins/builtin.h"
#include "platform/text/utf8.h"

namespace tsdb {
namespace {

std::string FirstColumns(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::string cells;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('|')) cells += line.substr(0, line.find('|', 1));
  }
  return cells;
}

// A constant's name without its prefix needs no mention of its own.
std::vector<std::u16string_view> NamesOf(const FLBuiltIn& row) {
  std::vector<std::u16string_view> names(row.names.begin(), row.names.end());
  names.push_back(row.basicName);
  if (!row.constant) names.push_back(row.tesseraName);
  std::erase(names, std::u16string_view());
  return names;
}

int PrintUndocumented(const std::string& cells) {
  int count = 0;
  for (int id = 0; id < kFunctionIdCount; ++id) {
    const FLBuiltIn* row = FLFindBuiltIn(static_cast<FLFunctionId>(id));
    if (!row) continue;
    for (const std::u16string_view wideName : NamesOf(*row)) {
      const std::string name = ToUtf8(wideName);
      const auto isBefore = [&](char end) { return cells.find('`' + name + end) != cells.npos; };
      if (isBefore('`') || isBefore('(')) continue;
      std::printf("%s has no line\n", name.c_str());
      ++count;
    }
  }
  return count;
}

}  // namespace
}  // namespace tsdb

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: undocumented_builtins FILE\n", stderr);
    return 2;
  }
  return tsdb::PrintUndocumented(tsdb::FirstColumns(argv[1])) == 0 ? 0 : 1;
}
