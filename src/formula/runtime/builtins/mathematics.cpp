// Arithmetic, rounding, the elementary functions and random numbers.

#include <cmath>

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/builtins/call_site.h"
#include "formula/runtime/call.h"
#include "formula/runtime/scaled_numbers.h"

namespace tsdb {
namespace {

using namespace builtin;

// Evaluates the mathematical built-ins: each reads its arguments from the call by position,
// counted from 1, computes in double and hands the result or an error back through the same call.
// Functions that keep the kind of their first argument, such as Abs and Round, return a currency
// for a currency. Where a function has no value for its argument, the error is raised before the
// library function is called. The table at the end ties each name to its parameter types and its
// evaluator.
constexpr int kLeastDecimals = -20;
constexpr int kMostDecimals = 10;

// The second parameter depends on the first: a currency may be divided by a number or a currency,
// but a number only by a number. The result has the type of the first.
bool CheckRemainder(FLCallSite& call) {
  const bool isCurrency = call.TypeOf(1) == Type::kCurrency;
  return call.Matches({kAmount, isCurrency ? kAmount : kNumber}) && call.Returns(call.TypeOf(1));
}

bool Remainder(FLCall& call) {
  // Both operands carry the same scale, so the remainder carries it too: at a scale of 100, 700
  // and 300 leave 100, which is 1.
  const auto rest = ArithmeticOp(FLArithmetic::kRemainder, call.Scaled(1), call.Scaled(2));
  if (!rest) return call.RaiseError(FormulaError::kDivisionByZero);
  return call.ReturnFiniteScaled(*rest, call.AmountKind(1));
}

bool Abs(FLCall& call) {
  return call.ReturnFiniteScaled(std::fabs(call.Scaled(1)), call.AmountKind(1));
}

// Rounds down, so -2.5 gives -3. It needs the unscaled number, since the floor of a scaled one
// would keep the fraction.
bool Int(FLCall& call) { return call.ReturnNumber(std::floor(call.Number(1)), call.AmountKind(1)); }

bool Sgn(FLCall& call) {
  const double x = call.Scaled(1);
  if (x > 0) return call.ReturnNumber(1);
  return call.ReturnNumber(x < 0 ? -1 : 0);
}

bool Sin(FLCall& call) { return call.ReturnNumber(std::sin(call.Number(1))); }
bool Cos(FLCall& call) { return call.ReturnNumber(std::cos(call.Number(1))); }
bool Tan(FLCall& call) { return call.ReturnNumber(std::tan(call.Number(1))); }
bool Atn(FLCall& call) { return call.ReturnNumber(std::atan(call.Number(1))); }
bool Exp(FLCall& call) { return call.ReturnNumber(std::exp(call.Number(1))); }

bool Sqr(FLCall& call) {
  const double x = call.Number(1);
  if (x < 0) return call.RaiseError(FormulaError::kSqrOfNegative);
  return call.ReturnNumber(std::sqrt(x));
}

bool Log(FLCall& call) {
  const double x = call.Number(1);
  if (x <= 0) return call.RaiseError(FormulaError::kLogOfNonPositive);
  return call.ReturnNumber(std::log(x));
}

template <double (*kShorten)(double scaled, int decimals)>
bool ToDecimals(FLCall& call) {
  // Without a second argument the count is 0. No value comes back for a count outside -20 to 10,
  // which becomes kBadDecimals.
  const auto decimals = call.WholeNumberOr(2, 0, kLeastDecimals, kMostDecimals);
  if (!decimals) return call.RaiseError(FormulaError::kBadDecimals);
  return call.ReturnFiniteScaled(kShorten(call.Scaled(1), *decimals), call.AmountKind(1));
}

// A negative argument is a seed, and zero asks for the latest number again.
bool Rnd(FLCall& call) {
  // A missing argument reads as 1 and so draws the next number, as any positive one does.
  const double x = call.NumberOr(1, 1);
  if (x < 0) return call.ReturnNumber(call.random().Seed(x));
  return call.ReturnNumber(x == 0 ? call.random().CurrentValue() : call.random().Next());
}

constexpr FLParameter kDecimals = Optional(WholeIfLiteral(kNumber));

// Rnd is NotFolded because two calls with the same literal argument must be able to give different
// numbers.
constexpr FLBuiltIn kRows[] = {
    Irregular(kRemainder, u"Remainder", CheckRemainder, Remainder),
    Function(kAbs, u"Abs", kTypeOfFirst, {kAmount}, Abs),
    Function(kInt, u"Int", kTypeOfFirst, {kAmount}, Int),
    Function(kSgn, u"Sgn", Type::kNumber, {kAmount}, Sgn),
    Function(kSin, u"Sin", Type::kNumber, {kNumber}, Sin),
    Function(kCos, u"Cos", Type::kNumber, {kNumber}, Cos),
    Function(kTan, u"Tan", Type::kNumber, {kNumber}, Tan),
    Function(kAtn, u"Atn", Type::kNumber, {kNumber}, Atn),
    Function(kSqr, u"Sqr", Type::kNumber, {kNumber}, Sqr),
    Function(kExp, u"Exp", Type::kNumber, {kNumber}, Exp),
    Function(kLog, u"Log", Type::kNumber, {kNumber}, Log),
    Function(kRound, u"Round", kTypeOfFirst, {kAmount, kDecimals}, ToDecimals<RoundScaled>),
    Function(kTruncate, u"Truncate", kTypeOfFirst, {kAmount, kDecimals}, ToDecimals<TruncateScaled>)
        .Alias(u"Fix"),
    Function(kRnd, u"Rnd", Type::kNumber, {Optional(kNumber)}, Rnd)
        .Uses(FLDependency::kPerRecordValues)
        .NotFolded(),
    Constant(kPi, u"tsPi", 3.14159265358979).OnlyWithPrefix(),
};

}  // namespace

std::span<const FLBuiltIn> FLMathematicsBuiltIns() { return kRows; }

}  // namespace tsdb
