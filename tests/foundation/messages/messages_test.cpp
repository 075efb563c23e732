/*
 * Checks how message texts are found, filled in and shown. Format wraps the positional formatter
 * and turns a refusal into nullopt. The ModuleMessages fixture swaps in a small module string
 * table for one test and records message boxes instead of showing them. Its tests follow a text
 * from that table or the English one into a box. The ResourceLibraries tests reuse the fixture, so
 * a lookup that no library answers can be seen falling back to the module's own text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/messages/english_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/message_format.h"
#include "foundation/messages/message_table.h"
#include "foundation/messages/resource_manager.h"
#include "platform/system/libraries.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

std::optional<std::u16string> Format(std::u16string_view format, MessageArguments arguments,
                                     std::size_t capacity = 512) {
  // The filler is not zero, so the string built from data() ends only at a terminator that the
  // formatter wrote itself.
  std::vector<char16_t> buffer(capacity, u'#');
  if (!CKFormatPositional(buffer, format, arguments)) return std::nullopt;
  return buffer.data();
}

TEST(MessageFormat, PlacesArgumentsByNumber) {
  EXPECT_EQ(Format(u"%2s before %1s", {u"a", u"b"}), u"b before a");
  // %% yields a percent sign. %1d takes the low 16 bits, so 65543 = 65536 + 7 prints 7, while %2l
  // prints the full 32-bit value. The unused fourth argument is no error.
  EXPECT_EQ(Format(u"%%%1d %2l %3c", {65543, INT32_MIN, u'x', u"unused"}), u"%7 -2147483648 x");
}

TEST(MessageFormat, RefusesMalformedFormatsAndUnfitArguments) {
  // With two texts as arguments, %1d asks for the wrong kind, and %1s%2s%3s, %0s and %11s name
  // arguments that are not there. %2s leaves out the first and %1s%1s uses it twice.
  for (const std::u16string_view format :
       {u"%s", u"%1", u"100%", u"%0s", u"%11s", u"%1x", u"%2s", u"%1s%1s", u"%1d", u"%1s%2s%3s"}) {
    EXPECT_EQ(Format(format, {u"a", u"b"}), std::nullopt);
  }
}

TEST(MessageFormat, CutsWhatDoesNotFit) {
  // 508 letters, three dots and the terminator make exactly the 512 units of the buffer.
  EXPECT_EQ(Format(u"%1s", {KStringW(std::u16string(600, u'x'))}),
            std::u16string(508, u'x') + u"...");
  EXPECT_EQ(Format(u"%1s", {u"abcd"}, 5), u"abcd");
  EXPECT_EQ(Format(u"%1s", {u"abcde"}, 5), u"a...");
  // After "<" there is no room for a letter and three dots, so the argument is dropped whole. The
  // literal text goes on and is cut without dots.
  EXPECT_EQ(Format(u"<%1s>tail", {u"abcde"}, 5), u"<>ta");
}

TEST(EnglishMessages, EachIdHasOneText) {
  // Strict growth from zero rules out both a duplicate id and an id of 0.
  UINT previous = 0;
  for (const StringTableEntry& entry : kEnglishMessages) {
    EXPECT_GT(entry.id, previous);
    EXPECT_FALSE(entry.text.empty()) << entry.id;
    previous = entry.id;
  }
}

class ModuleMessages : public testing::Test {
 protected:
  static constexpr StringTableEntry kTable[] = {
      {64, u"Caption"}, {100, u"module"}, {101, u"No %1s."}, {14597, u"Stopped."}};

  ~ModuleMessages() override { SetModuleStringTable(previous_); }

  // Installing the table returns the one it replaces, which the destructor puts back so that later
  // tests do not see kTable.
  StringTable previous_ = SetModuleStringTable(kTable);
  BoxRecorder recorder_;
};

TEST_F(ModuleMessages, ComeBeforeTheEnglishOnes) {
  EXPECT_EQ(CKFormatMessage(14597), KStringW(u"Stopped."));
  EXPECT_EQ(CKFormatMessage(14542), KStringW(u"The disk is full."));
  EXPECT_EQ(CKFormatMessage(102), std::nullopt);
}

TEST_F(ModuleMessages, AreAllThatAnErrorBoxShows) {
  CKErrorBox(101, {u"view"});
  // The text of 101 needs an argument, so without one the box shows the bare code. 14542 has an
  // English text but none in kTable, so the box falls back for caption and text alike.
  CKErrorBox(101);
  CKErrorBox(14542);
  const auto& boxes = recorder_.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].caption + u'|' + boxes[0].text, u"Caption|No view.");
  EXPECT_EQ(boxes[1].caption + u'|' + boxes[1].text, u"Caption|Error code 101");
  EXPECT_EQ(boxes[2].caption + u'|' + boxes[2].text, u"Error|Error code 14542");
  EXPECT_EQ(boxes[2].style, 48u);
}

TEST_F(ModuleMessages, AQuestionNeedsBothItsTexts) {
  recorder_.Answer(IDYES);
  EXPECT_EQ(CKMessageBox(102, 14542, MB_YESNO), -1);
  // Text 101 cannot be formatted without its argument. This call and the one before it return -1
  // without a box, which is why one box is recorded in the end.
  EXPECT_EQ(CKMessageBox(64, 101, MB_YESNO), -1);
  EXPECT_EQ(CKMessageBox(64, 14542, MB_YESNO), IDYES);
  ASSERT_EQ(recorder_.boxes().size(), 1u);
  EXPECT_EQ(recorder_.boxes()[0].text, u"The disk is full.");
}

TEST_F(ModuleMessages, TheOutOfMemoryBoxShowsWhatWasPreloaded) {
  ASSERT_TRUE(CKPreloadMemoryMessages());
  CKShowOutOfMemoryBox();
  ASSERT_EQ(recorder_.boxes().size(), 1u);
  EXPECT_EQ(recorder_.boxes()[0].text, CKFindMessage(14594));
  EXPECT_EQ(recorder_.boxes()[0].caption, CKFindMessage(14592));
}

using ResourceLibraries = ModuleMessages;

TEST_F(ResourceLibraries, AreTriedFromTheOverridingOneDownToTheModule) {
  // In these libraries message 100 names its own source, so the answer tells which one was used.
  // "en-GB" falls back to "en", and a language holding path characters reaches no library, even
  // where the path would lead to an existing one.
  const struct {
    std::u16string_view base, language, source;
  } cases[] = {
      {u"overridden", u"EN-us ", u"overridden_res_xx"},
      {u"sample", u"EN-us ", u"sample_res_en-us"},
      {u"sample", u"en-GB", u"sample_res_en"},
      {u"absent", u"EN-us ", u"module"},
      {u"overridden", u"", u"module"},
      {u"sample", u"de", u"module"},  // of another version
      {u"sample", u"en\\..\\sample_res_en", u"module"},
      {u"sample", u"en/../sample_res_en", u"module"},
      {u"sample", u"en:", u"module"},
  };
  for (const auto& test : cases) {
    ResourceDLLManager manager;
    manager.Init(CurrentModule(), test.base);
    // The loop variable is a reference into cases, so the subtraction gives the index of the
    // failing case.
    EXPECT_EQ(manager.GetMessage(100, test.language), test.source) << &test - cases;
    EXPECT_EQ(GetModuleHandleW(u"sample_res_de.dll"), nullptr);
  }
}

TEST_F(ResourceLibraries, StayLoadedFromFirstUseUntilUnloadAll) {
  ResourceDLLManager manager;
  EXPECT_EQ(manager.GetMessage(100, u"en"), u"");

  manager.Init(CurrentModule(), u"tsdb_dictionary");
  EXPECT_EQ(manager.GetMessage(14542, u"en"), u"The disk is full.");
  EXPECT_EQ(manager.GetMessage(100, u"en"), u"module");
  EXPECT_EQ(manager.GetMessage(102, u"en"), u"");
  EXPECT_NE(GetModuleHandleW(u"tsdb_dictionary_res_en.dll"), nullptr);

  manager.UnloadAll();
  // After UnloadAll a lookup does not load the library again: it answers with an empty text, as it
  // did before Init.
  EXPECT_EQ(manager.GetMessage(14542, u"en"), u"");
  EXPECT_EQ(GetModuleHandleW(u"tsdb_dictionary_res_en.dll"), nullptr);
}

}  // namespace
}  // namespace tsdb
