/*
 * Turns the lines of a Markdown document into formula cases. Outside a fence a line is cut at its
 * backquotes, and a sign between two code spans makes a case of them. Inside a fence the lines
 * gather in block_ until the closing fence hands the case over. Both ways convert the result with
 * Expectation.
 */
#include "formula_cases/markdown_examples.h"

#include <string>
#include <utility>

namespace tsdb {
namespace {

constexpr std::string_view kGives = " → ";
constexpr std::string_view kGivesAbout = " ≈ ";
constexpr std::string_view kError = "error ";
constexpr std::size_t kNowhere = std::string_view::npos;

// A result in the notation of case files.
std::string Expectation(std::string_view result) {
  const std::string text(result);
  if (result.starts_with('"')) return "string:" + text.substr(1, text.size() - 2);
  if (result.starts_with('$')) return "currency:" + text.substr(1);
  if (result.starts_with(kError)) return "error:" + text.substr(kError.size());
  if (result == "true" || result == "false") return "boolean:" + text;

  // The search starts at the second character, so the minus of -2.5 does not make a date of it.
  const bool hasDate = result.find('-', 1) != kNowhere;
  const bool hasTime = result.find(':') != kNowhere;
  if (hasDate) return (hasTime ? "datetime:" : "date:") + text;
  return (hasTime ? "time:" : "number:") + text;
}

// Half a unit of the last digit.
std::string Tolerance(std::string_view number) {
  const std::size_t point = number.find('.');
  // For 0.667 the size is 5 and the point is at 1, which gives ~5e-4; a whole number gets ~5e-1.
  return "~5e-" + std::to_string(point == kNowhere ? 1 : number.size() - point);
}

std::vector<FormulaCase> InlineExamples(std::string_view line) {
  // Text and code take turns, so code has the odd places.
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = line.find('`')) != kNowhere; line.remove_prefix(end + 1)) {
    pieces.push_back(line.substr(0, end));
  }
  pieces.push_back(line);

  std::vector<FormulaCase> examples;
  // A sign needs code before it, so the first place it can have is 2.
  for (std::size_t i = 2; i < pieces.size(); i += 2) {
    const std::string_view sign = pieces[i];
    if (sign != kGives && sign != kGivesAbout) continue;
    const std::string_view result = i + 1 < pieces.size() ? pieces[i + 1] : "";
    examples.push_back({FLSyntax::kTessera, std::string(pieces[i - 1]),
                        Expectation(result) + (sign == kGivesAbout ? Tolerance(result) : "")});
  }
  return examples;
}

}  // namespace

std::vector<FormulaCase> MarkdownExamples::Read(std::string_view line) {
  if (!block_) {
    if (line == "```tessera") block_ = FormulaCase{FLSyntax::kTessera, "", ""};
    if (line == "```basic") block_ = FormulaCase{FLSyntax::kBasic, "", ""};
    return InlineExamples(line);
  }
  // The exchange also ends the block, so the next line is read as text again.
  if (line == "```") return {*std::exchange(block_, std::nullopt)};

  (block_->formula += line) += '\n';
  const std::size_t sign = line.find(kGives);
  // Each line replaces the expectation, so the last one before the closing fence decides.
  block_->expected = sign == kNowhere ? "a result" : Expectation(line.substr(sign + kGives.size()));
  return {};
}

}  // namespace tsdb
