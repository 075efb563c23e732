// Equal payments at a fixed rate. Money received is positive and money paid out negative.
#pragma once

#include <optional>

namespace tsdb::finance {

// Five quantities of which any four fix the fifth. Each function below ignores the one it finds.
struct Annuity {
  double rate = 0;  // for one period
  double periods = 0;
  double payment = 0;
  double presentValue = 0;
  double futureValue = 0;
  double type = 0;  // 0: payments fall at the end of each period; 1: at its beginning
};

double FutureValue(const Annuity& annuity);
double PresentValue(const Annuity& annuity);
double Payment(const Annuity& annuity);
double Periods(const Annuity& annuity);
std::optional<double> Rate(const Annuity& annuity, double guess);

// A payment, or the sum of several, split into its two parts. Periods count from 1.
struct Instalment {
  double interest;
  double principal;
};
Instalment InstalmentOf(const Annuity& annuity, double period);

// For a loan that is paid off in full.
Instalment CumulativeInstalments(const Annuity& loan, double firstPeriod, double lastPeriod);

// The interest after `period` on a loan whose principal is repaid in equal parts.
double InterestOnEvenPrincipal(const Annuity& loan, double period);

double EffectiveRate(double nominalRate, double periodsPerYear);
double NominalRate(double effectiveRate, double periodsPerYear);

}  // namespace tsdb::finance
