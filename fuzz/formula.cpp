// An input is 'T' or 'B' for the syntax, a formula and, after a form feed, the custom function F.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "formula/compiler/formula_compiler.h"
#include "formula/compiler/syntax/names.h"
#include "formula_cases/formula_case.h"
#include "foundation/text/compare.h"
#include "fuzz_target.h"
#include "platform/text/utf8.h"
#include "support/formula/outcome.h"
#include "support/platform/system_doubles.h"

namespace tsdb::fuzz {
namespace {

struct Result {
  std::string outcome;
  bool comparesStrings;
};

// Builds a new host for every run, so that nothing, such as the variable g, carries over from one
// run to the next. Between two calls with the same text, only the folding option differs.
Result Evaluate(FLSyntax syntax, std::u16string_view text, bool fold) {
  MemoryHost host;
  Require(host.Initialize() == kOk, "no formula engine");
  host.GetCompiler()->SetOptions({.foldConstants = fold});
  host.AddField(u"n", kDbNumber, {MemoryValue::Number(2.5)});
  host.AddField(u"c", kDbCurrency, {MemoryValue::Number(-40)});
  host.AddField(u"s", kDbString, {MemoryValue::Text(u"Zoë ")}).length = 20;
  host.AddField(u"d", kDbDate, {MemoryValue::Date(2004, 2, 29)});
  host.AddField(u"null", kDbNumber, {MemoryValue::Null()});
  host.AddFormula(u"@other", u"numberVar g; g := g + {n}");

  // In "F(1)\fFunction ..." the part before the form feed becomes @self and the part after it F.
  // Without a form feed the position is npos, and substr(0, npos) is the whole text.
  const std::size_t formFeed = text.find(u'\f');
  if (formFeed != text.npos) host.AddCustomFunction(u"F", text.substr(formFeed + 1), syntax);
  MemoryFormula& formula = host.AddFormula(u"@self", text.substr(0, formFeed), syntax);
  // Braces evaluate from left to right, so the flag is read after the outcome has been worked out.
  return {Outcome(formula), formula.GetDependencyFlag(FLDependency::kStringComparison)};
}

Bytes Input(FLSyntax syntax, const std::string& text) {
  const std::string input = (syntax == FLSyntax::kBasic ? 'B' : 'T') + text;
  return {input.begin(), input.end()};
}

}  // namespace

// Evaluates the formula with and without constant folding and requires the same outcome. Any text
// in which "option" is found is passed over, even where the word is only part of a string.
void Run(ByteSpan input) {
  if (input.empty()) return;
  // Both runs must see the same time, or a formula that asks for it could differ without any fault
  // in the folding.
  const FixedClock clock(2004, 3, 15, 9, 30);
  // Any first byte but 'B' means Tessera, so every input that is not empty has a syntax.
  const FLSyntax syntax = input[0] == 'B' ? FLSyntax::kBasic : FLSyntax::kTessera;
  const std::u16string text = FromUtf8(std::string(input.begin() + 1, input.end()));
  // With "Option Loop" a formula may ask for as much time as it likes.
  if (CKFindText(text, u"option", false, false)) return;

  const Result folded = Evaluate(syntax, text, true);
  const Result plain = Evaluate(syntax, text, false);
  // Outcomes are compared only if neither run ended in an error; an error on one side alone is
  // accepted.
  if (folded.outcome.starts_with("error:") || plain.outcome.starts_with("error:")) return;
  // Folding compares strings without regard to case, and a run with it.
  Require(folded.outcome == plain.outcome || folded.comparesStrings || plain.comparesStrings,
          "folded: " + folded.outcome + "\nnot folded: " + plain.outcome);
}

std::vector<Bytes> MakeSeeds() {
  std::vector<Bytes> seeds = {
      Input(FLSyntax::kTessera, "if IsNull({null}) then {s} & {n} * {c} & {d} + {@other}"),
      Input(FLSyntax::kTessera,
            "F({n}, 1 + 2)\fFunction (numberVar x, optional numberVar y := 1) x + y"),
      Input(FLSyntax::kBasic,
            "formula = F({s})\fFunction F (x As String)\nF = x & x\nEnd Function")};
  // CASE_FILES comes from the build. Each line that parses as a case adds its formula as a seed,
  // and other lines are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(CASE_FILES)) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (const auto each = FormulaCase::Parse(line))
        seeds.push_back(Input(each->syntax, each->formula));
    }
  }
  return seeds;
}

std::vector<std::string> MakeWords() {
  std::vector<std::string> words = {"{n}",      "{c}",        "{s}",  "{d}", "{null}",
                                    "{@other}", "{@self}",    "F(",   ":=",  "_to_",
                                    "10^300",   "2147483648", "65535"};
  for (const FLSyntax syntax : {FLSyntax::kTessera, FLSyntax::kBasic}) {
    std::string list = ToUtf8(FLKeywordList(syntax));
    // Blanks out whatever is not a letter, a digit or an underscore, so that the extraction below
    // splits the list whatever its separators are: "if,then" becomes "if then" and gives two
    // words. A keyword of both syntaxes is added twice.
    std::replace_if(
        list.begin(), list.end(), [](char c) { return !std::isalnum(c) && c != '_'; }, ' ');
    std::istringstream in(list);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace tsdb::fuzz
