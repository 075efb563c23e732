#include "foundation/text/path.h"

#include <gtest/gtest.h>

#include <string>

namespace tsdb {
namespace {

TEST(Path, SplitsIntoPartsThatMakeItAgain) {
  const struct {
    std::u16string_view path, drive, folder, name, extension;
    unsigned flags;
  } cases[] = {
      {u"D:\\dir\\file.tar.gz", u"D:", u"\\dir\\", u"file.tar", u".gz", 30},
      {u"*.dct", u"", u"", u"*", u".dct", 7},
      {u"a.b?/c", u"", u"a.b?/", u"c", u"", 12},
      {u"D:.ini", u"D:", u"", u"", u".ini", 22},
      {u"dir\\", u"", u"dir\\", u"", u"", 8},
      {u"", u"", u"", u"", u"", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const PathStrings parts = CKSplitPathStrings(test.path);
    EXPECT_EQ(parts.drive, test.drive);
    EXPECT_EQ(parts.folder, test.folder);
    EXPECT_EQ(parts.name, test.name);
    EXPECT_EQ(parts.extension, test.extension);
    EXPECT_EQ(parts.flags, test.flags);
    EXPECT_EQ(CKMakePath(parts.drive, parts.folder, parts.name, parts.extension), test.path);
  }
  EXPECT_EQ(CKMakePath(u"D", u"dir", u"file", u"dct"), u"D:dir\\file.dct");
  EXPECT_EQ(CKSplitPathStrings(std::u16string(300, u'n') + u".x").name.size(), 255u);
}

TEST(Path, ComparesFullFormsWithoutCase) {
  EXPECT_EQ(CKFullPathLower(u"Z:/Data/x/../A.DCT"), u"z:\\data\\a.dct");
  EXPECT_TRUE(CKIsSamePath(u"a.dct", u".\\A.DCT"));
  EXPECT_FALSE(CKIsSamePath(std::u16string(300, u'a'), std::u16string(300, u'b')));
}

}  // namespace
}  // namespace tsdb
