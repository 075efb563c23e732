// Numbers in English words.
#pragma once

#include <optional>
#include <string>

namespace tsdb::ufl {

// Rounds to `decimals` places, from 0 to 10; `style` is one of the UFL_WORDS_ values. None for
// other arguments, and from 1e36 on, where the names run out.
std::optional<std::string> NumberToWords(double number, int decimals, int style);

}  // namespace tsdb::ufl
