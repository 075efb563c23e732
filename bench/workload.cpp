/*
 * Converts and compares the values that passes deliver, and turns failed steps into exceptions.
 */
#include "workload.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/utf8.h"

namespace tsdb::bench {

void Results::Add(std::u16string_view text) {
  if (keep_) values_.emplace_back(ToUtf8(text));
}

bool Results::Matches(const Results& other) const {
  const auto same = [](const auto& left, const auto& right) {
    const double* a = std::get_if<double>(&left);
    const double* b = std::get_if<double>(&right);
    // The tolerance scales with the right side: beside 1000 a difference of 1e-9 passes, beside 0
    // only 0 does. A number never equals a text.
    return a && b ? std::fabs(*a - *b) <= 1e-12 * std::fabs(*b) : left == right;
  };
  return !values_.empty() && std::equal(values_.begin(), values_.end(), other.values_.begin(),
                                        other.values_.end(), same);
}

void Require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(std::string(what) + " failed");
}

}  // namespace tsdb::bench
