// The arguments of a financial function, numbered from 1. A check that fails has raised the error,
// naming the function and the argument, so checks chain with && in the order in which they apply.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "formula/runtime/call.h"
#include "formula/runtime/finance/day_count.h"

namespace tsdb {

// As messages spell it.
std::u16string_view FinancialFunctionName(FLFunctionId id);

class FinanceArguments {
 public:
  explicit FinanceArguments(FLCall& call) : call_(call) {}

  // An argument that was left off reads as 0.
  double operator[](int n) const { return call_.NumberOr(n, 0); }
  double Floor(int n) const { return std::floor((*this)[n]); }
  CKDay Date(int n) const { return call_.Date(n); }

  bool Valid(int n, bool holds) const;
  bool Positive(int n) const { return Valid(n, (*this)[n] > 0); }
  bool NotNegative(int n) const { return Valid(n, (*this)[n] >= 0); }
  bool IsDate(int n) const { return Valid(n, Date(n) != kInvalidDay); }
  bool Before(int a, int b) const;
  bool NotAbove(int a, int b, bool holds) const;

  // For an error whose text names the function only.
  bool Require(bool holds, Status error) const;

  // Each value may be read once its check has passed.
  bool IsFrequency(int n) const {
    return Valid(n, Floor(n) == 1 || Floor(n) == 2 || Floor(n) == 4);
  }
  int Frequency(int n) const { return static_cast<int>(Floor(n)); }
  bool IsBasis(int n) const;
  finance::DayCountBasis Basis(int n) const {
    return static_cast<finance::DayCountBasis>(static_cast<int>(Floor(n)));
  }

  // Ends the call with what a solver found, or with the error.
  bool ReturnRoot(std::optional<double> root, Status error) const {
    return root ? call_.ReturnNumber(*root) : call_.RaiseError(error);
  }

 private:
  std::u16string_view name() const { return FinancialFunctionName(call_.id()); }

  FLCall& call_;
};

// Where the search for a rate starts unless the formula says otherwise.
inline constexpr double kDefaultRateGuess = 0.1;

}  // namespace tsdb
