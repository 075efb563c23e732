// The fields, variables and alerts that a formula refers to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tsdb {

// Pointers in the order of their first mention. The set owns none of them.
template <class Element>
class FLReferenceSet {
 public:
  // Answers whether the element was added.
  bool AddIfAbsent(Element* element) {
    if (Contains(element)) return false;
    elements_.push_back(element);
    return true;
  }

  bool Contains(const Element* element) const {
    return std::find(begin(), end(), element) != end();
  }
  void clear() { elements_.clear(); }

  bool empty() const { return elements_.empty(); }
  std::size_t size() const { return elements_.size(); }
  Element* operator[](std::size_t index) const { return elements_[index]; }
  auto begin() const { return elements_.begin(); }
  auto end() const { return elements_.end(); }

 private:
  std::vector<Element*> elements_;
};

class FLFieldDefinitionInterface;
class FLFormulaVariableInterface;
class FLReportAlertInterface;

using FLFieldDefinitionInterfaceSet = FLReferenceSet<FLFieldDefinitionInterface>;
using FLFormulaVariableInterfaceSet = FLReferenceSet<FLFormulaVariableInterface>;
using FLReportAlertInterfaceSet = FLReferenceSet<FLReportAlertInterface>;

}  // namespace tsdb
