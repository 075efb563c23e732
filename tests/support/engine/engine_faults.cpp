/*
 * Puts a wrapper around the query engine's objects, so that a test can count the calls made to
 * them and make chosen ones fail. WithFaults wraps each engine that the factory creates; from
 * there wrapping spreads, because a wrapper also wraps the objects that its calls hand out. Before
 * a call is forwarded, EngineFaults::Enter counts it and decides whether it fails. The wrappers
 * share one EngineFaults, so its counts run across all objects, and the test may change its
 * settings between calls.
 */
#include "support/engine/engine_faults.h"

#include <type_traits>

#include "query_engine/objects/method.h"

namespace tsdb {
namespace {

using namespace qe;
using Faults = std::shared_ptr<EngineFaults>;

// Only a wrapper answers to this, so that none is wrapped again.
constexpr IID kWrapperIid = EngineIid(0xFF);

// The object's wrapper, or the object itself where it needs none.
ComPtr<IUnknown> Wrap(IUnknown* object, const Faults& faults);

// Holds the real object and implements the same interface. Objects passed in as arguments go on as
// they are, wrappers included, so if the engine calls such an argument, that call is counted and
// can fail as well.
template <class Interface>
class Wrapper : public DispatchObject<Interface> {
 public:
  using Wrapped = Interface;

  Wrapper(ComPtr<Interface> inner, Faults faults)
      : faults_(std::move(faults)), inner_(std::move(inner)) {}

  // The real object is not asked, so a caller cannot get past the wrapper. For kWrapperIid the
  // wrapper hands out its own IUnknown, which is how Wrap recognises it.
  HRESULT WINAPI QueryInterface(const IID& iid, void** object) override {
    return DispatchObject<Interface>::QueryInterface(iid == kWrapperIid ? IUnknown::kIid : iid,
                                                     object);
  }

 protected:
  template <class Method, class... Arguments>
  HRESULT Call(std::string_view name, Method method, Arguments&&... arguments) {
    return CatchComErrors([&] {
      // When this fails, the real method does not run at all, so the engine's state stays as it
      // was.
      HRESULT result = faults_->Enter(name);
      // The arguments are passed as lvalues, not forwarded, because WrapResult needs them
      // afterwards.
      if (SUCCEEDED(result)) result = (inner_.get()->*method)(arguments...);
      if (SUCCEEDED(result)) (WrapResult(arguments), ...);
      return result;
    });
  }

  Faults faults_;

 private:
  // Acts only on out parameters for COM objects. An ICollection** qualifies. A plain ICollection*
  // is an input and has one pointer too few, and a BSTR* has two levels but no IUnknown beneath
  // them.
  template <class Argument>
  void WrapResult(const Argument& out) {
    using Object = std::remove_pointer_t<std::remove_pointer_t<Argument>>;
    if constexpr (std::is_same_v<Argument, Object**> && std::is_base_of_v<IUnknown, Object>) {
      // Takes over the caller's reference and clears the out parameter, so that nothing is leaked
      // or left dangling if wrapping throws.
      const auto made = ComPtr<Object>::Adopt(std::exchange(*out, nullptr));
      *out = QueryAs<Object>(Wrap(made.get(), faults_).get()).Detach();
    }
  }

  ComPtr<Interface> inner_;
};

// One method of the wrapper of I<Object>: its parameters, then their names.
#define FORWARD(Object, Name, parameters, ...)                      \
  HRESULT WINAPI Name parameters override {                         \
    return Call(#Object "::" #Name, &I##Object::Name, __VA_ARGS__); \
  }
// Separate from FORWARD, which without names would leave a stray comma in the call. Both build the
// name that Fail and Count go by, such as "RecordSet::MoveNext".
#define FORWARD0(Object, Name) \
  HRESULT WINAPI Name() override { return Call(#Object "::" #Name, &I##Object::Name); }

// Item hands out a bare IUnknown, so Wrap has to find out what kind of object it is. Kinds without
// a wrapper, such as columns and properties, come out as they are, and calls on them are not
// counted.
struct FaultyCollection final : Wrapper<ICollection> {
  using Wrapper::Wrapper;
  FORWARD(Collection, Item, (const VARIANT& key, IUnknown** item), key, item)
  FORWARD(Collection, Count, (LONG * count), count)
  FORWARD(Collection, Add, (IUnknown * item), item)
  FORWARD(Collection, Remove, (const VARIANT& key), key)
  FORWARD0(Collection, Clear)
};

struct FaultyEngineTable final : Wrapper<IEngineTable> {
  using Wrapper::Wrapper;
  FORWARD(EngineTable, GetName, (BSTR * name), name)
  FORWARD(EngineTable, GetAlias, (BSTR * alias), alias)
  FORWARD(EngineTable, GetColumns, (ICollection * *columns), columns)
  FORWARD(EngineTable, AddColumn,
          (const char16_t* name, const char16_t* qualifiedName, DbValueType type, LONG kind,
           ULONG length, LONG attributes, IColumn** column),
          name, qualifiedName, type, kind, length, attributes, column)
  FORWARD(EngineTable, GetShortName, (BSTR * name), name)
  FORWARD(EngineTable, GetPath, (BSTR * path), path)
  FORWARD(EngineTable, GetLogon, (ILogon * *logon), logon)
  FORWARD(EngineTable, GetIndexes, (ICollection * *indexes), indexes)
};

struct FaultyLogon final : Wrapper<ILogon> {
  using Wrapper::Wrapper;
  FORWARD(Logon, SetServerType, (const char16_t* serverType), serverType)
  FORWARD(Logon, GetProperties, (ICollection * *properties), properties)
  FORWARD(Logon, Logon, (LONG options), options)
  FORWARD(Logon, GetNeedsLogon, (VARIANT_BOOL * needsLogon), needsLogon)
  FORWARD(Logon, HandleUIPropertyRequest,
          (const VARIANT& requestCode, const char16_t* name, ICollection* properties,
           ICollection** answer),
          requestCode, name, properties, answer)
  FORWARD(Logon, AddTable,
          (const char16_t* shortName, const char16_t* path, const char16_t* name,
           const char16_t* alias, LONG tableKind, LONG sourceKind, IEngineTable** table),
          shortName, path, name, alias, tableKind, sourceKind, table)
  FORWARD(Logon, GetUIProperties, (ICollection * *properties), properties)
};

struct FaultyLink final : Wrapper<ILink> {
  using Wrapper::Wrapper;
  FORWARD(Link, GetFromColumn, (IColumn * *column), column)
  FORWARD(Link, SetFromColumn, (IColumn * column), column)
  FORWARD(Link, GetToColumn, (IColumn * *column), column)
  FORWARD(Link, SetToColumn, (IColumn * column), column)
  FORWARD(Link, GetComparison, (Comparison * comparison), comparison)
  FORWARD(Link, SetComparison, (Comparison comparison), comparison)
  FORWARD(Link, GetJoinKind, (JoinKind * kind), kind)
  FORWARD(Link, SetJoinKind, (JoinKind kind), kind)
};

// Hands out plain values only, so nothing here gets wrapped.
struct FaultyField final : Wrapper<IField> {
  using Wrapper::Wrapper;
  FORWARD(Field, GetDescription,
          (BSTR * name, BSTR* heading, DbValueType* type, ULONG* length, BSTR* qualifiedName,
           ULONG* engineValue),
          name, heading, type, length, qualifiedName, engineValue)
  FORWARD(Field, GetValue, (VARIANT * value), value)
};

struct FaultyRecordSet final : Wrapper<IRecordSet> {
  using Wrapper::Wrapper;
  // Pretends that the query is still running. With runningStates at 3, the next three successful
  // calls report kRunning and the fourth reports the real state. A failed call uses none up.
  HRESULT WINAPI GetState(RecordSetState* state) override {
    const HRESULT result = Call("RecordSet::GetState", &IRecordSet::GetState, state);
    if (SUCCEEDED(result) && faults_->runningStates > 0) {
      --faults_->runningStates;
      *state = RecordSetState::kRunning;
    }
    return result;
  }
  FORWARD0(RecordSet, MoveFirst)
  FORWARD0(RecordSet, MoveNext)
  FORWARD0(RecordSet, MovePrevious)
  FORWARD0(RecordSet, MoveLast)
  FORWARD(RecordSet, IsBOF, (VARIANT_BOOL * beforeFirst), beforeFirst)
  FORWARD(RecordSet, IsEOF, (VARIANT_BOOL * afterLast), afterLast)
  FORWARD(RecordSet, GetFields, (ICollection * *fields), fields)
  FORWARD(RecordSet, GetRecordCount, (LONG * count), count)
  FORWARD0(RecordSet, Close)
};

struct FaultyCommand final : Wrapper<ICommand> {
  using Wrapper::Wrapper;
  FORWARD(Command, GetColumns, (ICollection * *columns), columns)
  FORWARD(Command, SetFilter, (ICondition * filter), filter)
  FORWARD(Command, GetLinks, (ICollection * *links), links)
  FORWARD(Command, Execute, (LONG options, IRecordSet** records), options, records)
};

// The root from which the other wrappers are reached. MatchLogon may be given a wrapped logon and
// hand the same one back; Wrap then leaves it alone.
struct FaultyEngine final : Wrapper<IEngine> {
  using Wrapper::Wrapper;
  FORWARD(Engine, SetLanguage, (const char16_t* language), language)
  FORWARD(Engine, GetLogons, (ICollection * *logons), logons)
  FORWARD(Engine, GetProperties, (LONG options, ICollection** properties), options, properties)
  FORWARD(Engine, MatchLogon, (ILogon * logon, LONG options, ILogon** match), logon, options, match)
  FORWARD(Engine, SetClientId, (const char16_t* clientId), clientId)
  FORWARD(Engine, CreateLogon, (ILogon * *logon), logon)
  FORWARD(Engine, CreateProperty, (IProperty * *property), property)
  FORWARD(Engine, CreateRange, (IRange * *range), range)
  FORWARD(Engine, CreateCommand, (ICommand * *command), command)
  FORWARD(Engine, CreateCondition, (ICondition * *condition), condition)
  FORWARD(Engine, CreateLink, (ILink * *link), link)
};

// Tries the wrappers in the order listed and takes the first whose interface the object answers
// to. When the list is used up, the object itself is returned.
template <class Faulty, class... Others>
ComPtr<IUnknown> WrapAsOneOf(IUnknown* object, const Faults& faults) {
  if (auto inner = QueryAs<typename Faulty::Wrapped>(object)) {
    return MakeComObject<Faulty>(std::move(inner), faults);
  }
  if constexpr (sizeof...(Others) > 0) return WrapAsOneOf<Others...>(object, faults);
  return ComPtr(object);
}

ComPtr<IUnknown> Wrap(IUnknown* object, const Faults& faults) {
  ComPtr<IUnknown> wrapper;
  // A null object gives a null result. For an object that is already a wrapper, the query has
  // filled `wrapper` with it; a second layer would count each call twice.
  if (!object || SUCCEEDED(object->QueryInterface(kWrapperIid, wrapper.ReceiveVoid()))) {
    return wrapper;
  }
  return WrapAsOneOf<FaultyCollection, FaultyEngineTable, FaultyLogon, FaultyLink, FaultyField,
                     FaultyRecordSet, FaultyCommand, FaultyEngine>(object, faults);
}

}  // namespace

// Lets the call succeed `successes` times and fails it from then on: with 2, the third call and
// those after it fail. A second Fail for the same name replaces the first. The name must match
// exactly, since one that no wrapper uses simply never fires.
void EngineFaults::Fail(const std::string& call, HRESULT result, const char16_t* text,
                        int successes) {
  failures_[call] = {result, text, successes};
}

// Counts calls of whatever name from this moment and fails one only. nthCall_ is cleared so that
// it tells afterwards whether that call was reached.
void EngineFaults::FailNth(int n, HRESULT result, const char16_t* text) {
  nth_ = {result, text, n - 1};
  nthCall_ = {};
}

// Failed calls are included, because Enter counts before it decides.
int EngineFaults::Count(std::string_view call) const {
  const auto count = counts_.find(call);
  return count == counts_.end() ? 0 : count->second;
}

HRESULT EngineFaults::Enter(std::string_view call) {
  ++counts_[call];
  // For n = 3 successes goes 2, 1, 0; the third call finds 0 and fails, and the -1 left behind
  // disarms it. This comes before the failures by name, whose own countdown does not move on that
  // call.
  if (nth_.successes >= 0 && nth_.successes-- == 0) {
    nthCall_ = call;
    return ReportFailure(nth_.result, nth_.text);
  }
  const auto failure = failures_.find(call);
  // Once the successes are used up the number goes below 0, and the call keeps failing.
  if (failure == failures_.end() || failure->second.successes-- > 0) return S_OK;
  return ReportFailure(failure->second.result, failure->second.text);
}

// The engine is created by the real factory and wrapped before the client sees it. Engines made
// later share the same faults.
ComPtr<IClassFactory> WithFaults(ComPtr<IClassFactory> factory, Faults faults) {
  return MakeClassFactory([factory, faults] {
    ComPtr<IEngine> engine;
    ThrowIfFailed(factory->CreateInstance(nullptr, IEngine::kIid, engine.ReceiveVoid()));
    return Wrap(engine.get(), faults);
  });
}

}  // namespace tsdb
