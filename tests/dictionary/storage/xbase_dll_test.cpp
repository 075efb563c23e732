/*
 * Drives the run-time loading of a library through its failures: no library, no exports, and a
 * start that fails. A call loads the library on demand, so trouble with loading comes back as the
 * status of the call itself. BoxRecorder is set up before the library and collects the message
 * boxes, whose count and text are then checked.
 */
#include "dictionary/storage/xbase_dll.h"

#include <gtest/gtest.h>

#include "dictionary/storage/library_search.h"
#include "foundation/errors/current_error.h"
#include "support/platform/system_doubles.h"

namespace tsdb {
namespace {

XDBStatus CloseATag(CXBaseDll& library) { return library.Call(&XBaseEntryPoints::closeTag, 1); }

TEST(XBaseDll, AMissingLibraryIsRecordedAndNotShown) {
  const BoxRecorder recorder;
  CXBaseDll library(u"v2absent.dll");
  const XDBStatus status = CloseATag(library);
  library.ReportResult(status);

  EXPECT_EQ(status, 4094);
  EXPECT_TRUE(IsXBaseFailure(status));
  EXPECT_EQ(CKGetCurrentError()->code(), 14722);
  EXPECT_TRUE(recorder.boxes().empty());
}

TEST(XBaseDll, EachMissingExportIsShownOnceAndTheLibraryStaysLoaded) {
  const BoxRecorder recorder;
  CXBaseDll library(u"D:\\elsewhere\\vxhollow.dll");
  EXPECT_EQ(CloseATag(library), 4093);
  // The second call adds no box: the count below is still that of one round, eleven exports and
  // one warning.
  EXPECT_EQ(CloseATag(library), 4093);
  EXPECT_TRUE(IsXBaseFailure(4093));
  EXPECT_FALSE(IsXBaseFailure(4092));
  EXPECT_TRUE(library.IsLoaded());

  // Eleven exports, and the warning that there was nothing to start.
  ASSERT_EQ(recorder.boxes().size(), 12U);
  EXPECT_TRUE(recorder.boxes().front().text == u"Error code 28843");
  EXPECT_TRUE(recorder.boxes().back().text == u"A dictionary table gave a warning: status 4093");
}

TEST(XBaseDll, ALibraryThatCannotStartIsFreedAndTriedAgain) {
  const BoxRecorder recorder;
  CXBaseDll library(u"v2failing.dll");
  EXPECT_EQ(library.EnsureLoaded(), 28844);
  EXPECT_EQ(library.handle(), nullptr);
  EXPECT_TRUE(recorder.boxes().back().text == u"A dictionary table could not be used: status -7");

  // The call makes a second attempt at loading, which shows boxes again and brings the total to
  // 22.
  EXPECT_EQ(CloseATag(library), 4094);
  EXPECT_EQ(recorder.boxes().size(), 22U);
}

TEST(XBaseDll, TheNextCallAfterUnloadingLoadsAgain) {
  ASSERT_EQ(CXBaseDll::Instance().EnsureLoaded(), kOk);
  UnloadXBaseLibrary();
  EXPECT_FALSE(IsXBaseLibraryLoaded());
  // A negative status cannot be the loader's own 4093 or 4094, so it shows that the call got
  // through to the reloaded library.
  EXPECT_LT(CallXBase(&XBaseEntryPoints::closeTag, 12345), 0);
  EXPECT_TRUE(IsXBaseLibraryLoaded());
}

// The file name after the last separator is what counts; the characters of the folder do not make
// up for its length of one.
TEST(DbDll, RefusesANameWithoutASecondCharacter) { EXPECT_ANY_THROW(DBDLL(u"C:\\lib\\v")); }

TEST(DbDll, AFolderListSkipsEmptyItemsAndDoublesNoSeparator) {
  std::vector<KStringW> paths;
  // NextListItem takes the next non-empty item off the front of list until none is left. Of the
  // three items here, two end in a separator and keep it, and c gets a backslash.
  for (std::u16string_view list = u";;C:\\a\\;;b/;c", item; NextListItem(list, item);) {
    paths.push_back(JoinPath(item, u"x.dll"));
  }
  EXPECT_EQ(paths, (std::vector<KStringW>{u"C:\\a\\x.dll", u"b/x.dll", u"c\\x.dll"}));
}

TEST(DbDll, MapsALibrarysErrorsAndShowsTheGraveOnes) {
  const BoxRecorder recorder;
  EXPECT_EQ(MapDllErrorToMessage(16, u""), 0);
  EXPECT_EQ(MapDllErrorToMessage(7, u""), 14596);
  EXPECT_EQ(MapDllErrorToMessage(13, u""), 28857);
  EXPECT_TRUE(recorder.boxes().empty());
  EXPECT_EQ(MapLastDllError(9), 28807);
  EXPECT_EQ(recorder.boxes().size(), 1U);
}

}  // namespace
}  // namespace tsdb
