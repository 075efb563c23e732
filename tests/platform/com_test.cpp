/*
 * Exercises object creation through a registered class factory, the error object of a thread, and
 * GUID formatting. Counter keeps its number of living instances in a static, so a test can tell
 * whether the references to it were released. A class exists only as long as its scoped
 * registration, which is why creation is tried both inside and after that block.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/automation/bstr.h"
#include "platform/com/com_object.h"
#include "platform/com/error_info.h"

namespace tsdb {
namespace {

struct ICounter : IDispatch {
  static constexpr IID kIid = {0x7A3B0001, 0x1111, 0x4222, {0x83, 1, 2, 3, 4, 5, 6, 7}};
};
constexpr CLSID kCounterClass = {0x7A3B0002, 0x1111, 0x4222, {0x83, 1, 2, 3, 4, 5, 6, 7}};

struct Counter : DispatchObject<ICounter> {
  Counter() { ++alive; }
  ~Counter() override { --alive; }
  static inline int alive = 0;
};

template <typename Interface>
HRESULT Create(ComPtr<Interface>& object) {
  return CoCreateInstance(kCounterClass, nullptr, CLSCTX_INPROC_SERVER, Interface::kIid,
                          object.ReceiveVoid());
}

TEST(Com, CreatesObjectsOfAClassWhileItIsRegistered) {
  ComPtr<ICounter> counter;
  ComPtr<IErrorInfo> other;
  {
    const ScopedClassRegistration registration(
        kCounterClass, MakeClassFactory([] { return MakeComObject<Counter>(); }));
    EXPECT_EQ(Create(counter), S_OK);
    // Counter has no such interface, so the query fails after the object was made. The count of
    // one below proves that this object was destroyed again.
    EXPECT_EQ(Create(other), E_NOINTERFACE);
    EXPECT_TRUE(QueryAs<IDispatch>(counter.get()));
    EXPECT_EQ(Counter::alive, 1);
  }
  // Passing the counter as output again gives up its earlier reference even though creation fails,
  // so the count drops to zero.
  EXPECT_TRUE(FAILED(Create(counter)));
  EXPECT_EQ(Counter::alive, 0);
}

TEST(Com, TheErrorObjectBelongsToItsThreadAndIsTakenOnce) {
  ComPtr<ICreateErrorInfo> made;
  ASSERT_EQ(CreateErrorInfo(made.Receive()), S_OK);
  made->SetDescription(u"No such table");
  SetErrorInfo(0, QueryAs<IErrorInfo>(made.get()).get());

  ComPtr<IErrorInfo> taken;
  std::thread([&] { EXPECT_EQ(GetErrorInfo(0, taken.Receive()), S_FALSE); }).join();
  ASSERT_EQ(GetErrorInfo(0, taken.Receive()), S_OK);
  Bstr description;
  taken->GetDescription(description.Receive());
  EXPECT_TRUE(description.view() == u"No such table");
  // Reading took the object away from the thread, so a second read finds none.
  EXPECT_EQ(GetErrorInfo(0, taken.Receive()), S_FALSE);
}

TEST(Com, WritesAGuidInBraces) {
  char16_t text[kGuidTextCapacity];
  // The capacity includes the terminator. One unit less gives 0, not a shortened text.
  EXPECT_EQ(StringFromGUID2(kCounterClass, text, kGuidTextCapacity - 1), 0);
  ASSERT_EQ(StringFromGUID2(kCounterClass, text, kGuidTextCapacity), kGuidTextCapacity);
  EXPECT_TRUE(std::u16string_view(text) == u"{7A3B0002-1111-4222-8301-020304050607}");
}

}  // namespace
}  // namespace tsdb
