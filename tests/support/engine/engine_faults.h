// Wraps a query engine so that a test can count its calls and make any of them fail.
//
//   auto faults = std::make_shared<EngineFaults>();
//   ScopedClassRegistration engine(qe::kEngineClass, WithFaults(factory, faults));
//   faults->Fail("RecordSet::MoveNext", E_FAIL);
//
// A call is named after its interface without the "I". Everything reached from the engine is
// wrapped, except properties, columns, ranges and conditions. The engine's own calls on wrapped
// objects, such as reading a command's links as it runs, count too.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/activation.h"
#include "platform/com/com_ptr.h"
#include "tsdb/peers/query_engine.h"

namespace tsdb {

class EngineFaults {
 public:
  // From now on the call fails, after `successes` more that work. `text` becomes the thread's error
  // object; null leaves none.
  void Fail(const std::string& call, HRESULT result, const char16_t* text = nullptr,
            int successes = 0);
  void Heal() { failures_.clear(); }

  // The n-th call from now on fails, whichever it is, counting from 1. With 0 none does.
  void FailNth(int n, HRESULT result = E_FAIL, const char16_t* text = nullptr);
  // Empty until that call has come.
  std::string_view nthCall() const { return nthCall_; }

  int Count(std::string_view call) const;

  // Counts the call and answers S_OK, or the failure that it is to answer.
  HRESULT Enter(std::string_view call);

  // How many more times a record set says that it is still running.
  int runningStates = 0;

 private:
  struct Failure {
    HRESULT result;
    const char16_t* text;
    int successes;
  };

  std::map<std::string, Failure, std::less<>> failures_;
  std::map<std::string_view, int> counts_;
  Failure nth_ = {S_OK, nullptr, -1};
  std::string_view nthCall_;
};

ComPtr<IClassFactory> WithFaults(ComPtr<IClassFactory> factory,
                                 std::shared_ptr<EngineFaults> faults);

}  // namespace tsdb
