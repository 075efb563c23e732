// The rules of the logon that need no connection. tests/end_to_end has the rest.
#include <gtest/gtest.h>

#include "driver/logon/relative_path.h"
#include "driver/logon/server_match.h"
#include "driver/properties/property_collection.h"
#include "driver/records/error_info.h"
#include "driver/session/data_access_name.h"
#include "driver/session/engine_errors.h"
#include "platform/automation/bstr.h"
#include "platform/com/com_object.h"
#include "platform/com/error_info.h"
#include "platform/text/utf8.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {
namespace {

// The comparison ignores case, as QXSSQL.DLL shows. A library without a data access name of its
// own gets the prefix tsdb_ and a name starting with q2: qxirjet.dll loses qxir and gains q2b,
// QXBXBSE.DLL swaps QX for q2 and keeps the case of the rest, and Q2BDBF.DLL stays as it is.
// Unknown names give an empty text, and so does the single letter q, which is too short to hold a
// prefix.
TEST(DataAccessNameTest, FollowsTheLibrarysName) {
  const std::pair<const char16_t*, const char*> cases[] = {{u"QXSSQL.DLL", "odbc"},
                                                           {u"q2sodbc.dll", "odbc"},
                                                           {u"q2sora7.dll", "oracle"},
                                                           {u"qxsmon.dll", "ado"},
                                                           {u"q2soledb.dll", "ado"},
                                                           {u"qxsfs.dll", "filesystem"},
                                                           {u"qxirdao.dll", "dao"},
                                                           {u"q2bdao.dll", "dao"},
                                                           {u"qxirjet.dll", "tsdb_q2bjet.dll"},
                                                           {u"QXBXBSE.DLL", "tsdb_q2BXBSE.DLL"},
                                                           {u"Q2BDBF.DLL", "tsdb_Q2BDBF.DLL"},
                                                           {u"other.dll", ""},
                                                           {u"q", ""}};
  for (const auto& [library, name] : cases) {
    EXPECT_EQ(ToUtf8(LegacyDriverToDataAccessName(library)), name);
  }
}

// The result 1 is a success code in COM but maps to 11 here, the same as the general failure
// 0x80004005. A caller that tests just for negative results would therefore judge it differently
// from this function.
TEST(EngineErrorsTest, MapsTheEnginesCodes) {
  const std::pair<std::uint32_t, int> cases[] = {{0, 0},
                                                 {1, 11},
                                                 {0x80004001, 13},
                                                 {0x80004004, 20},
                                                 {0x80004005, 11},
                                                 {0x80049000, 202},
                                                 {0x80049002, 303},
                                                 {0x80049003, 400},
                                                 {0x80049004, 600},
                                                 {0x80049005, 700},
                                                 {0x80049017, 224},
                                                 {0x80049100, 221},
                                                 {0x80049204, 30},
                                                 {0x8007000E, 10},
                                                 {0x80070057, 12}};
  for (const auto& [result, code] : cases) EXPECT_EQ(HResultToDbResult(MakeHResult(result)), code);
}

// Keeps the bare pointer, so the text must outlive the item; the tests pass literals.
class ErrorItem final : public ComObject<qe::IErrorItem> {
 public:
  explicit ErrorItem(const char16_t* text) : text_(text) {}
  // The string is allocated anew for each call, because the caller of a COM method frees the text
  // it receives.
  HRESULT WINAPI GetText(BSTR* text) override {
    *text = SysAllocString(text_);
    return S_OK;
  }

 private:
  const char16_t* text_;
};

// Stands in for the engine's error object. SetErrorInfo needs an IErrorInfo, and the list of texts
// is reached from that same object by asking for its second interface. The IErrorInfo methods give
// nothing, so a text in the result can have come from the items alone.
class ErrorList final : public ComObject<IErrorInfo, qe::IErrorList> {
 public:
  explicit ErrorList(std::vector<const char16_t*> texts) : texts_(std::move(texts)) {}

  HRESULT WINAPI Count(LONG* count) override {
    *count = static_cast<LONG>(texts_.size());
    return S_OK;
  }
  HRESULT WINAPI Item(LONG index, qe::IErrorItem** item) override {
    // Items are counted from 0. An index at or past Count() throws, so a reader that runs beyond
    // the list does not go unnoticed.
    return MakeComObject<ErrorItem>(texts_.at(index)).CopyTo(item);
  }

  HRESULT WINAPI GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetSource(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetDescription(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetHelpFile(BSTR*) override { return E_NOTIMPL; }
  HRESULT WINAPI GetHelpContext(DWORD*) override { return E_NOTIMPL; }

 private:
  std::vector<const char16_t*> texts_;
};

TEST(EngineErrorsTest, OfAListTheLastTextCountsUnlessOneIsEmpty) {
  // Puts a list on the thread and has it turned into a record, as after a failed engine call. The
  // thread holds its own reference to the list, so the temporary pointer may go before
  // BuildEngineErrorInfo runs. The record comes out through the reporter, and the returned pointer
  // takes it over.
  const auto report = [](std::vector<const char16_t*> texts) {
    SetErrorInfo(0, MakeComObject<ErrorList>(std::move(texts)).get());
    DbErrorInfo* error = nullptr;
    BuildEngineErrorInfo(qe::kQueryFailed, ErrorReporter(&error));
    return ErrorInfoPtr(error);
  };

  const ErrorInfoPtr last = report({u"first", u"last"});
  EXPECT_EQ(last->code, 700);
  EXPECT_EQ(ToUtf8(last->message), "last");
  // One empty text spoils the list even if a good one follows: the code falls back from 700 to the
  // general 11, as it does for a list without items.
  EXPECT_EQ(report({u"", u"last"})->code, 11);
  EXPECT_EQ(report({})->code, 11);
}

TEST(RelativePathTest, WalksFromTheBase) {
  const struct {
    const char16_t* path;
    const char16_t* base;
    const char* resolved;
  } cases[] = {{u"../b/./x.db", u"C:\\a\\c", "C:\\a\\b\\x.db"},
               {u"..\\..\\..\\b\\", u"C:\\a\\", "C:\\b\\"},
               {u"\\b", u"C:\\a", "C:\\b"},
               {u"..", u"C:\\a", ".."},
               {u"b/x", u"\\a", "b\\x"},
               {u"D:/x", u"C:\\a", "D:/x"},
               {u"", u"C:\\a", ""}};
  for (const auto& [path, base, resolved] : cases) {
    EXPECT_EQ(ToUtf8(ResolveRelativePath(path, base)), resolved);
  }
}

TEST(ServerMatchTest, ComparesTheUserOnlyWhenAsked) {
  const auto logon = [](const char16_t* server, const char16_t* user) {
    PropertiesPtr properties = NewRecord<DbPropertyCollection>();
    Append(*properties, MakeTextProperty(u"Server", server));
    Append(*properties, MakeTextProperty(u"User ID", user));
    return properties;
  };
  const PropertiesPtr ann = logon(u"till", u"ann");
  const PropertiesPtr bob = logon(u"TILL", u"bob");

  // The server names differ in case alone and so count as equal. The last argument brings the user
  // into the comparison, and ann and bob then tell the two apart.
  EXPECT_TRUE(MatchServerLogonProperties(ann.get(), bob.get(), false));
  EXPECT_FALSE(MatchServerLogonProperties(ann.get(), bob.get(), true));
  EXPECT_FALSE(MatchServerLogonProperties(ann.get(), logon(u"office", u"ann").get(), false));
  // A missing collection matches nothing and is not an error.
  EXPECT_FALSE(MatchServerLogonProperties(ann.get(), nullptr, false));
  EXPECT_TRUE(MatchLogonPropertyValue(*ann, *ann, u"Server"));
  // A property that neither side has is no match, even when a collection is compared with itself.
  EXPECT_FALSE(MatchLogonPropertyValue(*ann, *ann, u"Database"));
}

}  // namespace
}  // namespace tsdb
