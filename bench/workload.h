// What is measured, and how its results are checked.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tsdb::bench {

// Takes each value that a workload reads or computes. It keeps them only for the check, and costs
// every workload the same while they are timed.
class Results {
 public:
  explicit Results(bool keep) : keep_(keep) {}

  void Add(double number) {
    if (keep_) values_.emplace_back(number);
  }
  void Add(std::string_view text) {
    if (keep_) values_.emplace_back(std::string(text));
  }
  void Add(std::u16string_view text);

  // The same values in the same order, and at least one; numbers to twelve digits.
  bool Matches(const Results& other) const;

 private:
  bool keep_;
  std::vector<std::variant<double, std::string>> values_;
};

struct Workload {
  std::string name;
  std::size_t items;                   // records, or whatever else one pass does many of
  std::function<void(Results&)> pass;  // throws when anything fails
  std::string agreesWith;              // the workload whose results it must give, if any
};

using Workloads = std::vector<Workload>;

// Throws std::runtime_error unless `succeeded`.
void Require(bool succeeded, const char* what);

}  // namespace tsdb::bench
