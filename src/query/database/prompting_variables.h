// The variables for which a query asks the user: a list of sources, each a list of variables.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/kstring.h"

namespace tsdb {

// Owns its elements, which have a `Matches(key)`.
template <typename Element>
class PromptingList {
 public:
  Element& Add(std::unique_ptr<Element> element) {
    return *elements_.emplace_back(std::move(element));
  }
  std::size_t size() const { return elements_.size(); }

  // The first element that matches, or null; `index` is written only for one that does.
  Element* FindWithIndex(std::u16string_view key, std::size_t& index) const {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (!elements_[i]->Matches(key)) continue;
      index = i;
      return elements_[i].get();
    }
    return nullptr;
  }

  Element* Find(std::u16string_view key) const {
    std::size_t index = 0;
    return FindWithIndex(key, index);
  }

 private:
  std::vector<std::unique_ptr<Element>> elements_;
};

struct PromptingVariable {
  bool Matches(std::u16string_view key) const { return name == key; }

  KStringW name;
  KStringW value;
};

using DSPromptingVarInfoBase = PromptingList<PromptingVariable>;

struct DSPromptingVarInfo : DSPromptingVarInfoBase {
  bool Matches(std::u16string_view key) const { return source == key; }

  KStringW source;
};

using DBPromptingVarInfoListBase = PromptingList<DSPromptingVarInfo>;

struct DBPromptingVarInfoList : DBPromptingVarInfoListBase {};

}  // namespace tsdb
