/*
 * Checks how the formula fields of a dictionary compile, load with their tables, evaluate and give
 * up what they hold. A test describes tables and formulas, and Open writes them to a container and
 * opens the dictionary that the accessors reach into. Formulas normally stand in the named view
 * and name fields of the default view; WithFormulasInDefaultView exchanges the two, so that
 * loading one table can load another in the middle. Opening a table compiles its formulas, Compile
 * does so for one field, and Evaluate reads the named fields through record_.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "dictionary/formulas/data_context_interface.h"
#include "dictionary/formulas/dictionary_formula_interface.h"
#include "dictionary/formulas/formula_adapter.h"
#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/sample_stream.h"
#include "dictionary_builder/builder.h"
#include "foundation/errors/current_error.h"
#include "platform/text/utf8.h"
#include "support/allocation/allocation_fault.h"
#include "support/formula/scoped_test_functions.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

using builder::Description;
using builder::Rows;

// Every field is null, or cannot be read.
struct EmptyRecord final : DSDataContextInterface {
  Status GetFieldValue(DictField&, DSFieldDataValue*& value) override {
    value = nullptr;
    return status;
  }
  // At kOk the null pointer means a null field; a test sets another code to make the read itself
  // fail.
  Status status = kOk;
};

std::u16string TableName(int number) { return FromUtf8("T" + std::to_string(number)); }

// The tables T0, T1 and so on, each with the field ID.
Description Tables(int count, std::vector<builder::Formula> formulas) {
  Description description{.formulas = std::move(formulas)};
  for (int i = 0; i < count; ++i) {
    description.tables.push_back({TableName(i), builder::InFile{u"D:\\data.db"}, {{u"ID"}}});
  }
  return description;
}

// The named view, with its formula fields, and the default view change places.
Rows WithFormulasInDefaultView(const Description& description) {
  Rows rows = builder::MakeRows(description);
  // The two views have the ids 1 and 2, so 3 - id turns each into the other.
  for (ViewRow& view : rows.vw) view.id = 3 - view.id;
  // The members have to follow their view to its new id, or they would end up in the other one.
  for (MemberRow& member : rows.vtb) member.parentId = 3 - member.parentId;
  return rows;
}

class FormulaField : public testing::Test {
 protected:
  FormulaField() { CreateOpenDictionaryList(); }
  ~FormulaField() override { CloseAllDictionaries(); }

  void Open(const Rows& rows) {
    // Lets go of the previous dictionary before its file is overwritten. An open dictionary is
    // shared by path, so the next open could otherwise return the old one.
    dictionary_ = {};
    builder::WriteContainer(path_, builder::MakeMembers(rows));
    dictionary_ = OpenDictionary(path_, u"en");
    // A failure here leaves only this helper; the calling test still runs on.
    ASSERT_TRUE(dictionary_);
  }
  void Open(const Description& description) { Open(builder::MakeRows(description)); }

  PhysViewFieldManager& Manager() { return dictionary_->GetViewDefinition().GetFieldManager(); }
  // The name has to exist, because the result is dereferenced unchecked. It is given without the @
  // that FindFormulaDefinition takes.
  DictFormulaField& Formula(std::u16string_view name) { return *Manager().FindFormula(name); }
  DictTable& ViewTable(std::size_t index) { return *dictionary_->GetView(0)->GetTable(index); }
  DictTable& DefaultTable(std::size_t index) {
    return *dictionary_->GetDefaultView().GetTable(index);
  }

  ScopedSystemRoot root_;
  BoxRecorder boxes_;
  std::u16string path_ = root_.Path(u"Formulas.DC5");
  DictionaryRef dictionary_;
  EmptyRecord record_;
};

TEST_F(FormulaField, NamesOnlyFieldsOfTheDefaultViewByTheirExactNames) {
  Description description = Tables(1, {{u"T0", u"F", u"1"}});
  description.tables[0].fields[0].shownAs = u"Number";
  Open(description);

  // A name that cannot be resolved gives 29134, whether its case is wrong, it is the shown name or
  // it belongs to a formula. The last text names no field and has a code of its own.
  const std::pair<const char16_t*, Status> cases[] = {
      {u"{T0.ID}", 0},  {u"{T0.id}", 29134},      {u"{T0.Number}", 29134}, {u"{T0.F}", 29134},
      {u"{@F}", 29134}, {u"{Formulas.F}", 29134}, {u"formula = 1", 29138}};
  for (const auto& [text, status] : cases) {
    Formula(u"F").SetFormulaText(text);
    EXPECT_EQ(Formula(u"F").Compile(), status) << ToUtf8(text);
  }

  // Where a formula field stands among the database fields, it is still no field to name.
  Open(WithFormulasInDefaultView(Tables(1, {{u"T0", u"F", u"1"}, {u"T0", u"G", u"2"}})));
  // F stands before G in the same table, so its position is not what rules it out.
  for (const char16_t* text : {u"{T0.F}", u"{T0.F} * 2"}) {
    Formula(u"G").SetFormulaText(text);
    EXPECT_EQ(Formula(u"G").Compile(), 29134) << ToUtf8(text);
  }
}

TEST_F(FormulaField, OneThatDoesNotCompileFailsItsTableAndTheStreamForm) {
  Open(Tables(2, {{u"T0", u"Bad", u"{T0.Missing}"}, {u"T1", u"Good", u"{T0.ID} * 2"}}));
  EXPECT_FALSE(ViewTable(0).Open());
  EXPECT_EQ(CKGetCurrentError()->code(), 29134);
  // Good names the ID of the default view's T0, so the failure of T0 in the named view does not
  // reach it.
  EXPECT_TRUE(ViewTable(1).Open());
  EXPECT_EQ(Formula(u"Good").GetValueType(), kDbNumber);
  // 14596 is the answer of a formula that has no compiled code.
  EXPECT_EQ(Formula(u"Bad").Evaluate(record_), 14596);
  EXPECT_FALSE(Manager().CompileAllFormulas());

  // Saving still works with the broken text; it is the load from the stream that refuses it.
  Manager().FindFormulaDefinition(u"@Good")->SetFormulaText(u"1 +");
  EXPECT_FALSE(LoadStream(SaveStream(*dictionary_).value()));
}

TEST_F(FormulaField, InTheDefaultViewItCanNameItsOwnTableAndALaterOne) {
  Open(WithFormulasInDefaultView(Tables(2, {{u"T0", u"Sum", u"{T0.ID} + {T1.ID}"}})));
  ASSERT_TRUE(DefaultTable(0).Open());
  // The fields are ID and Sum. ID is loaded before Sum compiles, while T1 is not yet open and has
  // to load on Sum's account.
  EXPECT_EQ(DefaultTable(0).GetFieldCount(), 2U);
  EXPECT_EQ(Formula(u"Sum").GetReferencedField(0), DefaultTable(0).GetField(0));

  dictionary_ = LoadStream(SaveStream(*dictionary_).value());
  ASSERT_TRUE(dictionary_);
  EXPECT_EQ(Formula(u"Sum").GetReferencedFields().size(), 2U);
}

TEST_F(FormulaField, AFieldOfItsOwnTableMustComeBeforeIt) {
  Rows rows = WithFormulasInDefaultView(Tables(1, {{u"T0", u"First", u"{T0.ID}"}}));
  // Exchanging the last two entries puts the formula ahead of ID, so the field it names is not
  // there yet when it compiles.
  std::swap(rows.tfd.end()[-1].memberId, rows.tfd.end()[-2].memberId);
  Open(rows);
  EXPECT_FALSE(DefaultTable(0).Open());
  EXPECT_EQ(CKGetCurrentError()->code(), 29134);
}

TEST_F(FormulaField, ItLosesItsCodeWithAFieldThatItReads) {
  // T1 loads in the middle of T0, whose load then fails and takes T0.ID with it.
  Open(WithFormulasInDefaultView(
      Tables(2, {{u"T0", u"Outer", u"{T1.ID} +"}, {u"T1", u"Inner", u"{T0.ID}"}})));
  // Compiling Outer reaches {T1.ID} and loads T1, where Inner compiles against T0.ID. Then the +
  // with nothing after it fails Outer and all of T0. T1 keeps its two fields, but Inner must drop
  // its code, which would refer to a field that is gone.
  EXPECT_FALSE(DefaultTable(0).Open());
  EXPECT_EQ(DefaultTable(1).GetFieldCount(), 2U);
  EXPECT_TRUE(Formula(u"Inner").GetReferencedFields().empty());
  EXPECT_EQ(Formula(u"Inner").Evaluate(record_), 14596);
}

TEST_F(FormulaField, AChainOfTablesThatLoadOneAnotherHasAnEnd) {
  constexpr int kTables = 60;
  std::vector<builder::Formula> chain;
  for (int i = 0; i + 1 < kTables; ++i) {
    chain.push_back({TableName(i), u"F" + TableName(i), u'{' + TableName(i + 1) + u".ID}"});
  }
  Open(WithFormulasInDefaultView(Tables(kTables, chain)));
  // T0 would need 59 more tables loaded one inside the other and is refused. T20 has only 39 ahead
  // of it and opens, even after that refusal.
  EXPECT_FALSE(DefaultTable(0).Open());
  EXPECT_TRUE(DefaultTable(20).Open());
}

TEST_F(FormulaField, AFailedReadIsItsFailureAndTheRecordIsOnlyBorrowed) {
  Open(Tables(1, {{u"T0", u"F", u"{T0.ID} + 1"}}));
  ASSERT_EQ(Formula(u"F").Compile(), 0);
  EXPECT_EQ(Formula(u"F").Evaluate(record_), 0);
  // A null field makes the whole sum null, which is a success without a value.
  EXPECT_EQ(Formula(u"F").GetValueBuffer(), nullptr);

  record_.status = 29889;
  EXPECT_EQ(Formula(u"F").Evaluate(record_), 29889);
  // The context is let go after a failure too, so the engine keeps no pointer to a record that
  // belongs to the caller.
  EXPECT_EQ(Manager().GetFormulaInterface()->GetDataContext(), nullptr);
}

TEST_F(FormulaField, ReadsIntoTheCallersBufferWithoutOverrunningEither) {
  Open(Tables(1, {{u"T0", u"Number", u"1.5"}, {u"T0", u"Null", u"{T0.ID}"}}));
  ASSERT_TRUE(ViewTable(0).Open());

  std::array<std::uint8_t, 12> bytes;
  // The filler shows any byte written past the end of a value, and the 99 below shows a length
  // that was never set.
  bytes.fill(0xEE);
  std::size_t length = 99;
  // With room for three bytes, the key is cut to three and the length says so.
  EXPECT_TRUE(Formula(u"Number").ReadKeyValue(std::span(bytes).first(3), length));
  EXPECT_EQ(length, 3U);
  EXPECT_EQ(bytes[3], 0xEE);

  EXPECT_TRUE(Formula(u"Number").ReadRowValue(bytes, length));
  double scaled = 0;
  std::memcpy(&scaled, bytes.data(), sizeof scaled);
  // Numbers are held multiplied by 100, so 1.5 is stored as 150.
  EXPECT_EQ(scaled, 150);
  EXPECT_EQ(length, 8U);
  EXPECT_EQ(bytes[8], 0xEE);

  DictField::ReadFlags flags;
  EXPECT_TRUE(Formula(u"Null").ReadValue(bytes, flags));
  EXPECT_TRUE(flags.isNull);
  EXPECT_TRUE(Formula(u"Null").ReadRowValue(bytes, length));
  // In a row, a null value takes no bytes at all.
  EXPECT_EQ(length, 0U);

  // Made with a null pointer as its first argument, the field must fail the read and not crash.
  DictFormulaField detached(nullptr, 1);
  EXPECT_FALSE(detached.ReadValue(bytes, flags));
}

TEST_F(FormulaField, AnotherTypeRetiresAVariableAndEachFormulaKeepsItsOwn) {
  Open(Tables(
      1, {{u"T0", u"Count", u"numberVar v; v := v + 1"}, {u"T0", u"Text", u"stringVar v := 'a'"}}));
  ASSERT_TRUE(ViewTable(0).Open());
  // Count adds 1 to its v on each pass, giving 1 and 2, or 100 and 200 as stored. The string v of
  // Text is evaluated in between and must not reset it.
  for (const double expected : {100, 200}) {
    ASSERT_EQ(Formula(u"Count").Evaluate(record_), 0);
    ASSERT_EQ(Formula(u"Text").Evaluate(record_), 0);
    EXPECT_EQ(Formula(u"Count").GetValueBuffer()->Get<double>(), expected);
    EXPECT_EQ(Formula(u"Text").GetValueBuffer()->Text(), u"a");
  }
}

TEST_F(FormulaField, UserFunctionsAreCountedOnlyWhileTheFieldIsInUse) {
  const ScopedTestFunctions functions;
  Open(Tables(1, {{u"T0", u"F", u"ToWords(EchoNumber({T0.ID}))"}}));
  DictionaryFormulaInterface& engine = *Manager().GetFormulaInterface();
  // The first number is how many libraries have functions in use, the second how many formulas use
  // them.
  const auto counts = [&] {
    std::vector<UFUsedFunctionsInUFL> libraries;
    engine.GetUsedFunctionsInUFLs(libraries);
    return std::array{libraries.size(), engine.GetUserFunctionManager()->GetFormulasInUse()};
  };
  using Counts = std::array<std::size_t, 2>;

  ASSERT_EQ(Formula(u"F").Compile(), 0);
  EXPECT_EQ(counts(), (Counts{0, 0}));
  Formula(u"F").AddUse();
  // Compiling again while in use must replace the earlier count, not add to it.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Formula(u"F").Compile(), 0);
  EXPECT_EQ(counts(), (Counts{1, 1}));

  DictFormulaField* definition = Manager().FindFormulaDefinition(u"@F");
  Manager().RemoveFormula(definition);
  EXPECT_EQ(counts(), (Counts{0, 0}));
}

TEST_F(FormulaField, ALoadThatRunsOutOfMemoryCanBeRepeated) {
  Open(Tables(1, {{u"T0", u"F", u"stringVar s := ToText({T0.ID}); s + 'x'"}}));
  // Each pass allows one more allocation until the table has its fields. A failed load must leave
  // none, or the loop would stop early with a table that is only half loaded.
  for (std::size_t allowed = 0; ViewTable(0).GetFieldCount() == 0; ++allowed) {
    ASSERT_LT(allowed, 5000U);
    const AllocationFault fault(allowed);
    // The result is ignored on purpose, since the loop goes by the field count alone.
    CKGuard([&] { return ViewTable(0).Open() ? kOk : CKError::kFailure; });
  }
  EXPECT_EQ(Formula(u"F").Evaluate(record_), 0);

  // The new text names no field, so ID should be free again. A use left over from one of the
  // failed loads would still show here.
  Formula(u"F").SetFormulaText(u"1");
  ASSERT_EQ(Formula(u"F").Compile(), 0);
  EXPECT_FALSE(DefaultTable(0).GetField(0)->IsInUse());
}

}  // namespace
}  // namespace tsdb
