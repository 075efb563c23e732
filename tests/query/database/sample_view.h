// A test that has a dictionary file, and finds none left open or lying about afterwards.
#pragma once

#include <gtest/gtest.h>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/open_dictionaries.h"
#include "dictionary_builder/builder.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb {

class SampleViewTest : public testing::Test {
 protected:
  SampleViewTest() { CreateOpenDictionaryList(); }

  void TearDown() override {
    dictionary_ = {};
    EXPECT_EQ(GetOpenDictionaryCount(), 0u);
    EXPECT_EQ(root_.TemporaryFiles(), std::vector<std::string>());
    CloseAllDictionaries();
  }

  // Its first view has id 2.
  static builder::Description Sample() {
    builder::Description sample;
    sample.tables = {
        {u"orders", builder::InFile{u"D:\\Data\\orders.dbf"}, {{u"ID"}, {u"Customer"}}},
        {u"Customers",
         builder::OnServer{u"server", u"sales", u"ann"},
         {{u"ID"}, {u"name", kDbString, 20, u"Name"}}}};
    sample.tables[0].shownAs = u"Orders";
    sample.formulas = {{u"orders", u"Net", u"{orders.ID} * 2"}};
    return sample;
  }

  // Builds and opens the dictionary, and loads the tables of its first view.
  DictView& Open(const builder::Description& description = Sample()) {
    builder::BuildDictionary(root_.Write(u"data\\sales.dc5", ""), description);
    dictionary_ = OpenDictionary(path_, u"");
    DictView& view = *dictionary_->GetView(0);
    for (const auto& table : view.GetTableList()) EXPECT_TRUE(ScopedOpen(*table));
    return view;
  }

  ScopedSystemRoot root_;
  BoxRecorder boxes_;
  const std::u16string path_ = root_.Path(u"data\\sales.dc5");
  DictionaryRef dictionary_;
};

}  // namespace tsdb
