/*
 * Tests how records are copied, freed and combined. A host may pass a shorter record than the
 * driver knows, so the size stored in it decides which trailing members a copy may read. Larger
 * tests build a whole command with fields that point back at its table, copy it, drop the source
 * and check that the pointers inside the copy lead to the copy's own parts. The rest covers
 * borrowed bytes, running out of memory, and small rules of lists, parameters, filters and error
 * chains.
 */
#include "driver/records/record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "driver/properties/property_value.h"
#include "driver/records/error_info.h"
#include "driver/records/logon_info.h"
#include "driver/records/nested_list.h"
#include "driver/records/parameters.h"
#include "driver/records/reserved_records.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

// Copies the record as a host with a shorter declaration would pass it: nothing lies past its size.
template <class Record>
RecordPtr<Record> CopyWithSize(Record record, std::size_t size) {
  // The size must be set before the bytes are copied, or the block would carry the wrong one. The
  // block is exactly that long, so a memory checker can see a read beyond it. It is freed on
  // return, and the copy may keep no pointer into it.
  record.size = static_cast<std::uint32_t>(size);
  const auto block = std::make_unique<std::byte[]>(size);
  std::memcpy(block.get(), &record, size);
  return CopyRecord(reinterpret_cast<const Record*>(block.get()));
}

// The smallest record size that still covers the member entirely.
#define END_OF(Record, member) (offsetof(Record, member) + sizeof(Record::member))
// The member must be non-zero in the record, as zero is what a copy shows when the size leaves it
// out. The last argument differs from the member where two belong together: the bytes are copied
// once the ownership flag behind them fits too.
#define EXPECT_THRESHOLD(record, member, last)                               \
  EXPECT_TRUE(CopyWithSize(record, END_OF(decltype(record), last))->member); \
  EXPECT_FALSE(CopyWithSize(record, END_OF(decltype(record), last) - 1)->member)

TEST(SizeRule, HoldsAtEachThresholdAndNotOneByteBelow) {
  char16_t text[] = u"x";
  std::uint8_t bytes[] = {7};
  DbTableInfo table = {.firstExtraText = text,
                       .extraFlag = 1,
                       .secondExtraText = text,
                       .bytes = bytes,
                       .byteCount = 1};
  EXPECT_THRESHOLD(table, firstExtraText, firstExtraText);
  EXPECT_THRESHOLD(table, extraFlag, extraFlag);
  EXPECT_THRESHOLD(table, secondExtraText, secondExtraText);
  EXPECT_THRESHOLD(table, bytes, ownsBytes);
  // The source borrows its bytes, with the flag at 0, but the copy has bytes of its own and must
  // say so.
  EXPECT_EQ(CopyWithSize(table, sizeof table)->ownsBytes, 1);
  // The copy is a full record whatever the source's size was, and its size member tells that.
  EXPECT_EQ(CopyWithSize(table, sizeof table - 1)->size, sizeof table);

  DbLogonInfo logon = {.logonData = bytes, .logonDataLength = 1};
  EXPECT_THRESHOLD(logon, logonData, ownsLogonData);

  DbParameterInfo parameter = {
      .option1 = 1, .option2 = 1, .option3 = 1, .option4 = 1, .option5 = 1, .option6 = 1};
  EXPECT_THRESHOLD(parameter, option1, option1);
  EXPECT_THRESHOLD(parameter, option2, option2);
  EXPECT_THRESHOLD(parameter, option3, option3);
  EXPECT_THRESHOLD(parameter, option4, option4);
  EXPECT_THRESHOLD(parameter, option5, option5);
  EXPECT_THRESHOLD(parameter, option6, option6);

  DbDescriptionText description = {};
  DbDescriptionInfo info = {.text = &description, .option1 = 1, .option2 = 1, .option3 = 1};
  EXPECT_THRESHOLD(info, text, text);
  EXPECT_THRESHOLD(info, option1, option1);
  EXPECT_THRESHOLD(info, option2, option2);
  EXPECT_THRESHOLD(info, option3, option3);
}

// The table pointer is stored as it is, so the table has to outlive the field.
RecordPtr<DbFieldInfo> Field(const char16_t* name, DbTableInfo* table = nullptr) {
  auto field = NewRecord<DbFieldInfo>();
  SetText(field->name, name);
  field->table = table;
  return field;
}

RecordPtr<DbNestedList> Comparison(const char16_t* field, DbTableInfo* table = nullptr) {
  auto list = NewRecord<DbNestedList>();
  list->kind = kDbListComparison;
  SetRecord(list->leaf, NewRecord<DbConditionLeaf>());
  SetRecord(list->leaf->field, Field(field, table));
  const ValuePtr bound = MakeScalarValue(kDbString, u"m");
  // The bound is freed when this function returns, so the range needs its own copy of it.
  SetRecord(list->leaf->value, MakeRangeValue(kDbString, bound.get(), false, nullptr, true));
  return list;
}

// Builds a command that uses many kinds of parts at once, for the copying tests. The fields A to F
// have names of their own so that a mix-up shows. Apart from A they point at the command's table.
RecordPtr<DbCommandInfo> FullCommand() {
  auto command = NewRecord<DbCommandInfo>();
  auto table = NewRecord<DbTableInfo>();
  SetText(AppendEntry(command->fieldCount, command->fields, Field(u"Price")).heading, u"Each");
  SetText(table->name, u"Orders");
  const DbParameterInfo parameter = {.size = sizeof parameter, .valueType = kDbString};
  const DbParameterInfo* parameters[] = {&parameter};
  // The command gets its own copy of the table, which is why the pointers are taken from
  // command->tables[0]; the local table is freed at the end of this function.
  MakeSingleTableCommand(command.get(), *table, parameters, {});
  DbTableInfo* own = command->tables[0];
  command->fields[0]->table = own;

  SetRecord(command->selection, Comparison(u"A"));
  // The new condition is freed at the end of this statement, so Combine has to copy what it adds.
  Combine(*command->selection, kDbListAnd, Comparison(u"B", own).get());
  SetRecord(command->secondCondition, Comparison(u"C", own));
  SetRecord(command->conditionTree, NewRecord<DbConditionNode>());
  SetRecord(command->conditionTree->left, NewRecord<DbConditionNode>());
  SetRecord(command->conditionTree->valueCondition, NewRecord<DbValueConditionNode>());
  SetRecord(command->conditionTree->valueCondition->leafValue, MakeFieldValue(*Field(u"D", own)));
  auto& flagged = AppendEntry(command->flaggedFieldCount, command->flaggedFields,
                              NewRecord<DbCommandFlagItem>());
  SetRecord(flagged.field, Field(u"E", own));
  auto& listed = AppendEntry(command->listedFieldCount, command->listedFields,
                             NewRecord<DbCommandFieldItem>());
  SetRecord(listed.field, Field(u"F", own));
  command->size = 200;
  return command;
}

TEST(CopyRecord, ACommandOutlivesItsSource) {
  // The source is a temporary and is gone after this line, so whatever is read below must belong
  // to the copy.
  const auto copy = CopyRecord(FullCommand().get());
  using Text = std::u16string;
  // A command keeps the size of its source, unlike a table, whose copy takes the full size.
  EXPECT_EQ(copy->size, 200u);
  EXPECT_EQ(Text(copy->tables[0]->name), u"Orders");
  EXPECT_EQ(Text(copy->fields[0]->heading), u"Each");
  // No input was given for this text parameter; its value reads as one space.
  EXPECT_EQ(Text(ToString(*copy->parameterValues[0])), u" ");
  ASSERT_EQ(copy->selection->childCount, 2u);
  const DbConditionLeaf& leaf = *copy->selection->children[1]->leaf;
  EXPECT_EQ(Text(leaf.field->name), u"B");
  EXPECT_TRUE(PropertyValuesEqual(leaf.value, Comparison(u"B")->leaf->value, true));
  EXPECT_EQ(Text(copy->secondCondition->leaf->field->name), u"C");
  // The link to the parent must lead to the copied node, not to the freed one.
  EXPECT_EQ(copy->conditionTree->left->parent, copy->conditionTree);
  EXPECT_EQ(Text(AsField(*copy->conditionTree->valueCondition->leafValue)->name), u"D");
  EXPECT_EQ(Text(copy->flaggedFields[0]->field->name), u"E");
  EXPECT_EQ(Text(copy->listedFields[0]->field->name), u"F");

  const DbFieldInfo* fields[] = {copy->fields[0],
                                 leaf.field,
                                 copy->secondCondition->leaf->field,
                                 AsField(*copy->conditionTree->valueCondition->leafValue),
                                 copy->flaggedFields[0]->field,
                                 copy->listedFields[0]->field};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    // Equal names would not be enough: a pointer to the old table would dangle. Comparing
    // addresses shows that the six fields share the copy's one table.
    EXPECT_EQ(fields[i]->table, copy->tables[0]) << i;
    EXPECT_EQ(Text(fields[i]->table->name), u"Orders") << i;
  }
}

// The leak checker is the judge.
TEST(CopyRecord, FailsWholeWhereverMemoryRunsOut) {
  // The source is built before the first fault is set, so its own allocations are not counted.
  const auto source = FullCommand();
  // Each round lets one more allocation succeed, so the failure moves through the copy step by
  // step until a round gets to the end.
  for (std::size_t allowed = 0;; ++allowed) {
    const AllocationFault fault(allowed);
    try {
      CopyRecord(source.get());
    } catch (const std::bad_alloc&) {
      continue;
    }
    // A copy that finishes must have met no failed allocation, or an error was swallowed on the
    // way.
    EXPECT_FALSE(fault.fired());
    break;
  }
}

TEST(FreeRecord, MindsWhoOwnsTheBytes) {
  std::uint8_t borrowed[] = {1, 2};
  auto table = NewRecord<DbTableInfo>();
  table->bytes = borrowed;
  table->ownsBytes = 0;
  // The first entry is null, and freeing has to step over it. The second borrows bytes from the
  // stack, which must not be freed along with the record.
  std::vector<RecordPtr<DbTableInfo>> tables(1);
  tables.push_back(std::move(table));
  // The count is written out because tables is moved from in the same call.
  FreeRecordList(2, ReleaseRecordList(std::move(tables)));

  DbLogonInfo* logon = NewRecord<DbLogonInfo>().release();
  SetLogonData(*logon, borrowed);
  logon->ownsLogonData = 0;
  // Reading does not depend on who owns the bytes: both are returned with the flag at 0.
  EXPECT_EQ(GetLogonData(*logon).size(), 2u);
  FreeLogonInfo(logon);
}

TEST(NestedList, CombiningFlattensOneKindAndNestsAnother) {
  const auto list = Comparison(u"A");
  // The comparison becomes a list with A as its first child and B as its second.
  Combine(*list, kDbListOr, Comparison(u"B").get());
  // The list is joined to itself, so its children must be copied from a fixed count: two and two
  // make four.
  Combine(*list, kDbListOr, list.get());
  EXPECT_EQ(list->childCount, 4u);
  // Another kind cannot be flattened in. The four children move down into one list, and that list
  // and C are the two children left.
  Combine(*list, kDbListAnd, Comparison(u"C").get());
  ASSERT_EQ(list->childCount, 2u);
  EXPECT_EQ(list->children[0]->kind, kDbListOr);
  EXPECT_EQ(Combine(*list, kDbListAnd, nullptr), kDbFailed);
}

// One input is given for three parameters. The first is for output alone and uses none, so the
// input goes to the second, and the third stays empty because the inputs have run out.
TEST(Parameters, OnlyInputParametersTakeAValue) {
  const DbParameterInfo out = {.direction = kDbParameterOut}, in = {.direction = kDbParameterInOut};
  const DbParameterInfo* parameters[] = {&out, &in, &in};
  const ValuePtr given = MakeScalarValue(kDbString, u"v");
  const DbPropertyValue* inputs[] = {given.get()};
  const auto command = NewRecord<DbCommandInfo>();
  ASSERT_EQ(MakeSingleTableCommand(command.get(), {}, parameters, inputs), kDbOk);
  EXPECT_EQ(command->parameterValues[0]->kind, kDbValueEmpty);
  EXPECT_EQ(command->parameterValues[1]->kind, kDbValueScalar);
  EXPECT_EQ(command->parameterValues[2]->kind, kDbValueEmpty);
}

TEST(NameFilter, TestsTheKindAndBothNames) {
  const auto filter = NewRecord<DbNameFilter>();
  // This switches off kind 2, as the checks below show; kinds 1 and 6 still pass, and 7 does not.
  filter->includeKind[1] = 0;
  // The underscore stands for one character and the percent sign for a run of them, without regard
  // to case: ORDERS fits as ORD, E, R and S.
  SetText(filter->firstNamePattern, u"ord_r%");
  // The backslash makes the percent sign an ordinary character, so 100% fits and 1000 does not. A
  // missing second name passes in spite of the pattern.
  SetText(filter->secondNamePattern, u"100\\%");
  EXPECT_TRUE(Matches(filter.get(), 6, u"ORDERS", nullptr));
  EXPECT_TRUE(Matches(filter.get(), 1, u"order", u"100%"));
  EXPECT_FALSE(Matches(filter.get(), 1, u"order", u"1000"));
  EXPECT_FALSE(Matches(filter.get(), 2, u"order", nullptr));
  EXPECT_FALSE(Matches(filter.get(), 7, u"order", nullptr));
}

TEST(ErrorInfo, AChainIsCopiedDeeplyAndALongNarrowTextWhole) {
  // The cast picks the version for wide text, since a bare null would fit the narrow one too.
  ErrorInfoPtr chain = NewErrorInfo(kDbFailed, static_cast<const char16_t*>(nullptr));
  // The length is above 65535, so a length kept in 16 bits would cut the text to 4464 characters.
  chain->next = NewErrorInfo(kDbAborted, std::string(70000, 'x').c_str()).release();
  const ErrorInfoPtr copy = CopyFrom(chain.get());
  // Freeing the source first shows that the second record was copied too and not merely pointed
  // at.
  chain.reset();
  EXPECT_EQ(copy->message, nullptr);
  EXPECT_EQ(Last(*copy).code, kDbAborted);
  EXPECT_EQ(std::u16string(Last(*copy).message).size(), 70000u);

  // One allocation is allowed. It goes to the first record, whose text then fails and is left
  // null, so the code is still reported. The next call cannot even get its record and returns null
  // instead of throwing.
  const AllocationFault fault(1);
  EXPECT_EQ(NewErrorInfo(kDbFailed, u"text")->message, nullptr);
  EXPECT_EQ(NewErrorInfo(kDbFailed, u"text"), nullptr);
}

}  // namespace
}  // namespace tsdb
