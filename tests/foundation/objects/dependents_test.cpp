/*
 * Checks that dependents are called from the last to the first, even when one of them removes
 * entries from the list during its own call.
 */
#include "foundation/objects/dependents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tsdb {
namespace {

struct Watcher : CKObject {
  Watcher(char letter, std::string& log) : name(letter), calls(log) {}

  void Update(CKObjectWithDependencies& sender, UpdateHint, std::intptr_t) override {
    calls += name;
    for (const Watcher* watcher : removes) sender.RemoveDependent(*watcher);
  }

  char name;
  std::string& calls;
  std::vector<const Watcher*> removes;
};

TEST(Dependents, AreNotifiedLastFirstWhileTheListChanges) {
  // With "a", c removes slot 0, so b and c move down to slots 0 and 1. The walk goes on at slot 1,
  // meets c again and then b: "ccb".
  const struct {
    std::string removedByTheLast, calls;
  } cases[] = {{"", "cba"}, {"c", "cba"}, {"abc", "c"}, {"a", "ccb"}};
  for (const auto& test : cases) {
    std::string calls;
    Watcher watchers[] = {{'a', calls}, {'b', calls}, {'c', calls}};
    for (const char name : test.removedByTheLast) {
      watchers[2].removes.push_back(&watchers[name - 'a']);
    }
    {
      CKObjectWithID sender(1);
      for (Watcher& watcher : watchers) sender.AddDependent(watcher);
      sender.NotifyDependents(UpdateHint::kBeingDeleted);
    }
    EXPECT_EQ(calls, test.calls);
  }
}

}  // namespace
}  // namespace tsdb
