// formula_cases [--no-fold] FILE...
//
// Runs files of formula cases, of which formula_case.h has the form. Empty lines and those that
// start with # are skipped. Of a file named *.md it runs the examples; see markdown_examples.h.
// --no-fold compiles without the simplifier.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "formula_cases/formula_case.h"
#include "formula_cases/markdown_examples.h"

namespace tsdb {
namespace {

struct Tally {
  // `fault` is empty for a case that passed.
  void Count(const char* path, int line, const std::string& fault) {
    if (!fault.empty()) std::printf("%s:%d: %s\n", path, line, fault.c_str());
    ++(fault.empty() ? passed : failed);
  }

  int passed = 0;
  int failed = 0;
};

// What is wrong with the case; empty when it passes.
std::string Check(const std::optional<FormulaCase>& formulaCase, FLCompileOptions options) {
  if (!formulaCase) return "expected a syntax, a formula and an expectation, separated by tabs";

  const std::string actual = formulaCase->Run(options);
  if (formulaCase->IsMetBy(actual)) return {};
  return "expected " + formulaCase->expected + ", actual " + actual;
}

void RunFile(const char* path, FLCompileOptions options, Tally& tally) {
  const bool isMarkdown = std::string_view(path).ends_with(".md");
  MarkdownExamples examples;
  std::ifstream file(path, std::ios::binary);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (isMarkdown) {
      for (const FormulaCase& example : examples.Read(line)) {
        tally.Count(path, number, Check(example, options));
      }
    } else if (!line.empty() && !line.starts_with('#')) {
      tally.Count(path, number, Check(FormulaCase::Parse(line), options));
    }
  }
  if (!file.eof()) {
    std::printf("%s: cannot be read\n", path);
    ++tally.failed;
  }
}

}  // namespace
}  // namespace tsdb

int main(int argc, char** argv) {
  tsdb::FLCompileOptions options;
  std::vector<const char*> paths;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--no-fold") {
      options.foldConstants = false;
    } else {
      paths.push_back(argv[i]);
    }
  }
  if (paths.empty()) {
    std::fputs("usage: formula_cases [--no-fold] FILE...\n", stderr);
    return 2;
  }

  tsdb::Tally tally;
  for (const char* path : paths) tsdb::RunFile(path, options, tally);
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 && tally.passed > 0 ? 0 : 1;
}
