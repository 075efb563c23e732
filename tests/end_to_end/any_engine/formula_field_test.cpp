/*
 * Checks that formula fields are computed from the rows that the engine delivers. Each formula is
 * stored in a container with a one-field table, the connection logs on to it, and the backend is
 * then given the field's values, one to a row. Reading the rowset yields one line a record: the
 * result, "<empty>" for null, or an error code. The tests cover type conversion, string limits,
 * variables that last between records, and failures confined to one record.
 */
#include "end_to_end/any_engine/fixed_rows_fixture.h"
#include "platform/text/utf8.h"

namespace tsdb::host {
namespace {

class FormulaFieldTest : public FixedRowsTest {
 protected:
  // The formula T.F over a table with the one field T.V, which has each of `values` in turn.
  Lines Compute(const char16_t* formula, builder::Field field, const std::vector<Variant>& values) {
    // The field is taken by value because its name is overwritten, so that a case needs to give
    // only type and length.
    field.name = u"V";
    const builder::Table table = {u"T", builder::InFile{root_.Path(u"t.db")}, {field}};
    // The formula belongs to the container, so each new one needs a new logon. A failed logon
    // throws and ends the test there.
    LogonTo({.tables = {table}, .formulas = {{u"T", u"F", formula}}}).answer.ThrowUnlessOk();

    // The rows must be in place before the rowset is opened below. They hold T.V alone, as T.F is
    // computed from it.
    backend_->rows.clear();
    for (const Variant& value : values) backend_->rows.push_back({{u"T.V", value}});
    return Rowset(connection_, {"T.F"}).ReadAll();
  }

  Lines Compute(const char16_t* formula, const std::vector<Variant>& integers) {
    return Compute(formula, {.type = kDbInt32}, integers);
  }

  // The zero in the middle makes a division fail between two records that succeed.
  const std::vector<Variant> kThree = {Variant::Int32(4), Variant::Int32(0), Variant::Int32(5)};
};

TEST_F(FormulaFieldTest, EveryTypeOfFieldReachesTheFormulaAndComesBack) {
  // A length counts the terminator: 19 characters fit in 20, while length 4 leaves "Too" of the
  // longer text.
  const struct {
    builder::Field field;
    Variant value;
    const char* expected;
  } cases[] = {
      {{.type = kDbInt8}, Variant::Int32(-7), "-7"},
      {{.type = kDbUInt16}, Variant::Int32(65535), "65535"},
      {{.type = kDbNumber, .length = 4}, Variant::Double(2.5), "2.5"},  // stored too short
      {{.type = kDbCurrency}, Variant::Currency({.int64 = 123400}), "12.34"},
      {{.type = kDbBoolean, .length = 1}, Variant::Bool(true), "True"},
      {{.type = kDbDate}, Variant::Date(36526), "2000-01-01"},
      {{.type = kDbTime}, Variant::Date(0.75), "18:00:00"},
      {{.type = kDbDateTime}, Variant::Date(36526.5), "2000-01-01 12:00:00"},
      {{.type = kDbString, .length = 20},
       Variant::Text(u"Nineteen characters"),
       "Nineteen characters"},
      {{.type = kDbString, .length = 4}, Variant::Text(u"Too long"), "Too"},
      {{.type = kDbMemo}, Variant::Text(u"A memo of some length"), "A memo of some length"},
      {{.type = kDbTransientMemo}, Variant::Text(u"Another"), "Another"},
  };
  for (const auto& [field, value, expected] : cases) {
    // The null between two equal values shows that it neither picks up the value before it nor
    // spoils the one after.
    EXPECT_EQ(Compute(u"{T.V}", field, {value, Variant::Null(), value}),
              (Lines{expected, "<empty>", expected}));
  }
}

TEST_F(FormulaFieldTest, AMemoIsCutToTheLongestString) {
  // The 70000 characters are cut to 65534. The short memos after it show that nothing of the long
  // one is left over.
  const std::vector<Variant> memos = {Variant::Text(std::u16string(70000, u'x')),
                                      Variant::Text(u""), Variant::Text(u"abc")};
  EXPECT_EQ(Compute(u"Length({T.V})", {.type = kDbMemo}, memos), (Lines{"65534", "0", "3"}));
}

TEST_F(FormulaFieldTest, AStringFieldOfNoLengthIsEmpty) {
  const builder::Table table = {u"T", builder::InFile{root_.Path(u"t.db")}, {{u"V", kDbString}}};
  builder::Rows rows =
      builder::MakeRows({.tables = {table}, .formulas = {{u"T", u"F", u"'<' + {T.V} + '>'"}}});
  // Set in the finished row, so the container really states a length of zero. The field then reads
  // as empty text, not as null or an error.
  rows.pfd[0].byteLength = 0;
  const std::u16string path = root_.Path(u"t.dc5");
  builder::WriteContainer(path, builder::MakeMembers(rows));
  ASSERT_EQ(connection_.Logon(LogonInput::At(path)).answer, "0");

  backend_->rows = {{{u"T.V", Variant::Text(u"text")}}};
  EXPECT_EQ(Rowset(connection_, {"T.F"}).ReadAll(), Lines{"<>"});
}

TEST_F(FormulaFieldTest, AFormulaCanAskForNullAndComparesWithCase) {
  EXPECT_EQ(
      Compute(u"if IsNull({T.V}) then 'none' else if {T.V} = 'a' then 'same' else 'other'",
              {.type = kDbString}, {Variant::Null(), Variant::Text(u"a"), Variant::Text(u"A")}),
      (Lines{"none", "same", "other"}));
}

TEST_F(FormulaFieldTest, AGlobalVariableOutlivesRecordRowsetAndConnection) {
  // A local variable starts anew for each record, so the result stays 1. It also leaves the global
  // n of the next line untouched.
  EXPECT_EQ(Compute(u"local numberVar n; n := n + 1", kThree), (Lines{"1", "1", "1"}));
  EXPECT_EQ(Compute(u"numberVar n; n := n + 1", kThree), (Lines{"1", "2", "3"}));

  Connection second(host_);
  ASSERT_EQ(second.Logon(LogonInput::At(FromUtf8(connection_.ServerName()))).answer, "0");
  // The count goes on from 3, although the rowset and the connection are new.
  EXPECT_EQ(Rowset(second, {"T.F"}).ReadAll(), (Lines{"4", "5", "6"}));
}

TEST_F(FormulaFieldTest, AFailureConcernsOnlyItsRecord) {
  // 20 / 4 is 5, 20 / 0 is an error, and 20 / 5 is 4: the third record is computed as if the
  // second had not failed.
  EXPECT_EQ(Compute(u"20 / {T.V}", kThree), (Lines{"5", "<error 11>", "4"}));
  EXPECT_EQ(Compute(u"{T.V}", {Variant::Text(u"no number"), Variant::Int32(1)}),
            (Lines{"<error 11>", "1"}));
}

TEST_F(FormulaFieldTest, AFailureOfTheEngineIsNoNull) {
  Compute(u"{T.V}", kThree);
  for (const char* call : {"Field::GetValue", "Field::GetDescription", "Collection::Count",
                           "Collection::Item", "RecordSet::GetFields"}) {
    const Rowset rowset(connection_, {"T.F"});
    ASSERT_EQ(rowset.Move(kDbMoveFirst), kDbOk);
    // Set only after the move has succeeded, so the fault strikes the reading of the field. The
    // record must then show an error, not "<empty>".
    faults_->Fail(call, E_FAIL);
    EXPECT_EQ(rowset.Record(), "<error 11>") << call;

    faults_->Heal();
    // Once the fault is lifted the same rowset goes on working, and its last record reads 5.
    ASSERT_EQ(rowset.Move(kDbMoveLast), kDbOk);
    EXPECT_EQ(rowset.Record(), "5") << call;
  }
}

TEST_F(FormulaFieldTest, TwoRowsetsKeepTheirOwnRecords) {
  Compute(u"{T.V} * 2", kThree);
  const Rowset first(connection_, {"T.F"});
  const Rowset last(connection_, {"T.F"});
  ASSERT_EQ(first.Move(kDbMoveFirst), kDbOk);
  ASSERT_EQ(last.Move(kDbMoveLast), kDbOk);
  EXPECT_EQ(first.Record(), "8");
  EXPECT_EQ(last.Record(), "10");
  // Read again after the other rowset, the first still gives 4 * 2, so its record was not replaced
  // by the last one.
  EXPECT_EQ(first.Record(), "8");
}

}  // namespace
}  // namespace tsdb::host
