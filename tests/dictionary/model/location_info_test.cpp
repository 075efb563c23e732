#include "dictionary/model/location_info.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/model/safe_identifier.h"

namespace tsdb {
namespace {

TEST(LocationInfo, SplitsAPathUnlessItIsKeptWhole) {
  const LocationInfo file(u"D:\\Reports\\Sales.dbf");
  EXPECT_EQ(file.GetAbsoluteLocation(), u"D:\\Reports\\");
  EXPECT_EQ(file.GetFileStem(), u"Sales");
  EXPECT_EQ(file.GetFullPath(), u"D:\\Reports\\Sales.dbf");

  const LocationInfo table(u"db/dbo.Sales", LocationInfo::PathUse::kKeepWhole);
  EXPECT_EQ(table.GetFileName(), u"db/dbo.Sales");
  EXPECT_EQ(table.GetFullPath(), u"db/dbo.Sales");
}

TEST(LocationInfo, MakesALocationRelativeWhereAFolderIsShared) {
  const struct {
    std::u16string absolute, base, relative;
  } cases[] = {
      {u"D:\\Data\\Sales\\", u"d:\\data\\reports\\", u"..\\Sales\\"},
      {u"D:\\Data\\Sales\\", u"D:\\Data\\Sales\\", u""},
      {u"D:\\Data\\Sales\\", u"D:\\Data\\Sales2\\x\\", u"..\\..\\Sales\\"},
      {u"D:\\Data\\Sales\\", u"D:/Data/", u"Sales\\"},
      {u"D:\\Data\\", u"E:\\Data\\", u"unchanged"},
      {u"Data\\", u"Docs\\", u"unchanged"},
      {u"D:\\Data\\", u"", u"unchanged"},
  };
  for (const auto& test : cases) {
    LocationInfo location(u"f", u"unchanged", test.absolute);
    location.MakeRelative(test.base);
    EXPECT_EQ(std::u16string(location.GetRelativeLocation()), test.relative);
  }
}

TEST(LocationInfo, ResolvesAgainstABaseFolder) {
  const struct {
    std::u16string relative, base, path;
  } cases[] = {
      {u"..\\..\\x\\", u"D:\\a\\b\\c\\", u"D:\\a\\x\\f"},
      {u"", u"D:\\a\\", u"D:\\a\\f"},
      {u"x\\", u"D:\\a\\", u"D:\\a\\x\\f"},
      {u"../x/", u"/a/b/", u"/a/x/f"},
      {u".cache\\", u"D:\\a\\", u"D:\\a\\.cache\\f"},
      {u"..\\.cache\\", u"D:\\a\\", u"D:\\.cache\\f"},
      {u"..\\..\\x\\", u"D:\\a\\", u"none"},
      {u"x\\", u"", u"none"},
  };
  for (const auto& test : cases) {
    const auto path = LocationInfo(u"f", test.relative, u"Z:\\").GetResolvedPath(test.base);
    EXPECT_EQ(std::u16string(path.value_or(u"none")), test.path);
  }
}

TEST(SafeIdentifier, ReplacesRefusedCharactersAfterTrimming) {
  EXPECT_EQ(MakeSafeIdentifier(u" a.b\t"), u"a_b");
  EXPECT_EQ(MakeSafeIdentifier(u"Order Details-2"), u"Order_Details_2");
  EXPECT_EQ(MakeSafeIdentifier(u"a.:{}()@&$#^!*~|%\", \t\r\n-+></\\`z").view(),
            u"a" + std::u16string(29, u'_') + u"z");
  EXPECT_EQ(MakeSafeIdentifier(u"[a]'=;?"), u"[a]'=;?");
}

}  // namespace
}  // namespace tsdb
