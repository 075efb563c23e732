/*
 * Calls functions of an external test library from formulas and checks what crosses the boundary
 * in each direction: values, type codes, range flags, return codes, and the sizes of arrays and
 * strings. Most tests compare outcomes of formula text. Two go below that level: one runs
 * hand-written byte code, and one builds the list of constant arguments straight from syntax
 * nodes.
 */
#include <string>

#include "formula/core/byte_code.h"
#include "formula/core/parse_list.h"
#include "formula/runtime/runtime_fixture.h"
#include "formula/runtime/user_functions/argument_lists.h"
#include "foundation/errors/current_error.h"
#include "platform/text/utf8.h"
#include "support/formula/scoped_test_functions.h"

namespace tsdb {
namespace {

class UserFunctions : public RuntimeTest {
 protected:
  // Compiles without running, so the length is the one deduced from the call alone.
  std::int32_t SizeOf(std::u16string_view text) {
    MemoryFormula& formula = host_.AddFormula(u"sized", text);
    EXPECT_EQ(formula.Compile(), kOk);
    return formula.length;
  }

  // As a member it is built before each test body and destroyed after it, so the functions last
  // for the whole test.
  ScopedTestFunctions library_;
};

TEST_F(UserFunctions, EveryTypeCrossesBothWays) {
  const struct {
    std::string type, low, high;
  } kTypes[] = {{"Number", "-1.5", "7"},
                {"Currency", "$1.25", "$7"},
                {"Date", "{Jan1}", "{Feb28}"},
                {"Time", "{1am}", "{11pm}"},
                {"DateTime", "#2004-01-01 13:00#", "#2004-02-28 01:00#"},
                {"String", "'cafe'", "'th\xC3\xA9'"}};
  for (const auto& t : kTypes) {
    const std::string echo = "Echo" + t.type;
    // The underscore marks the end that is left out: "to_" excludes the high value, so low is in
    // the range and high is not, though Maximum still gives high.
    const std::string range = echo + "Range(" + t.low + " to_ " + t.high + ")";
    // The first range has no lower bound, and the second has one that it excludes; the two checks
    // on [1] and [2] rely on that order.
    const std::string ranges =
        echo + "RangeArray([upTo " + t.low + ", " + t.low + " _to " + t.high + "])";
    // Evaluating the literal itself gives the expected text in the right format for each type.
    const std::string high = Outcome(host_, t.high);
    Expect({{echo + "(" + t.high + ")", high},
            {echo + "Array([" + t.low + ", " + t.high + "])[2]", high},
            {"Maximum(" + range + ")", high},
            {"Maximum(" + ranges + ")", high}});
    ExpectTrue({t.low + " in " + range, "not (" + t.high + " in " + range + ")",
                "not HasLowerBound(" + ranges + "[1])",
                "not IncludesLowerBound(" + ranges + "[2])"});
  }
  // Booleans are tested apart, without ranges. The arrays cover both no elements and 1000.
  ExpectTrue({"EchoBoolean(True)", "EchoBooleanArray([False, True])[2]", "EchoString('') = ''",
              "local stringVar array a; UBound(EchoStringArray(a)) = 0",
              "local stringVar array a; redim a[1000]; UBound(EchoStringArray(a)) = 1000"});
}

TEST_F(UserFunctions, TheLibraryGetsWhatItsContractSays) {
  // An arbitrary number in place of a pointer: it has to come through unchanged.
  host_.hostContext = reinterpret_cast<void*>(std::uintptr_t{77});
  // Numbers reach the library multiplied by 100, so 1.5 arrives as 150. The Chinese character
  // comes back as "?", while the accented letter in the test above survives.
  Expect({{"NumberSent(1.5)", "number:150"},
          {"Difference(7, 2)", "number:5"},
          {"AmountTypeSent(1)", "number:2"},
          {"AmountRangeTypeSent($1 to $2)", "number:9"},
          {"AmountArrayTypeSent([1])", "number:16"},
          {"AmountRangeArrayTypeSent([1 to 2])", "number:30"},
          {"RangeFlagsSent(1 to 2)", "number:0"},
          {"RangeFlagsSent(1 to_ 2)", "number:1"},
          {"HostContextSent", "number:77"},
          {"EchoString('\xE4\xB8\xAD')", "string:?"},
          {"Numbered255 > 255", "boolean:true"}});
}

TEST_F(UserFunctions, EachReturnCodeGivesItsError) {
  Expect({{"FailWith(1)", "error:14594"},
          {"FailWith(2)", "error:29319"},
          {"FailWith(3)", "error:29314"},
          {"FailWith(4)", "error:29321"},
          {"FailWith(5)", "error:29320"},
          {"FailWith(6)", "error:29331"},
          {"FailWith(-1)", "error:29329"}});
  // Reads the message of the latest error, so the -1 case must stay last in the list.
  EXPECT_EQ(ToUtf8(CKGetCurrentError()->argument()), "the probe was told to fail");
}

TEST_F(UserFunctions, AFunctionThatIsGoneOrHasTooManyParametersIsNotCalled) {
  std::string arguments = "1";
  // One argument and fifty more make 51.
  for (int i = 0; i < 50; ++i) arguments += ", 1";
  Expect({{"OneParameterTooMany(" + arguments + ")", "error:29331"}});

  // The call is written as byte code by hand because its function index has no function behind it.
  // SetByteCode then lets Evaluate run it without a compile.
  constexpr std::uint16_t kNoFunction = 60000;
  FLCodeWriter code;
  code.Emit(FLOpcode::kCall, FLFunctionId::kUserFunction, std::uint16_t{0}, kNoFunction,
            static_cast<FLFormulaFieldDefinitionBaseInterface*>(nullptr));
  code.Emit(FLOpcode::kEnd);
  MemoryFormula& formula = host_.AddFormula(u"gone", u"");
  formula.SetByteCode(code.Finish());
  EXPECT_EQ(formula.Evaluate(), 29331);
}

TEST_F(UserFunctions, AResultGetsTheRoomThatItAsksForAndIsReadNoFurther) {
  // Ordinals(4) adds 1 + 2 + 3 + 4. An array may have 1000 elements, and one more is an error. A
  // string without a terminator is cut at 254 characters, which with the terminator fill 510
  // bytes.
  Expect({{"Sum(Ordinals(4))", "number:10"},
          {"UBound(Ordinals(0))", "number:0"},
          {"UBound(Ordinals(-1))", "number:1000"},
          {"UBound(Ordinals(1001))", "error:29331"},
          {"UBound(OneElementTooMany)", "error:29331"},
          {"Unterminated", "string:" + std::string(254, 'x')}});
}

TEST_F(UserFunctions, TheLibrarySizesAStringFromTheLiteralsOfTheCall) {
  // Three stars and a terminator take 4 * 2 = 8 bytes. A thousand would need 2002 but stop at 510,
  // which is also the size when the count is not a literal, as with Day.
  EXPECT_EQ(SizeOf(u"Stars(3)"), 8);
  EXPECT_EQ(SizeOf(u"Stars(1000)"), 510);
  EXPECT_EQ(SizeOf(u"Stars(Day({Jan1}))"), 510);
  EXPECT_EQ(SizeOf(u"EchoString('a')"), 510);
}

TEST(ConstantArguments, ShowLiteralsAndTheSizesOfStrings) {
  // A variable has no constant value, so its record has status 3 but still tells type and size,
  // the size cut to 32767.
  FLNodePtr unknownText = FLNewVariableNode(u"s", FLValueType::kString, {}, {});
  unknownText->size = kMaxStringSize;
  FLChainBuilder list(FLTokenKind::kList);
  list.Append(FLNewStringLiteral(u"ab", {}));
  list.Append(std::move(unknownText));
  list.Append(FLNewLiteral(FLTokenKind::kDateRangeLiteral,
                           FLRangeLiteral<CKDay>{5, 9, kLowerIncluded}, {}));
  UFLConstantArgumentList arguments(list.Finish().get());

  const UFLConstantArgumentRecord& text = *arguments.first();
  // The size counts two-byte characters, (2 + 1) * 2 = 6, although the text itself is read as
  // char.
  EXPECT_TRUE(text.status == 0 && text.type == 7 && text.stringSize == 6);
  EXPECT_STREQ(UFLGetItem<char*>(&text.value, 0), "ab");
  const UFLConstantArgumentRecord& unknown = *text.next;
  EXPECT_TRUE(unknown.status == 3 && unknown.type == 7 && unknown.stringSize == 32767);
  const UFLConstantArgumentRecord& range = *unknown.next;
  EXPECT_TRUE(range.status == 0 && range.type == 13 && range.stringSize == 0 && !range.next);
  EXPECT_TRUE(range.value.date[0] == 5 && range.value.date[1] == 9 && range.rangeFlags[0] == 2);
}

}  // namespace
}  // namespace tsdb
