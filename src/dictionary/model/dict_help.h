#pragma once

#include <string_view>

#include "foundation/text/kstring.h"

namespace tsdb {

// The help text of a dictionary object. An object that has none may show another's in its place,
// which one with an empty text does not.
class DictHelp {
 public:
  DictHelp() = default;
  explicit DictHelp(std::u16string_view text) { SetText(text); }

  bool HasText() const { return hasText_; }

  // Empty when there is none.
  const KStringW& GetText() const { return text_; }

  void SetText(std::u16string_view text) {
    text_ = text;
    hasText_ = true;
  }

 private:
  KStringW text_;
  bool hasText_ = false;
};

}  // namespace tsdb
