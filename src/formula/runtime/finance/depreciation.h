// By how much an asset's value falls in a period of its life. Periods count from 1.
#pragma once

#include <optional>

namespace tsdb::finance {

struct Asset {
  double cost;
  double salvage;
  double life;  // in periods

  double Depreciable() const { return cost - salvage; }
};

double StraightLine(const Asset& asset);
double SumOfYearsDigits(const Asset& asset, double period);

// Takes factor / life of the book value in each period.
double DecliningBalance(const Asset& asset, double period, double factor);

// Takes the share, to three decimals, that ends at the salvage value. `period` is whole.
double FixedDecliningBalance(const Asset& asset, double period, double monthsInFirstYear);

// The declining balance between two moments, counted in periods from 0. It changes to a straight
// line once that gives more, if it may. None when that takes a walk over more than a million
// periods.
std::optional<double> VariableDecliningBalance(const Asset& asset, double start, double end,
                                               double factor, bool maySwitch);

// French accounting: period 0 is the part of a year from the purchase to the first closing.
struct AmortisedAsset {
  double cost;
  double salvage;
  double rate;
  double firstYearFraction;
};

double LinearAmortisation(const AmortisedAsset& asset, double period);
double DegressiveAmortisation(const AmortisedAsset& asset, double period);

}  // namespace tsdb::finance
