/*
 * Checks the chain of error records that each thread keeps, and the translation between
 * exceptions, HRESULTs and status codes. A chain runs from the newest record through its causes to
 * the root, and CurrentChain lists its codes in that order. The current error lasts from one
 * statement to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/errors/current_error.h"
#include "foundation/errors/error_exceptions.h"
#include "platform/com/hresult.h"
#include "support/allocation/allocation_fault.h"

namespace tsdb {
namespace {

using Codes = std::vector<Status>;

Codes CurrentChain() {
  Codes codes;
  for (CKErrorRef error = CKGetCurrentError(); error; error = error->cause()) {
    codes.push_back(error.code());
  }
  return codes;
}

// Throws the exception inside CKGuard, which turns it into a status and so also sets the current
// error.
template <class Exception>
Status StatusOf(const Exception& exception) {
  return CKGuard([&]() -> Status { throw exception; });
}

TEST(ErrorChain, TheCauseDecidesWhatStaysBelowANewRecord) {
  EXPECT_EQ(CKSetError(101), 101);
  CKSetError(102, 101);
  // The current code is 102, not 103, so the cause gets a record of its own on top of the old
  // chain.
  CKSetError(104, 103);
  EXPECT_EQ(CurrentChain(), (Codes{104, 103, 102, 101}));
  EXPECT_EQ(CKGetCurrentError()->GetRootCode(), 101);

  CKSetError(105, kOk, u"name");
  // The argument belongs to the very record that this call replaces, so it must be taken over
  // before that record goes.
  CKSetError(106, kOk, CKGetCurrentError()->argument());
  EXPECT_EQ(CurrentChain(), Codes{106});
  EXPECT_EQ(CKGetCurrentError()->argument(), u"name");

  EXPECT_EQ(CKSetError(kOk, 106), kOk);
  EXPECT_EQ(CurrentChain(), Codes{});
}

TEST(ErrorChain, AVeryLongOneIsFreed) {
  // Freeing the records by recursion, one call for each cause, would exhaust the stack at this
  // length.
  for (int i = 0; i < 200'000; ++i) CKSetError(101, 101);
  EXPECT_EQ(CKClearError(), kOk);
}

TEST(ErrorChain, WithoutMemoryTheCauseOrTheSharedRecordStandsIn) {
  const auto recordStarved = [](Status code, Status cause) {
    // Lives until the return, so the fault covers the making of the record and nothing after it.
    const AllocationFault fault;
    return CKSetError(code, cause, u"text");
  };
  CKSetError(101);
  EXPECT_EQ(recordStarved(102, 101), 102);
  // The new record could not be made, so its cause remains current; without a cause, 14594 takes
  // its place. The call still returns the code it was given.
  EXPECT_EQ(CurrentChain(), Codes{101});
  EXPECT_EQ(recordStarved(103, kOk), 103);
  EXPECT_EQ(CurrentChain(), Codes{14594});
  std::thread([&] { EXPECT_EQ(recordStarved(104, 105), 104); }).join();
}

TEST(ErrorChain, EachThreadHasItsOwnAndAllMayUseTheSharedRecords) {
  CKSetError(101);
  std::vector<std::thread> threads(4);
  for (std::thread& thread : threads) {
    thread = std::thread([] {
      EXPECT_FALSE(CKGetCurrentError());
      // All threads take and drop references to one shared record at once, so its count must bear
      // concurrent use.
      for (int i = 0; i < 20'000; ++i) CKPushError(102, CKStaticErrorInfo::For(14594));
      EXPECT_EQ(CurrentChain(), (Codes{102, 14594}));
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(CurrentChain(), Codes{101});
}

TEST(ErrorChain, TheDeepestRecordWithAMessageExplainsIt) {
  CKSetError(101);
  EXPECT_EQ(CKGetCurrentError().GetText().code, 101);
  EXPECT_EQ(CKGetCurrentError().GetText().text, u"");

  CKSetError(14531, 101, u"sales.dct");
  // The chain is now 14596, 14531, 101. The deepest record, 101, has no message, so 14531 explains
  // the error.
  CKSetError(14596, 14531);
  const ErrorText explanation = CKGetCurrentError().GetText();
  EXPECT_EQ(explanation.code, 14531);
  EXPECT_EQ(explanation.text, u"The file was not found.\nDetails: sales.dct");
}

TEST(ErrorExceptions, EveryExceptionIsAFailure) {
  EXPECT_EQ(StatusOf(std::bad_alloc()), 14594);
  EXPECT_EQ(StatusOf(CResourceException()), 14595);
  EXPECT_EQ(StatusOf(CInvalidArgException()), 14596);
  EXPECT_EQ(StatusOf(std::logic_error("")), 14596);
  EXPECT_EQ(StatusOf(7), 14596);
  EXPECT_EQ(StatusOf(CFileException(3)), 14532);
  EXPECT_EQ(CurrentChain(), Codes{14532});

  EXPECT_EQ(StatusOf(COleException(E_NOINTERFACE)), 14667);
  CKSetError(101, 14667);
  EXPECT_EQ(CKFindOleError(CKGetCurrentError())->argument(), u"OLE Error 0x80004002");

  EXPECT_EQ(CKErrorFromException(nullptr), kOk);
  // 1 is a success code as an HRESULT, but it too gives an error here.
  EXPECT_EQ(CKErrorFromHResult(1), 14596);
  EXPECT_EQ(CKErrorFromHResult(STG_E_INSUFFICIENTMEMORY), 14594);
}

TEST(ErrorExceptions, ARaisedCodeComesBackUnlessItsCauseIsGraver) {
  // Returns kOk only if there is no current error to throw, which the code 0 in the list tries
  // out.
  const auto raise = [] { return CKThrowCurrentError(), kOk; };
  for (const Status code : {0, 101, 14529, 14563, 14593, 14594, 14595, 14657, 14666, 14667}) {
    CKSetError(code);
    EXPECT_EQ(CKGuard(raise), code);
  }
  // The last of them was a plain record, without a result of its own.
  EXPECT_EQ(CKFindOleError(CKGetCurrentError())->scode(), E_FAIL);

  CKSetError(14531, 14594);
  // The cause at the root picks the exception, not the newer 14531 above it.
  EXPECT_THROW(raise(), std::bad_alloc);
}

}  // namespace
}  // namespace tsdb
