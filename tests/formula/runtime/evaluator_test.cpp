/*
 * Runs the evaluator both on hand-assembled instructions and on compiled formulas. The assembled
 * programs reach cases such as a full stack, missing operands and operands of the wrong kind. The
 * compiled ones cover custom functions, the loop limit, the chain of errors and the use of memory.
 * Results come back either as a status with the values left on the stack, or as an outcome text
 * that names the type and value or the error code. The generator of random numbers is tested on
 * its own at the end.
 */
#include <cmath>
#include <functional>

#include "formula/core/formula_error.h"
#include "formula/runtime/random_numbers.h"
#include "formula/runtime/stack_value.h"
#include "foundation/errors/current_error.h"
#include "runtime_fixture.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

using enum FLOpcode;

class Evaluator : public RuntimeTest {
 protected:
  // Bypasses the compiler: the callback writes the instructions, and the finished program runs on
  // behalf of formula_. The values left on the stack land in results_, and their count must equal
  // expectedResults or the run fails.
  Status RunCode(std::size_t expectedResults, const std::function<void(FLCodeWriter&)>& write) {
    FLCodeWriter code;
    write(code);
    return host_.GetEvaluator()->EvaluateProgram(formula_, *code.Finish(), true, expectedResults,
                                                 results_);
  }

  MemoryFormula& formula_ = host_.AddFormula(u"assembled", u"");
  std::vector<FLStackValue> results_;
};

TEST_F(Evaluator, TheStackHolds1010Values) {
  const auto push = [](int count) {
    return [count](FLCodeWriter& code) {
      for (int i = 0; i < count; ++i) code.Emit(kPushWholeNumber, i);
    };
  };
  // The count asked for matches the pushes, so it is the 1011th value itself that fails, with an
  // error other than that of a wrong count.
  EXPECT_EQ(RunCode(1011, push(1011)), 29322);
  EXPECT_EQ(RunCode(1, push(2)), 29331);
  EXPECT_EQ(RunCode(1, push(0)), 29331);
  ASSERT_EQ(RunCode(1010, push(1010)), kOk);
  EXPECT_EQ(results_.back().number(), 1009);
}

TEST_F(Evaluator, ReadsTheLiteralsThatOnlyFoldingWrites) {
  const Status status = RunCode(7, [](FLCodeWriter& code) {
    code.EmitString(u"padded");
    code.Emit(kPushDate, 7);
    // The explicit length carries the null character into the view; the value read back ends
    // before it.
    code.EmitString(std::u16string_view(u"cut\0off", 7));
    code.EmitStringRange(u"low", u"", kLowerIncluded);
    code.Emit(kPushCurrencyRange, 1.0, 2.0, kUpperIncluded);
    code.Emit(kPushTimeRange, 3, 4, kBothIncluded);
    code.Emit(kPushDateTimeRange, CKDateTime{1, 2}, CKDateTime{3, 4}, kNoLowerBound);
  });
  ASSERT_EQ(status, kOk);
  EXPECT_TRUE(results_[0].text() == u"padded");
  EXPECT_EQ(results_[1].day(), 7);
  EXPECT_TRUE(results_[2].text() == u"cut");
  EXPECT_TRUE(results_[3].lower().text() == u"low" && results_[3].rangeBits() == kLowerIncluded);
  EXPECT_EQ(results_[4].type(), FLValueType::kCurrencyRange);
  EXPECT_EQ(results_[5].upper().seconds(), 4);
  EXPECT_TRUE(results_[6].upper().dateTime() == (CKDateTime{3, 4}) && !results_[6].HasLowerBound());
}

TEST_F(Evaluator, NoInstructionCrashesOnOperandsThatAreMissingOrOfAnotherKind) {
  const std::function<void(FLCodeWriter&)> operands[] = {
      [](FLCodeWriter&) {},
      [](FLCodeWriter& code) { code.Emit(kPushNumber, 100.0); },
      [](FLCodeWriter& code) { code.EmitString(u"text"); },
      [](FLCodeWriter& code) { code.Emit(kPushDateRange, 1, 2, kBothIncluded); },
      [](FLCodeWriter& code) { code.Emit(kMakeArray, std::uint16_t{22}, std::uint16_t{0}); },
  };
  for (int number = 1; number < 256; ++number) {
    const auto opcode = static_cast<FLOpcode>(number);
    // Only instructions without operand bytes can be emitted bare. A string push is left out by
    // name because its text has to be written with it.
    if (FLInstructionSize(opcode) != 1 || opcode == kPushString) continue;
    for (const auto& left : operands) {
      for (const auto& right : operands) {
        const Status status = RunCode(1, [&](FLCodeWriter& code) {
          left(code);
          right(code);
          code.Emit(opcode);
        });
        // With these numbers every pair of operands must give 29331. For the others the status is
        // free, and getting through the run is the test.
        if (number == 59 || number > 152) {
          EXPECT_EQ(status, 29331);
        }
      }
    }
  }
}

TEST_F(Evaluator, TheErrorsOfOneRunFormAChainOfTheirOwn) {
  // This error exists before the run and must not become the root of the run's own chain.
  CKSetError(CKError::kCancelled);
  const Status status = RunCode(1, [](FLCodeWriter& code) {
    code.Emit(kPushNumber, 100.0);
    code.EmitString(u"reads as zero");
    code.Emit(kDivideNumber);
  });
  // The text as a divisor is a mismatch, 29331, and then reads as zero. The division by zero,
  // 29314, is therefore reported on top, with the mismatch as its root.
  EXPECT_EQ(status, 29314);
  EXPECT_EQ(CKGetCurrentError()->GetRootCode(), 29331);
}

TEST_F(Evaluator, ACustomFunctionTakesTheDefaultsOfTheArgumentsLeftOut) {
  host_.AddCustomFunction(u"Digits",
                          u"Function (numberVar a, optional numberVar b := 2, "
                          u"optional numberVar c := 3) "
                          u"local numberVar n; n := n + a * 100 + b * 10 + c");
  // With only a given, 1 * 100 + 2 * 10 + 3 is 123. In the last case the inner call yields 8 for
  // c, so the outer one gives 178. The local n has to start at zero in both calls, or the sums
  // would run together.
  Expect({{"Digits(1)", "number:123"},
          {"Digits(1, 7)", "number:173"},
          {"1000 + Digits(1, 7, Digits(0, 0, 8))", "number:1178"}});
}

TEST_F(Evaluator, ACustomFunctionsFailureNamesItOverItsOwnError) {
  MemoryCustomFunction& function =
      host_.AddCustomFunction(u"Inverse", u"Function (numberVar x) 1 / x");
  // The difference of a date with itself is 0, so the function divides 1 by zero.
  MemoryFormula& caller = host_.AddFormula(u"f", u"Inverse({Jan1} - {Jan1})");
  EXPECT_EQ(Outcome(caller), "error:29358");

  const CKErrorRef error = CKGetCurrentError();
  EXPECT_TRUE(error->argument() == u"Inverse");
  EXPECT_FALSE(FLIsCustomFunctionError(error));
  EXPECT_TRUE(FLIsCustomFunctionError(error->cause()));
  // Searching by definition picks the entry of that formula or function from the chain; without a
  // definition the function's own error is found, not the one that wraps it.
  EXPECT_EQ(FLFindFormulaError(error, &caller)->code(), 29358);
  EXPECT_EQ(FLFindFormulaError(error, &function)->code(), 29314);
  EXPECT_EQ(FLFindFormulaError(error, nullptr)->code(), 29314);
}

TEST_F(Evaluator, ACustomFunctionsLoopsCountTowardTheCallersLimit) {
  host_.AddCustomFunction(u"Spin",
                          u"Function (numberVar n) local numberVar i; for i := 1 to n do 0; n");
  const std::string calls = "local numberVar n := 4; Spin(n) + Spin(n)";
  // A loop from 1 to n uses up n + 1 of the limit, as its last test counts too. Two calls with 4
  // need 10 together, so a limit of 9 stops the second one.
  Expect({{"option loop 10; " + calls, "number:8"}, {"option loop 9; " + calls, "error:29358"}});
  EXPECT_TRUE(CKGetCurrentError()->ContainsCode(29352));
}

TEST_F(Evaluator, AWarmRunAllocatesNothing) {
  host_.AddField(u"n", kDbNumber, {MemoryValue::Number(2), MemoryValue::Null()});
  host_.AddField(u"s", kDbString, {MemoryValue::Text(u"text")});
  // Grows the shared array before anything is counted. The last formula below declares it again
  // without a redim and relies on the size set here.
  ExpectTrue({"stringVar array big; redim big[1000]; true"});

  for (const char16_t* text : {
           u"if {n} > 1 and {n} < 50 then {n} * 0.9 else {n} mod 2",
           u"local numberVar i; local numberVar sum; for i := 1 to 99 do sum := sum + i * {n}; sum",
           u"{s} + '-' + {s}",
           u"stringVar array big; big[{n}] := big[{n} + 1]; 0",
       }) {
    MemoryFormula& formula = host_.AddFormula(u"f", text);
    ASSERT_EQ(formula.Compile(), kOk);
    const auto runRecords = [&] {
      // The second record is null, so the run goes from a value to null and back, and both paths
      // get warm.
      for (const int record : {0, 1, 0}) {
        host_.record = record;
        ASSERT_EQ(formula.Evaluate(), kOk);
      }
    };
    // The first pass may allocate its buffers; only the second is counted.
    runRecords();
    const AllocationCounter allocations;
    runRecords();
    EXPECT_EQ(allocations.count(), 0u);
  }
}

TEST(EvaluatorWithoutMemory, FailsCleanlyAtEveryAllocation) {
  // Each turn lets one more allocation succeed before the fault strikes, until a run finishes
  // without meeting it. Every allocation of the evaluation thus fails once.
  for (std::size_t allowed = 0;; ++allowed) {
    // A new host per turn keeps buffers of an earlier run from hiding an allocation.
    MemoryHost host;
    ASSERT_EQ(host.Initialize(), kOk);
    MemoryField& many =
        host.AddField(u"m", kDbString, {MemoryValue::Text(u"a"), MemoryValue::Text(u"c")});
    many.multiValued = true;
    host.AddCustomFunction(u"Last",
                           u"Function (stringVar array a) redim preserve a[2]; a[-1] + '!'");
    MemoryFormula& formula = host.AddFormula(
        u"f", u"stringVar range array r := {m} + ('x' to 'z'); if 'y' in r then Last({m})");
    ASSERT_EQ(formula.Compile(), kOk);

    Status status = kOk;
    {
      // The fault covers the evaluation alone, and its scope ends before the formula is run again
      // below.
      const AllocationFault fault(allowed);
      status = formula.Evaluate();
      if (!fault.fired()) break;
    }
    EXPECT_EQ(status, CKError::kOutOfMemory);
    // A failed run must give back the field values it borrowed and leave the formula usable: the
    // repeat finds 'y' between 'x' and 'z' and takes the last element, c.
    EXPECT_EQ(many.values[0].references, 0);
    EXPECT_EQ(Outcome(formula), "string:c!");
  }
}

TEST(RandomNumbers, ASeedFixesTheSequenceWhateverItsSize) {
  FLRandomNumberGenerator random;
  EXPECT_EQ(random.CurrentValue(), 0);
  EXPECT_NEAR(random.Seed(-5), 0.172860552637307, 1e-15);
  // Reading the current value does not advance the sequence.
  EXPECT_NEAR(random.CurrentValue(), 0.172860552637307, 1e-15);

  const double ofOne = random.Seed(-1);
  // A fraction, both edges of the 32-bit range and minus infinity all have to start the same
  // sequence as -1.
  for (const double seed : {-0.5, -2147483647.0, -2147483648.0, -HUGE_VAL}) {
    EXPECT_EQ(random.Seed(seed), ofOne);
  }
}

}  // namespace
}  // namespace tsdb
