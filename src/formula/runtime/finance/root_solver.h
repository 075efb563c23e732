// Finds where a function of one variable is zero: rates of return and yields have no closed form.
#pragma once

#include <optional>

namespace tsdb {

class FLFunctionRootSolver {
 public:
  static constexpr double kTolerance = 1e-7;

  virtual double Evaluate(double x) const = 0;

  // Widens a bracket around the guess until the sign changes within it, then closes in. It can miss
  // a root that exists; reports rely on getting the same answer, or the same failure, every time.
  std::optional<double> Solve(double guess, double tolerance = kTolerance) const;

  // Ridders' method. The function has opposite signs at `a` and `b`.
  std::optional<double> SolveInBracket(double a, double b, double tolerance) const;

 protected:
  ~FLFunctionRootSolver() = default;
};

class SingleParameterFunctionClass {
 public:
  virtual double operator()(double x) const = 0;

 protected:
  ~SingleParameterFunctionClass() = default;
};

// Finds where a function, which it borrows, reaches a target.
class FLSingleParameterFunctionRootSolver final : public FLFunctionRootSolver {
 public:
  FLSingleParameterFunctionRootSolver(double target, const SingleParameterFunctionClass& function)
      : target_(target), function_(function) {}

  double Evaluate(double x) const override { return target_ - function_(x); }

 private:
  double target_;
  const SingleParameterFunctionClass& function_;
};

}  // namespace tsdb
