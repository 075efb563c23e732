/*
 * Builds condition trees by hand, copies one, and walks them with pairs of First and Next
 * functions. The walk keeps its place in the leaf pointer that the caller passes back, and the
 * result 500 ends it. The last test prints a statement from its clauses. Misuse is reported by
 * result codes, so the tests compare exact numbers.
 */
#include "driver/records/condition_tree.h"

#include <gtest/gtest.h>

#include "driver/records/sql_statement.h"

namespace tsdb {
namespace {

using enum Side;

TEST(ConditionTree, ACopyIsWalkedLeftmostFirst) {
  char payloads[] = "abc";
  auto inner = NewRecord<DbConditionNode>();
  ASSERT_EQ(SetLeafChild(*inner, kRight, &payloads[1]), kDbOk);
  ASSERT_EQ(SetLeafChild(*inner, kLeft, &payloads[0]), kDbOk);
  // Both refusals give 801: the first because the left side is taken, the second because a leaf
  // cannot get children.
  EXPECT_EQ(SetLeafChild(*inner, kLeft, &payloads[2]), 801);
  EXPECT_EQ(SetLeafChild(*inner->left, kLeft, &payloads[2]), 801);
  auto built = NewRecord<DbConditionNode>();
  ASSERT_EQ(SetChild(*built, kLeft, std::move(inner)), kDbOk);
  ASSERT_EQ(SetLeafChild(*built, kRight, &payloads[2]), kDbOk);
  const auto root = CopyRecord(built.get());
  // The source goes before the walk, so the copy must not lean on its nodes. The payload array
  // stays alive on the stack.
  built.reset();

  std::string walked;
  DbConditionNode* leaf = nullptr;
  DbResultCode result = FirstLeaf(*root, leaf);
  for (void* payload = nullptr; result == kDbOk; result = NextLeaf(*root, leaf)) {
    ASSERT_EQ(GetLeaf(*leaf, payload), kDbOk);
    walked += *static_cast<char*>(payload);
    // FindBranch names the side of the root under which the leaf hangs, not its side in its own
    // parent: b is a right child of inner but is reported as left.
    walked += FindBranch(*leaf, GetRoot(*leaf)) == kLeft ? "< " : "> ";
  }
  EXPECT_EQ(walked, "a< b< c> ");
  EXPECT_EQ(result, 500);
  EXPECT_EQ(FirstLeaf(*root, leaf), kDbOk);
}

TEST(ConditionTree, AValueTreeTellsFieldsFromOtherLeaves) {
  auto field = NewRecord<DbPropertyValue>();
  field->kind = kDbValueField;
  field->data = NewRecord<DbFieldInfo>().release();
  // The address is kept because field itself is moved into the tree below.
  const void* fieldRecord = field->data;

  const auto root = NewRecord<DbValueConditionNode>();
  ValueChildKind kind;
  EXPECT_EQ(GetChildKind(*root, kLeft, kind), 802);
  ASSERT_EQ(SetLeafChild(*root, kLeft, NewRecord<DbPropertyValue>()), kDbOk);
  ASSERT_EQ(SetLeafChild(*root, kRight, std::move(field)), kDbOk);
  EXPECT_EQ(SetChild(*root, kLeft, NewRecord<DbValueConditionNode>()), 802);
  // The side has a child, but its value is of a kind without an answer, hence 803 and not the 802
  // of an empty side.
  EXPECT_EQ(GetChildKind(*root, kLeft, kind), 803);
  EXPECT_TRUE(GetChildKind(*root, kRight, kind) == kDbOk && kind == ValueChildKind::kField);

  DbFieldInfo* found = nullptr;
  // A leaf that is no field still counts as a step: the result is kDbOk and found is null, so a
  // null pointer does not mean the end.
  EXPECT_TRUE(FirstField(*root, found) == kDbOk && !found);
  EXPECT_TRUE(NextField(*root, found) == kDbOk && found == fieldRecord);

  root->right->op = 16;
  DbValueConditionNode* leaf = nullptr;
  EXPECT_TRUE(FirstComparison(*root, leaf) == kDbOk && leaf == root->right);
  EXPECT_EQ(NextComparison(*root, leaf), 500);
}

TEST(SqlStatement, PrintsItsClausesUnlessItHasAWholeText) {
  DbSqlStatement statement;
  KStringW text;
  statement.Clause(SqlClause::kWhere) = u"b = 1";
  // A condition without a select clause is refused with 12.
  EXPECT_EQ(statement.BuildText(text, false), 12);
  statement.Clause(SqlClause::kSelect) = u"a";
  EXPECT_TRUE(statement.BuildText(text, false) == kDbOk && text == u" SELECT a WHERE  b = 1");
  EXPECT_TRUE(statement.BuildText(text, true) == kDbOk &&
              text == u"\r\n SELECT a\r\n WHERE  b = 1");
  // The clauses are still set, but the whole text replaces them and goes out without the leading
  // space that a clause gets.
  statement.wholeText = u"CALL p";
  EXPECT_TRUE(statement.BuildText(text, true) == kDbOk && text == u"\r\nCALL p");
}

}  // namespace
}  // namespace tsdb
