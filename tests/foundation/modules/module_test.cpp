/*
 * Checks the wrapper around one dynamic library and the module object that looks after libraries,
 * thread states, resources, process items and the message loop. LoggingLibrary writes its letter
 * to a shared string when it is unloaded, so the tests can read the number and order of unloads
 * from that string. Failed loads are followed through the current error, which lives in the state
 * of the attached thread.
 */
#include "foundation/modules/module.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "foundation/errors/current_error.h"
#include "foundation/messages/message_format.h"
#include "platform/system/libraries.h"
#include "platform/system/windowing.h"

namespace tsdb {
namespace {

constexpr char16_t kLibrary[] = u"sample_res_en.dll";

// Logs its label when it is unloaded.
class LoggingLibrary : public CKDLL {
 public:
  LoggingLibrary(char label, std::string& log, Status verdict = kOk)
      : CKDLL(kLibrary), label_(label), log_(log), verdict_(verdict) {}
  // Unload has to run here. Once the base destructor runs, the override of OnUnload can no longer
  // be reached and the letter would not be logged.
  ~LoggingLibrary() override { CKDLL::Unload(); }

 private:
  Status OnLoad() override { return verdict_; }
  Status OnUnload() override {
    log_ += label_;
    return kOk;
  }

  char label_;
  std::string& log_;
  Status verdict_;
};

TEST(Library, LoadsOnceAndUnloadsWithItsObject) {
  std::string unloaded;
  {
    LoggingLibrary library('a', unloaded);
    EXPECT_EQ(library.Load(), kOk);
    EXPECT_EQ(library.Load(), kOk);
    std::uint32_t (*function)() = nullptr;
    EXPECT_FALSE(library.Bind(function, "Absent"));
    ASSERT_TRUE(library.Bind(function, "GetResDllVersion"));
    EXPECT_EQ(function(), 0x08000000u);
  }
  EXPECT_EQ(unloaded, "a");
  EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
}

TEST(Library, ThatFailedIsNotTriedAgain) {
  CKDLL missing(u"absent.dll");
  EXPECT_EQ(missing.Load(), 14722);
  // The second attempt gets a code of its own, 14723, in place of the 14722 that named the real
  // failure.
  EXPECT_EQ(missing.Load(), 14723);
  EXPECT_EQ(CKGetCurrentError()->argument(), u"absent.dll");

  std::string unloaded;
  LoggingLibrary refused('a', unloaded, 101);
  // The library itself loads, but OnLoad answers 101. Load then reports 14721 with 101 as its
  // cause and lets the library go again.
  EXPECT_EQ(refused.Load(), 14721);
  EXPECT_EQ(CKGetCurrentError()->cause().code(), 101);
  EXPECT_EQ(refused.Load(), 14723);
  EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
}

TEST(Module, UnloadsItsLibrariesLatestFirstOnExit) {
  std::string unloaded;
  CKModule module;
  ASSERT_TRUE(module.InitInstance());
  // These three objects are not deleted here; ExitInstance unloads them in reverse order. The
  // temporary 'x' dies at the end of its own statement and logs first, so the result is "xcba".
  for (const char label : {'a', 'b', 'c'}) (new LoggingLibrary(label, unloaded))->Load();
  LoggingLibrary('x', unloaded).Load();
  module.ExitInstance();
  EXPECT_EQ(unloaded, "xcba");
}

TEST(Module, AttachesAThreadOnceAndMayShareItsState) {
  CKModule module;
  module.AttachThread();
  CKSetError(101);
  module.AttachThread();
  EXPECT_FALSE(CKGetCurrentError());

  CK_THREAD_STATE* state = module.GetThreadState();
  // The new thread can detach without having attached. It then joins the first thread's state, so
  // the error 102 set there is the one the first thread reads after join().
  std::thread([&] {
    EXPECT_TRUE(module.DetachThread());
    module.AttachThread(state);
    CKSetError(102);
  }).join();
  EXPECT_EQ(CKGetCurrentError().code(), 102);
  EXPECT_EQ(state->useCount, 1);  // the other thread let go as it ended
  module.DetachThread();
  EXPECT_EQ(module.GetThreadState(), nullptr);
}

TEST(Module, TakesItsResourcesFromTheLibraryOfTheUsersLanguage) {
  constexpr LANGID kGerman = 0x0407;
  CKModule module;
  // The version must match what the library reports, 0x08000000, so 1 is refused.
  EXPECT_EQ(module.LoadResourceLibrary(u"sample_res_", 1, 0), 14721);
  EXPECT_EQ(module.LoadResourceLibrary(u"sample_res_", 0x08000000, kGerman), kOk);
  // German was asked for, yet the module ends with US English, and message 100 comes from
  // sample_res_en.
  EXPECT_EQ(module.language(), 0x0409);
  EXPECT_EQ(CKFormatMessage(100), KStringW(u"sample_res_en"));
  module.ExitInstance();
  EXPECT_EQ(CKFormatMessage(100), std::nullopt);
}

TEST(Module, KeepsItemsForTheProcess) {
  CKModule module;
  // The item lives on the stack, so the module may keep its address but must not delete it on
  // removal.
  CKObject item;
  module.SetProcessItem(1, &item);
  module.RemoveProcessItem(2);
  EXPECT_EQ(module.GetProcessItem(1), &item);
  module.RemoveProcessItem(1);
  EXPECT_EQ(module.GetProcessItem(1), nullptr);
}

TEST(Module, PumpsUntilTheQuitMessage) {
  CKModule module;
  EXPECT_FALSE(module.IdleUntilMessage());
  PostQuitMessage(0);
  // The waiting quit message does not make this call answer false; PumpMessage still finds it and
  // does.
  EXPECT_TRUE(module.PumpWaitingMessages());
  EXPECT_FALSE(module.PumpMessage());
}

}  // namespace
}  // namespace tsdb
