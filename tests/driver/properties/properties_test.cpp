/*
 * Tests the collections that carry logon settings: lookup by name, conversion of values, the
 * descriptive properties nested below others, and the way through the engine's COM collection and
 * back. The tests fill properties_ and use other_ as the target of gathering and of the return
 * trip. Many results are compared as a connection string, which shows order and content at once.
 */
#include <gtest/gtest.h>

#include "driver/properties/engine_properties.h"
#include "driver/properties/meta_properties.h"
#include "driver/values/global_block.h"
#include "platform/text/utf8.h"
#include "support/engine/test_engine.h"

namespace tsdb {
namespace {

class PropertiesTest : public testing::Test {
 protected:
  // The property belongs to the collection; the reference lets a test hang further properties
  // below it.
  DbProperty& AddText(const char16_t* name, const char16_t* text) {
    return Append(*properties_, MakeTextProperty(name, text));
  }
  DbProperty& AddValue(const char16_t* name, ValuePtr value) {
    return Append(*properties_, MakeProperty(name, std::move(value)));
  }
  // The word missing keeps a property that was not found apart from one with an empty text.
  static std::string Text(const DbProperty* property) {
    return property ? ToUtf8(GetValueString(*property)) : "missing";
  }
  static std::string Spell(const DbPropertyCollection& properties) {
    return ToUtf8(ToConnectionString(properties));
  }

  const KStringW choices_[2] = {u"red", u"green"};
  PropertiesPtr properties_ = NewRecord<DbPropertyCollection>();
  PropertiesPtr other_ = NewRecord<DbPropertyCollection>();
};

TEST_F(PropertiesTest, ANameWinsOverADisplayNameAndTheTopLevelOverTheDepths) {
  DbProperty& first = AddText(u"host", u"1");
  SetText(first.displayName, u"server");
  AddSubProperty(AddSubProperty(first, MakeTextProperty(u"port", u"2")),
                 MakeTextProperty(u"deep", u"3"));
  // No property is named server yet, so the display name of host decides. Once SERVER is added
  // below, it wins although it comes later.
  EXPECT_EQ(Text(Find(*properties_, u"Server")), "1");
  AddSubProperty(AddText(u"SERVER", u"4"), MakeTextProperty(u"deep", u"5"));
  AddText(u"port", u"6");

  EXPECT_EQ(Text(Find(*properties_, u"server")), "4");
  // The last argument is a second name to try. The property deep lies below the top level, where
  // Find does not look, so host answers.
  EXPECT_EQ(Text(Find(*properties_, u"deep", u"host")), "1");
  EXPECT_EQ(Text(Find(*properties_, u"")), "missing");
  // The top level is searched before the depths, so 6 wins over the 2 below host, which comes
  // first in order.
  EXPECT_EQ(Text(FindDeep(*properties_, u"port")), "6");
  EXPECT_EQ(Text(FindDeep(*properties_, u"deep")), "3");
  // One call removes one property, the first found; the deep under SERVER then takes its place.
  EXPECT_TRUE(RemoveDeep(*properties_, u"deep"));
  EXPECT_EQ(Text(FindDeep(*properties_, u"deep")), "5");
  EXPECT_TRUE(Remove(*properties_, u"host"));
  // The source is also the target, so the number of properties has to be fixed before appending:
  // two become four and no more. The deep still under SERVER is not spelled, as the text covers
  // the top level.
  AppendAll(*properties_, *properties_);
  EXPECT_EQ(Spell(*properties_), "SERVER=4;port=6;SERVER=4;port=6");
}

TEST_F(PropertiesTest, ValuesConvertOrFallBack) {
  const std::int32_t one = 1;
  DbProperty& number = AddValue(u"a", MakeScalarValue(kDbInt32, &one));
  const DbProperty& empty = AddValue(u"b", MakeEmptyValue(kDbInt32));
  const DbProperty& list = AddValue(u"c", MakeTextListValue(choices_));
  const DbProperty& text = AddText(u"d", u"42x");
  // A list has no place in the text and is left out, while an empty value keeps its name with
  // nothing after the sign.
  EXPECT_EQ(Spell(*properties_), "a=1;b=;d=42x");
  // Digits are read up to the first other character, so 42x is 42. A list cannot be read as a
  // number and gives the fallback 9.
  EXPECT_EQ(GetInt(text, 9), 42);
  EXPECT_EQ(GetInt(list, 9), 9);
  EXPECT_TRUE(GetBool(empty, true));
  // A property keeps its type: a bool is refused for a 32-bit number, and a number is taken. The
  // stored 0 then reads as false and not as the fallback true.
  EXPECT_EQ(SetBool(number, false), kDbFailed);
  EXPECT_EQ(SetInt(number, 0), kDbOk);
  EXPECT_FALSE(GetBool(number, true));
}

TEST_F(PropertiesTest, TabPropertiesAreGatheredAndUpdatesBuilt) {
  DbProperty& tab =
      AddSubProperty(AddText(u"tab", u""), MakeTextProperty(kPropInfoTabProperties, u""));
  AddUiControlTypeInfo(AddSubProperty(tab, MakeTextProperty(u"file", u"x")),
                       UiControlType::kFileBrowser);
  EXPECT_EQ(Text(FindDeep(*properties_, u"PropInfo_UiControlType")), "7");
  // The properties below the tab's list are gathered into the target's top level, without the tab
  // or the list around them.
  GatherMetaProperty(*properties_, *other_, kPropInfoTabProperties);
  EXPECT_EQ(Spell(*other_), "file=x");

  std::string visited;
  for (const char16_t* meta : {kPropInfoTabProperties, kPropInfoTab}) {
    ForEachMetaProperty(*properties_, meta, [&](DbProperty& p) { visited += ToUtf8(p.name); });
  }
  // The first name leads to the property inside the tab, the second to the tab itself.
  EXPECT_EQ(visited, "filetab");

  // The target has no user yet; the call adds it and puts the update's type and new value below
  // it.
  AddUpdateInfo(*other_, u"user", u"sa");
  EXPECT_EQ(Spell(*Find(*other_, u"user")->subProperties),
            "PropInfo_UpdateMessageType=5;PropInfo_UpdateToValue=sa");
}

TEST_F(PropertiesTest, SurviveARoundTripThroughTheEngine) {
  const std::uint8_t bytes[] = {0, 1, 255};
  HostValuePtr blob = NewHostValue(kDbBlob, sizeof(HGLOBAL));
  StoreHostValue(NewGlobalBlock(bytes), blob.get());
  AddValue(u"blob", MakeScalarValue(kDbBlob, blob.get()));
  Append(*properties_, MakeBoolProperty(u"flag", true));
  const DbDateTime moment = {2451544, 43200, 0};
  AddValue(u"when", MakeScalarValue(kDbDateTime, &moment));
  DbProperty& colour = Add(*properties_, u"colour", u"Colour", u"Pick one", kDbString, 4, nullptr);
  AddListValuesInfo(colour, choices_);

  // The engine is declared before held, so it is destroyed after the collection that came from it.
  const TestEngine engine;
  const auto held = qe::Read(*engine.MakeLogon(), &qe::ILogon::GetProperties);
  ASSERT_EQ(PropertiesToComCollection(*properties_, held.get(), *engine), kDbOk);
  ASSERT_EQ(ComCollectionToProperties(held.get(), *other_), kDbOk);

  // The list of choices lies below colour and does not count as a fifth property; it is looked up
  // in the depths.
  EXPECT_EQ(other_->count, 4u);
  for (const char16_t* name : {u"blob", u"flag", u"when", kPropInfoListValues}) {
    EXPECT_TRUE(
        PropertyValuesEqual(FindValueDeep(*properties_, name), FindValueDeep(*other_, name), true))
        << ToUtf8(name);
  }
  const DbProperty& back = *other_->items[3];
  // A VARIANT without a value carries no type.
  EXPECT_TRUE(PropertyValuesEqual(back.value, MakeEmptyValue(kDbUnset).get(), true));
  EXPECT_EQ(ToUtf8(back.displayName) + ToUtf8(back.description), "ColourPick one");
  EXPECT_TRUE(back.flags == 4 && back.valueType == kDbString);

  // A failure while adding must come out as kDbFailed and not as a collection that is silently
  // short.
  engine.faults().Fail("Collection::Add", E_FAIL);
  EXPECT_EQ(PropertiesToComCollection(*properties_, held.get(), *engine), kDbFailed);
}

TEST_F(PropertiesTest, ValuesWithoutDataAreEqualOnlyOfTheSameKindAndType) {
  const std::int32_t one = 1;
  const ValuePtr number = MakeEmptyValue(kDbInt32), sameNumber = MakeEmptyValue(kDbInt32),
                 text = MakeEmptyValue(kDbString), scalar = MakeScalarValue(kDbInt32, &one),
                 noField = MakeEmptyValue(kDbInt32);
  // Setting a null field changes the kind of the value and gives it no data, so it differs from an
  // empty value of the same type.
  SetField(*noField, nullptr);
  const struct {
    const DbPropertyValue *a, *b;
    bool equal;
  } cases[] = {
      {nullptr, nullptr, true},
      {number.get(), nullptr, false},
      {number.get(), sameNumber.get(), true},
      {number.get(), text.get(), false},
      {number.get(), noField.get(), false},
      {number.get(), scalar.get(), false},
  };
  for (const auto& c : cases) {
    // The loop takes its rows by reference, so the difference of addresses is the row number shown
    // on failure.
    EXPECT_EQ(PropertyValuesEqual(c.a, c.b, true), c.equal) << (&c - cases);
  }
}

TEST_F(PropertiesTest, AnArrayKeepsOnlyItsTextsAndARangeIsRefused) {
  const std::int32_t two = 2;
  const ValuePtr text = MakeScalarValue(kDbString, u"a"), number = MakeScalarValue(kDbInt32, &two);
  const DbPropertyValue* values[] = {text.get(), number.get(), text.get()};
  Variant array;
  ASSERT_EQ(ComPropertyValuesToVariant(values, array), kDbOk);
  // The number is one of the array's sources and now becomes the target. The array was filled
  // before, so overwriting it does no harm to the result.
  ASSERT_EQ(VariantToPropertyValue(array, *number), kDbOk);
  const DbValueList& list = *AsList(*number);
  // The number is dropped but its place stays as a null entry, so the texts keep their positions 0
  // and 2.
  EXPECT_TRUE(list.count == 3 && list.values[0] && !list.values[1] && list.values[2]);

  const ValuePtr range = MakeRangeValue(kDbString, text.get(), true, nullptr, true);
  EXPECT_EQ(ComPropertyValueToVariant(range.get(), array), kDbFailed);
}

}  // namespace
}  // namespace tsdb
