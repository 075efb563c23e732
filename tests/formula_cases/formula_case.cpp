#include "formula_cases/formula_case.h"

#include <charconv>
#include <cmath>

#include "support/formula/outcome.h"

namespace tsdb {
namespace {

constexpr double kRelativeTolerance = 1e-9;

// Takes the text up to the first separator, or all of it, off `text`.
std::string_view TakeUpTo(char separator, std::string_view& text) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(head.size() < text.size() ? head.size() + 1 : head.size());
  return head;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view pair = text.substr(i, 2);
    plain += pair == "\\n" ? '\n' : text[i];
    if (pair == "\\n" || pair == "\\\\") ++i;
  }
  return plain;
}

// NaN, which nothing is close to, unless the whole text is a number.
double NumberOf(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : std::nan("");
}

}  // namespace

std::optional<FormulaCase> FormulaCase::Parse(std::string_view line) {
  const std::string_view syntax = TakeUpTo('\t', line);
  const std::string_view formula = TakeUpTo('\t', line);
  if ((syntax != "tessera" && syntax != "basic") || line.empty()) return std::nullopt;
  return FormulaCase{syntax == "basic" ? FLSyntax::kBasic : FLSyntax::kTessera, Unescape(formula),
                     std::string(line)};
}

std::string FormulaCase::Run(FLCompileOptions options) const {
  MemoryHost host;
  if (const Status status = host.Initialize(); status != kOk) {
    return "no formula engine, status " + std::to_string(status);
  }
  host.GetCompiler()->SetOptions(options);
  return Outcome(host, formula, syntax);
}

bool FormulaCase::IsMetBy(std::string_view actual) const {
  std::string_view wanted = expected;
  const std::string_view type = TakeUpTo(':', wanted);
  if (type != "number" && type != "currency") return actual == expected;
  if (TakeUpTo(':', actual) != type) return false;

  const double value = NumberOf(TakeUpTo('~', wanted));
  const double tolerance = wanted.empty() ? std::abs(value) * kRelativeTolerance : NumberOf(wanted);
  return std::abs(NumberOf(actual) - value) <= tolerance;
}

}  // namespace tsdb
