// Series of unequal amounts: one a period, or each on a day of its own.
#pragma once

#include <optional>
#include <span>

#include "foundation/dates/calendar.h"

namespace tsdb::finance {

using Amounts = std::span<const double>;
using Days = std::span<const CKDay>;  // as many as there are amounts

// Without an amount of each sign there is no rate of return.
bool HasBothSigns(Amounts amounts);

// The first amount falls at the end of the first period.
double NetPresentValue(double rate, Amounts amounts);
std::optional<double> InternalRateOfReturn(Amounts amounts, double guess);
double ModifiedInternalRateOfReturn(Amounts amounts, double financeRate, double reinvestmentRate);

// Discounted to the first day, in years of 365 days.
double NetPresentValue(double rate, Amounts amounts, Days days);
std::optional<double> InternalRateOfReturn(Amounts amounts, Days days, double guess);

double Compounded(double principal, std::span<const double> rates);

}  // namespace tsdb::finance
