// Colours, as the numbers that formatting formulas give for them.

#include "formula/runtime/builtins/builtin.h"
#include "formula/runtime/call.h"

namespace tsdb {
namespace {

using namespace builtin;

constexpr int kBrightest = 255;

// Red takes the lowest byte, green the next and blue the third: Rgb(0, 128, 0) is 128 << 8, or
// 32768, and white is 16777215. Each part must lie within 0 to 255, or it would spill into its
// neighbour.
constexpr int Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

bool Color(FLCall& call) {
  const auto red = call.WholeNumber(1, 0, kBrightest);
  const auto green = call.WholeNumber(2, 0, kBrightest);
  const auto blue = call.WholeNumber(3, 0, kBrightest);
  // This tests whether each number was accepted, not whether it is zero, so Color(0, 0, 0) is
  // valid and gives black.
  if (!red || !green || !blue) return call.RaiseError(FormulaError::kBadColorComponent);
  return call.ReturnNumber(Rgb(*red, *green, *blue));
}

// tsNoColor is 4294967295, above the 16777215 that Rgb can reach, so it cannot be confused with a
// real colour. Its literal is unsigned and therefore stays positive as a double.
constexpr FLBuiltIn kRows[] = {
    Function(kColor, u"Color", Type::kNumber, {kNumber, kNumber, kNumber}, Color).Alias(u"RGB"),
    Constant(kBlack, u"tsBlack", Rgb(0, 0, 0)),
    Constant(kMaroon, u"tsMaroon", Rgb(128, 0, 0)),
    Constant(kGreen, u"tsGreen", Rgb(0, 128, 0)),
    Constant(kOlive, u"tsOlive", Rgb(128, 128, 0)),
    Constant(kNavy, u"tsNavy", Rgb(0, 0, 128)),
    Constant(kPurple, u"tsPurple", Rgb(128, 0, 128)),
    Constant(kTeal, u"tsTeal", Rgb(0, 128, 128)),
    Constant(kGray, u"tsGray", Rgb(128, 128, 128)),
    Constant(kSilver, u"tsSilver", Rgb(192, 192, 192)),
    Constant(kRed, u"tsRed", Rgb(255, 0, 0)),
    Constant(kLime, u"tsLime", Rgb(0, 255, 0)),
    Constant(kYellow, u"tsYellow", Rgb(255, 255, 0)),
    Constant(kBlue, u"tsBlue", Rgb(0, 0, 255)),
    Constant(kFuchsia, u"tsFuchsia", Rgb(255, 0, 255)),
    Constant(kAqua, u"tsAqua", Rgb(0, 255, 255)),
    Constant(kWhite, u"tsWhite", Rgb(255, 255, 255)),
    Constant(kNoColor, u"tsNoColor", 0xFFFFFFFF),
};

}  // namespace

std::span<const FLBuiltIn> FLColorBuiltIns() { return kRows; }

}  // namespace tsdb
