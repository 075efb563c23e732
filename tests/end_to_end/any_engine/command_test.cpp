// What the engine is asked to run.
#include "end_to_end/any_engine/fixed_rows_fixture.h"

namespace tsdb::host {
namespace {

// Builds databases of like-shaped tables and reads back the query that the backend received, so
// the tests can check the driver's translation without regard to the rows returned.
class CommandTest : public FixedRowsTest {
 protected:
  // Tables with the fields K1 to K4, an index on each, and the index "All" on the first three.
  builder::Description Tables(std::u16string_view names) const {
    builder::Description description;
    for (const char16_t letter : names) {
      const std::u16string name(1, letter);
      builder::Table table = {name, builder::InFile{root_.Path(name + u".db")}};
      for (const char16_t* key : {u"K1", u"K2", u"K3", u"K4"}) {
        table.fields.push_back({key});
        table.indexes.push_back({key, {key}});
      }
      table.indexes.push_back({u"All", {u"K1", u"K2", u"K3"}});
      // An index without fields has nothing to pair with, which the pairing test relies on.
      table.indexes.push_back({u"None", {}});
      description.tables.push_back(table);
    }
    return description;
  }

  // The result refers to the backend's record of the last query, which the next executed command
  // replaces. Read it before running another.
  const qe::Query& QueryOf(Command command) {
    const Rowset executed(connection_, std::move(command));
    return backend_->lastQuery;
  }

  // "from to kind comparison" for each link that reaches the engine.
  Lines Links() {
    Lines links;
    // A command that selects a single field of A is enough: links between the other tables are
    // sent along as well.
    for (const qe::QueryLink& link : QueryOf({"A.K1"}).links) {
      links.push_back(ToUtf8(link.from.qualifiedName + u' ' + link.to.qualifiedName) + ' ' +
                      std::to_string(static_cast<int>(link.kind)) + ' ' +
                      std::to_string(static_cast<int>(link.comparison)));
    }
    return links;
  }
};

TEST_F(CommandTest, EachJoinTypeArrivesWithItsKindAndComparisonInThePlannedOrder) {
  // A chain from A to J, stored from its far end.
  const std::u16string names = u"ABCDEFGHIJ";
  builder::Description chain = Tables(names);
  for (std::size_t i = names.size() - 1; i > 0; --i) {
    chain.links.push_back({names.substr(i - 1, 1),
                           {u"K2"},
                           names.substr(i, 1),
                           {u"K1"},
                           static_cast<DictJoinType>(i + 2)});
  }
  // The first four join types differ in kind and share comparison 4. The other five share kind 1
  // and differ in comparison, so each link can be told from its neighbours.
  Lines planned = {"A.K2 B.K1 1 4",   "B.K2 C.K1 2 4",  "C.K2 D.K1 4 4",
                   "D.K2 E.K1 8 4",   "E.K2 F.K1 1 64", "F.K2 G.K1 1 16",
                   "G.K2 H.K1 1 128", "H.K2 I.K1 1 32", "I.K2 J.K1 1 8"};
  ASSERT_EQ(LogonTo(chain).answer, "0");
  EXPECT_EQ(Links(), planned);

  // With both sorts asked for there is no plan, and the stored order stands.
  setup_->SetCapability(qe::kSortLinksByJoinType, VARIANT_TRUE);
  setup_->SetCapability(qe::kSortLinksByLevel, VARIANT_TRUE);
  ASSERT_EQ(LogonTo(chain).answer, "0");
  EXPECT_EQ(Links(), Lines(planned.rbegin(), planned.rend()));
}

TEST_F(CommandTest, FromFieldsArePairedWithKeyFields) {
  // A single index offers its key fields in order, and several indexes offer the first key field
  // of each. The side that runs out repeats its last field: K3 and K4 against index K1 give two
  // pairs with B.K1. A spare key field of a single index is left out, though. Sum is a formula and
  // forms no pair, but it keeps its place, so K2 after it still meets the second key field.
  const struct {
    std::vector<std::u16string> fromFields;
    std::vector<std::u16string> toIndexes;
    Lines pairs;
  } cases[] = {
      {{u"K3", u"K4"}, {u"All"}, {"A.K3 B.K1", "A.K4 B.K2"}},
      {{u"K3", u"K4"}, {u"K1"}, {"A.K3 B.K1", "A.K4 B.K1"}},
      {{u"K1", u"K2", u"K3"}, {u"K4", u"All"}, {"A.K1 B.K4", "A.K2 B.K1", "A.K3 B.K1"}},
      {{u"K1", u"K2"}, {u"K1", u"K2", u"None", u"K4"}, {"A.K1 B.K1", "A.K2 B.K2", "A.K2 B.K4"}},
      {{u"Sum", u"K2"}, {u"All"}, {"A.K2 B.K2"}},
      {{u"K1", u"Sum"}, {u"K1", u"K2", u"K3"}, {"A.K1 B.K1"}},
      {{}, {u"K1", u"K2"}, {}},
      {{u"K1"}, {}, {}},
  };
  for (const auto& [fromFields, toIndexes, pairs] : cases) {
    builder::Description description = Tables(u"AB");
    description.formulas = {{u"B", u"Sum", u"{A.K1} + 1"}};
    description.links = {{u"A", fromFields, u"B", toIndexes}};
    ASSERT_EQ(LogonTo(description).answer, "0");

    Lines expected = pairs;
    // These links state no join type, and all of them arrive as kind 1 with comparison 4.
    for (std::string& pair : expected) pair += " 1 4";
    EXPECT_EQ(Links(), expected);
  }
}

TEST_F(CommandTest, TheViewsOwnLinksServeWhenTheDefaultViewHasNone) {
  builder::Description description = Tables(u"AB");
  description.links = {{u"A", {u"K1"}, u"B", {u"K2"}}};
  builder::Rows rows = builder::MakeRows(description);
  // Only the count is cleared. The link row itself stays in the container, and the link must still
  // reach the engine.
  rows.vw[0].linkCount = 0;
  builder::WriteContainer(root_.Path(u"own.dc5"), builder::MakeMembers(rows));

  ASSERT_EQ(connection_.Logon(LogonInput::At(root_.Path(u"own.dc5"))).answer, "0");
  EXPECT_EQ(Links(), Lines{"A.K1 B.K2 1 4"});
}

TEST_F(CommandTest, AnUnboundTableIsPassedOver) {
  builder::Rows rows = builder::MakeRows(Tables(u"AB"));
  // The id matches neither of the two tables, so B has nothing behind it. A command on A alone
  // must still run.
  rows.tbl[1].physicalTableId = 999;
  builder::WriteContainer(root_.Path(u"unbound.dc5"), builder::MakeMembers(rows));

  connection_.Logon(LogonInput::At(root_.Path(u"unbound.dc5")));
  EXPECT_EQ(QueryOf({"A.K1"}).columns.size(), 1U);
}

TEST_F(CommandTest, TablesAreDeclaredUnderTheirPhysicalNames) {
  builder::Description description = Tables(u"AB");
  // The stored name, the shown name and the name sent to the engine all differ here. The command
  // asks for A.Key, and the column arrives as Order Lines.K1. The table's alias turns the space
  // into an underscore, while the column name keeps it.
  description.tables[0].name = u"Order Lines";
  description.tables[0].shownAs = u"A";
  description.tables[0].fields[0].shownAs = u"Key";
  // Of the qualified name shop.dbo.Stock, the last part becomes the table name, and the shown name
  // B becomes its alias.
  description.tables[1].source = builder::OnServer{u"till", u"shop", u"", u"shop.dbo.Stock"};
  setup_->AddDatabase(u"till", u"shop", u"till.db", u"", u"");
  ASSERT_EQ(LogonTo(description).answer, "0");

  const qe::Query& query = QueryOf({"A.Key", "B.K2"});
  EXPECT_EQ(query.tables,
            (std::vector<qe::TableName>{{u"A", root_.Path(u"A.db"), u"A", u"Order_Lines"},
                                        {u"Stock", u"till.B", u"shop.dbo.Stock", u"B"}}));
  EXPECT_EQ(query.columns.at(0).qualifiedName, u"Order Lines.K1");
}

TEST_F(CommandTest, AFieldThatTheViewLacksFailsTheBuild) {
  ASSERT_EQ(LogonTo(Tables(u"A")).answer, "0");
  // A single digit in parentheses after the name is accepted and does not reach the engine: the
  // column is plain K1.
  EXPECT_EQ(QueryOf({"A.K1(2)"}).columns.at(0).name, u"K1");

  // Zero, two digits, a space before the parenthesis and a difference in case each make the name
  // unknown.
  for (const char* name : {"A.K1(0)", "A.K1(12)", "A.K1 (2)", "A.k1", "a.K1"}) {
    Command command{name};
    EXPECT_EQ(connection_.Build(command), kCommandNotBuilt) << name;
  }
  Command tableless;
  // A field with its table pointer cleared must be refused, not followed.
  tableless.Add("A.K1")->table = nullptr;
  EXPECT_EQ(connection_.Build(tableless), kCommandNotBuilt);

  // Neither the command before nor a part of the new one is left to run.
  DbRowset* rowset = nullptr;
  EXPECT_EQ(host_.DbExecuteQuery(connection_.get(), _, nullptr, _, _, _, &rowset, _, nullptr),
            kDbFailed);
}

TEST_F(CommandTest, AFailingEngineCallFailsTheBuildWithItsCode) {
  ASSERT_EQ(LogonTo(Shop()).answer, "0");
  Command command{"Orders.ID"};
  // The calls belong to different stages of the build, and each reports code 20. The fault is
  // lifted after every round, so that the next one fails at its own call.
  for (const char* call : {"Engine::CreateCommand", "Command::GetLinks", "Link::SetToColumn",
                           "Collection::Remove", "Command::GetColumns"}) {
    faults_->Fail(call, E_ABORT);
    EXPECT_EQ(connection_.Build(command), "20 [20 Error building query]") << call;
    faults_->Heal();
  }
  // A failure while adding a column is reported like a field that cannot be found, not with code
  // 20.
  faults_->Fail("EngineTable::AddColumn", E_ABORT);
  EXPECT_EQ(connection_.Build(command), kCommandNotBuilt);
}

TEST_F(CommandTest, ASelectionThatCannotBeTranslatedIsDroppedWhole) {
  builder::Description description = Tables(u"AB");
  description.formulas = {{u"B", u"Sum", u"{B.K1} + 1"}};
  ASSERT_EQ(LogonTo(description).answer, "0");

  Command c{"A.K1"};
  DbNestedList* fieldless = c.Test("A.K1", kDbOperatorIsNull);
  fieldless->leaf->field = nullptr;
  DbNestedList* circle = c.Combine(kDbListOr, {nullptr});
  // The list is its own child, so a translator that simply followed the children would not come to
  // an end.
  circle->children[0] = circle;

  DbNestedList* const sound = c.Test("A.K2", kDbOperatorIsNull);
  // The same node twice in one list is no circle, and both copies arrive. This also shows that the
  // sound half is not what empties the filter below.
  c.Where(c.Combine(kDbListAnd, {sound, sound}));
  EXPECT_EQ(QueryOf(c).filter.children.size(), 2U);
  for (DbNestedList* faulty : {
           c.Test("B.Sum", kDbOperatorIsNull),
           c.Test("A.Unknown", kDbOperatorIsNull),
           c.Test("A.K1", kDbOperatorEqual, c.Field("B.Sum")),
           c.Test("A.K1", kDbOperatorEqual, c.Scalar(kDbOpaque32, 1)),
           c.Combine(kDbListEmpty, {}),
           c.Combine(kDbListComparison, {}),
           c.Combine(kDbListOr, {nullptr}),
           fieldless,
           circle,
       }) {
    // Each faulty node stands beside a sound one. Passing on only the sound half would change the
    // meaning of the selection, so the filter arrives empty while the query still runs.
    c.Where(c.Combine(kDbListAnd, {sound, faulty}));
    EXPECT_TRUE(QueryOf(c).filter.children.empty());
  }
}

TEST_F(CommandTest, AnIncompleteFieldReferenceArrivesAsText) {
  ASSERT_EQ(LogonTo(Tables(u"A")).answer, "0");
  Command c{"A.K1"};
  DbPropertyValue* tableless = c.Field("A.K2");
  // Without its table the reference becomes the text "K2", and without its name "A.". Both are
  // sent as a string operand, whereas a complete reference to a formula, such as B.Sum above,
  // drops the filter.
  static_cast<DbFieldInfo*>(tableless->data)->table = nullptr;
  DbPropertyValue* nameless = c.Field("A.K2");
  static_cast<DbFieldInfo*>(nameless->data)->name = nullptr;

  for (const auto& [value, text] : {std::pair{tableless, u"K2"}, std::pair{nameless, u"A."}}) {
    c.Where(c.Test("A.K1", kDbOperatorEqual, value));
    EXPECT_EQ(BstrView(std::get<Variant>(QueryOf(c).filter.operands.at(0)).bstrVal), text);
  }
}

}  // namespace
}  // namespace tsdb::host
