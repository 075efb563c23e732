#include <gtest/gtest.h>

#include "foundation/errors/current_error.h"
#include "platform/system/registry.h"
#include "platform/text/utf8.h"
#include "support/formula/memory_host.h"
#include "support/formula/scoped_test_functions.h"
#include "support/platform/scoped_system_root.h"

namespace tsdb {
namespace {

TEST(ManagerLibrary, IsFoundBesideTheProgramAndHasNoFunctions) {
  FLUserFunctionManager::UnloadLibrary();
  MemoryHost host;
  ASSERT_EQ(host.Initialize(), kOk);
  EXPECT_EQ(host.GetUserFunctionManager()->GetNUserFunctions(), 0u);
  EXPECT_EQ(host.GetUserFunctionManager()->LookUpUF(u"EchoNumber"), std::nullopt);

  // An interface that outlives the binding keeps its library.
  FLUserFunctionManager::UnloadLibrary();
  EXPECT_EQ(host.GetUserFunctionManager()->GetTSToWordsDLLLoadStatus(), kOk);
}

TEST(ManagerLibrary, IsRefusedWhenMissingOrIncomplete) {
  const ScopedSystemRoot root;
  EXPECT_EQ(ScopedTestFunctions(u"nowhere").status(), 31685);
  EXPECT_EQ(ScopedTestFunctions(u"incomplete_manager").status(), 14721);
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 31681);

  // The next interface searches again.
  EXPECT_EQ(MemoryHost().Initialize(), kOk);
}

TEST(ManagerLibrary, IsLookedForInTheCommonFolderAfterTheDriversOwn) {
  const ScopedSystemRoot root;
  const RegistryKey key =
      RegistryKey::Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Tessera Labs\\9.0\\Tessera Reports");
  const KStringW folder = ScopedTestFunctions::FolderOf(u"test_functions");
  ASSERT_EQ(RegSetValueExW(key.get(), u"CommonFiles", 0, REG_SZ, folder.c_str(),
                           static_cast<DWORD>((folder.size() + 1) * sizeof(char16_t))),
            ERROR_SUCCESS);

  EXPECT_EQ(ScopedTestFunctions(u"nowhere").status(), kOk);
  EXPECT_EQ(ScopedTestFunctions(u"incomplete_manager").status(), 14721);
}

TEST(ManagerLibrary, WritesNumbersInWords) {
  MemoryHost host;
  ASSERT_EQ(host.Initialize(), kOk);
  const struct {
    double number;
    int decimals;
    int style;
    const char* words;
  } cases[] = {
      {0, 0, 0, "zero"},
      {1234.5, 2, 0, "one thousand two hundred thirty-four and 50 / 100"},
      {-2000019, 0, 0, "minus two million nineteen"},
      {99.996, 2, 2, "One hundred and 00 / 100"},
      {-0.004, 2, 1, "zero point zero zero"},
      {40.25, 1, 1, "forty point three"},
      {1e15, 0, 0, "one quadrillion"},
      {1e37, 0, 0, "(none)"},
      {1, 0, 3, "(none)"},
  };
  for (const auto& c : cases) {
    const auto words =
        host.GetUserFunctionManager()->TranslateNumberToWords(c.number, c.decimals, c.style);
    EXPECT_EQ(ToUtf8(words.value_or(u"(none)")), c.words);
  }
}

class StateKeepingHost : public MemoryHost {
 public:
  struct State : FLUFLStateInterface {
    KStringW GetModuleName() const override { return name; }
    Status ClearState(std::uint32_t) override { return kOk; }
    Status ReservedUFLQuery(std::uint32_t) override { return CKError::kCancelled; }

    KStringW name;
  };

  Status GetUFLState(std::u16string_view library,
                     std::unique_ptr<FLUFLStateInterface>& state) override {
    auto made = std::make_unique<State>();
    made->name = library;
    state = std::move(made);
    return kOk;
  }
};

class UserFunctionManager : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(host_.Initialize(), kOk); }

  FLUserFunctionManager& manager() { return *host_.GetUserFunctionManager(); }
  std::uint16_t IndexOf(const char16_t* name) { return manager().LookUpUF(name).value(); }

  double NextCount() {
    UFLCallRecord call = {.size = sizeof call};
    EXPECT_EQ(manager().CallUFEntry(IndexOf(u"NextCount"), call), UFL_OK);
    return call.result.number[0] / kNumberScale;
  }

  ScopedTestFunctions functions_;
  StateKeepingHost host_;
};

TEST_F(UserFunctionManager, DescribesFunctions) {
  const std::uint16_t index = IndexOf(u"difference");
  EXPECT_TRUE(manager().GetFunctionInfo(index)->parameterCount == 2);
  EXPECT_EQ(ToUtf8(manager().LoadUFText(index)), "Number Difference (...)");
  EXPECT_EQ(ToUtf8(manager().LoadUFTemplate(index)), "Difference (, )");
  EXPECT_EQ(ToUtf8(manager().LoadUFModuleName(index)), "probes");
  EXPECT_EQ(manager().GetFunctionInfo(60000), nullptr);

  UFLCallRecord call = {.size = sizeof call, .functionIndex = index};
  EXPECT_EQ(ToUtf8(manager().GetErrorText(call, UFL_FAILED)), "the probe was told to fail");
}

TEST_F(UserFunctionManager, ListsTheFunctionsInUseAndThenThoseThatWereStored) {
  for (const char16_t* name : {u"Stars", u"FailWith", u"NextCount", u"EchoDate"}) {
    ASSERT_EQ(manager().UsingFunction(IndexOf(name)), kOk);
  }
  ASSERT_EQ(manager().NotUsingFunction(IndexOf(u"EchoDate")), kOk);
  const UFUsedFunctionsInUFL stored[] = {
      {u"PROBES", {u"Old"}}, {u"gone", {u"Lost"}}, {u"idle", {}}};
  ASSERT_EQ(host_.SetUsedFunctionsInUFLs(stored), kOk);

  std::vector<UFUsedFunctionsInUFL> libraries;
  ASSERT_EQ(host_.GetUsedFunctionsInUFLs(libraries), kOk);
  KStringW list;
  for (const UFUsedFunctionsInUFL& used : libraries) {
    for (const KStringW& function : used.functions) list += used.library + u'.' + function + u' ';
  }
  EXPECT_EQ(ToUtf8(list), "probes.Stars probes.FailWith counter.NextCount gone.Lost ");
  EXPECT_TRUE(manager().FindLibraryOfFunction(u"LOST") == KStringW(u"gone"));
  EXPECT_FALSE(manager().FindLibraryOfFunction(u"Stars"));
}

TEST_F(UserFunctionManager, AJobKeepsTheStateOfTheLibrariesThatHaveOne) {
  ASSERT_EQ(manager().UsingFunction(IndexOf(u"NextCount")), kOk);
  ASSERT_EQ(manager().UsingFunction(IndexOf(u"Stars")), kOk);
  ASSERT_EQ(manager().StartJob(1), kOk);

  EXPECT_EQ(NextCount(), 1);
  EXPECT_EQ(manager().SaveUFLState(1, u"counter", 7), kOk);
  EXPECT_EQ(NextCount(), 2);
  EXPECT_EQ(manager().RestoreUFLState(1, u"counter", 7), kOk);
  EXPECT_EQ(NextCount(), 2);
  EXPECT_EQ(manager().RestoreUFLState(1, u"counter", 8), 29329);

  FLUFLStateInterfaceList states;
  ASSERT_EQ(manager().ResetUFLStates(1, states), kOk);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(ToUtf8(states[0]->GetModuleName()), "counter");
  EXPECT_EQ(FLUserFunctionManager::NotifyUFLStates(1, states), CKError::kCancelled);

  ASSERT_EQ(manager().EndJob(1), kOk);
  ASSERT_EQ(manager().ResetUFLStates(1, states), kOk);
  EXPECT_TRUE(states.empty());
}

}  // namespace
}  // namespace tsdb
