// The libraries of the manager's test build.
//
// "echo" has a function for each of the 26 types that returns its argument: EchoNumber,
// EchoDateRange, EchoStringRangeArray and so on. "probes" shows what crosses the boundary, and
// misbehaves on request. "counter" keeps state.

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>

#include "user_functions/libraries.h"

namespace tsdb::ufl {
namespace {

constexpr double kScale = 100;

struct Type {
  const char* name;
  UFLParameterType parameter;
  UFLResultType result;
  std::size_t itemSize;  // 0 for texts
  bool isRange;
  bool isArray;
};

#define TSDB_FOUR_SHAPES(name, code, size)                                                     \
  {name, UFL_##code, UFL_RETURNS_##code, size, false, false},                                  \
      {name "Range", UFL_##code##_RANGE, UFL_RETURNS_##code##_RANGE, size, true, false},       \
      {name "Array", UFL_##code##_ARRAY, UFL_RETURNS_##code##_ARRAY, size, false, true}, {     \
    name "RangeArray", UFL_##code##_RANGE_ARRAY, UFL_RETURNS_##code##_RANGE_ARRAY, size, true, \
        true                                                                                   \
  }

constexpr Type kTypes[] = {
    TSDB_FOUR_SHAPES("Number", NUMBER, sizeof(double)),
    TSDB_FOUR_SHAPES("Currency", CURRENCY, sizeof(double)),
    TSDB_FOUR_SHAPES("Date", DATE, sizeof(int32_t)),
    TSDB_FOUR_SHAPES("Time", TIME, sizeof(int32_t)),
    TSDB_FOUR_SHAPES("DateTime", DATE_TIME, sizeof(UFLDateTime)),
    TSDB_FOUR_SHAPES("String", STRING, 0),
    {"Boolean", UFL_BOOLEAN, UFL_RETURNS_BOOLEAN, sizeof(int16_t), false, false},
    {"BooleanArray", UFL_BOOLEAN_ARRAY, UFL_RETURNS_BOOLEAN_ARRAY, sizeof(int16_t), false, true},
};

char* TextAt(const void* items, std::size_t index) {
  char* text = nullptr;
  std::memcpy(&text, static_cast<const char*>(items) + index * sizeof text, sizeof text);
  return text;
}

int WholeOf(const UFLValue& value) { return static_cast<int>(value.number[0] / kScale); }

UFLResult ReturnNumber(UFLCallRecord& call, double value) {
  call.result.number[0] = value * kScale;
  return UFL_OK;
}

UFLResult Echo(UFLCallRecord& call) {
  const UFLArgumentRecord& argument = *call.arguments;
  const auto isIt = [&](const Type& type) { return type.parameter == argument.type; };
  const Type* type = std::find_if(std::begin(kTypes), std::end(kTypes), isIt);
  if (type == std::end(kTypes)) return UFL_FAILED;

  const void* from = &argument.value;
  void* to = &call.result;
  std::size_t count = 1;
  if (type->isArray) {
    if (argument.count > call.count) return UFL_BAD_ARRAY_SUBSCRIPT;
    from = argument.value.elements;
    to = call.result.elements;
    count = call.count = argument.count;
  }
  if (count == 0) return UFL_OK;
  if (type->isRange) {
    std::memcpy(call.rangeFlags, argument.rangeFlags, count);
    count *= 2;
  }

  std::memcpy(to, from, count * type->itemSize);
  for (std::size_t i = 0; type->itemSize == 0 && i < count; ++i) {
    if (std::strlen(TextAt(from, i)) >= UFL_STRING_CAPACITY) return UFL_STRING_TOO_LONG;
    std::strcpy(TextAt(to, i), TextAt(from, i));
  }
  return UFL_OK;
}

UFLResult TypeSent(UFLCallRecord& call) { return ReturnNumber(call, call.arguments->type); }

// Stars(n) is n asterisks.
UFLResult Stars(UFLCallRecord& call) {
  const int count = WholeOf(call.arguments->value);
  if (count < 0 || count >= UFL_STRING_CAPACITY) return UFL_STRING_TOO_LONG;
  std::fill_n(call.result.text[0], count, '*')[0] = '\0';
  return UFL_OK;
}

// Declines a request that is not in the compile-time form, which leaves the element capacity and
// the run-time arguments unset.
UFLResult MeasureStars(UFLSizeRequestRecord& request) {
  if (request.mode != UFL_AT_COMPILE_TIME || request.elementCapacity != 0 || request.arguments ||
      request.constantArguments->status != UFL_VALUE_GIVEN) {
    return UFL_FAILED;
  }
  request.stringCapacity = static_cast<uint16_t>(WholeOf(request.constantArguments->value) + 1);
  return UFL_OK;
}

// Ordinals(n) asks for room for n numbers, declines a negative n, and fills all the room it gets.
UFLResult Ordinals(UFLCallRecord& call) {
  auto* numbers = static_cast<double*>(call.result.elements);
  for (int i = 0; i < call.count; ++i) numbers[i] = (i + 1) * kScale;
  return UFL_OK;
}

UFLResult MeasureOrdinals(UFLSizeRequestRecord& request) {
  if (request.mode != UFL_AT_RUN_TIME) return UFL_FAILED;
  const int count = WholeOf(request.arguments->value);
  request.elementCapacity = static_cast<uint16_t>(count);
  return count >= 0 ? UFL_OK : UFL_FAILED;
}

class Counter final : public LibraryState {
 public:
  int Next() { return ++value_; }

  void Reset() override {
    value_ = 0;
    saved_.clear();
  }
  void Save(std::uint32_t state) override { saved_[state] = value_; }
  bool Restore(std::uint32_t state) override {
    const auto saved = saved_.find(state);
    if (saved != saved_.end()) value_ = saved->second;
    return saved != saved_.end();
  }

 private:
  int value_ = 0;
  std::map<std::uint32_t, int> saved_;
};

Counter counter;

Function Declare(const std::string& name, UFLResultType result,
                 std::initializer_list<UFLParameterType> parameters,
                 UFLResult (*call)(UFLCallRecord&),
                 UFLResult (*measure)(UFLSizeRequestRecord&) = nullptr) {
  const auto isIt = [&](const Type& type) { return type.result == result; };
  const std::string resultName = std::find_if(std::begin(kTypes), std::end(kTypes), isIt)->name;
  UFLFunctionDescriptor descriptor = {.resultType = result, .hasSizeCalculation = !!measure};
  for (const UFLParameterType type : parameters) {
    descriptor.parameterTypes[descriptor.parameterCount++] = type;
  }
  return {name,    resultName + " " + name + " (...)", descriptor, call,
          measure, u"the probe was told to fail"};
}

Library EchoLibrary() {
  Library library = {u"echo"};
  for (const Type& type : kTypes) {
    library.functions.push_back(
        Declare(std::string("Echo") + type.name, type.result, {type.parameter}, Echo));
  }
  return library;
}

Library ProbeLibrary() {
  constexpr UFLResultType kNumber = UFL_RETURNS_NUMBER;
  constexpr UFLParameterType kUnassigned = 4;
  using Call = UFLCallRecord;

  Function atPrintTime =
      Declare("AtPrintTime", kNumber, {}, [](Call& call) { return ReturnNumber(call, 1); });
  atPrintTime.descriptor.needsPrintTime = true;
  Function tooWide = Declare("OneParameterTooMany", kNumber, {}, TypeSent);
  tooWide.descriptor.parameterCount = UFL_MAX_PARAMETERS + 1;
  for (int i = 0; i < UFL_MAX_PARAMETERS; ++i) tooWide.descriptor.parameterTypes[i] = UFL_NUMBER;

  return {
      u"probes",
      {
          Declare("AmountTypeSent", kNumber, {UFL_AMOUNT}, TypeSent),
          Declare("AmountRangeTypeSent", kNumber, {UFL_AMOUNT_RANGE}, TypeSent),
          Declare("AmountArrayTypeSent", kNumber, {UFL_AMOUNT_ARRAY}, TypeSent),
          Declare("AmountRangeArrayTypeSent", kNumber, {UFL_AMOUNT_RANGE_ARRAY}, TypeSent),
          Declare("BadParameter", kNumber, {kUnassigned}, TypeSent),
          Declare("NumberSent", kNumber, {UFL_NUMBER},
                  [](Call& call) { return ReturnNumber(call, call.arguments->value.number[0]); }),
          Declare("RangeFlagsSent", kNumber, {UFL_NUMBER_RANGE},
                  [](Call& call) { return ReturnNumber(call, call.arguments->rangeFlags[0]); }),
          Declare("HostContextSent", kNumber, {},
                  [](Call& call) {
                    const auto context = reinterpret_cast<std::uintptr_t>(call.hostContext);
                    return ReturnNumber(call, static_cast<double>(context));
                  }),
          Declare("Difference", kNumber, {UFL_NUMBER, UFL_NUMBER},
                  [](Call& call) {
                    return ReturnNumber(call, WholeOf(call.arguments->value) -
                                                  WholeOf(call.arguments->next->value));
                  }),
          Declare("Stars", UFL_RETURNS_STRING, {UFL_NUMBER}, Stars, MeasureStars),
          Declare("Ordinals", UFL_RETURNS_NUMBER_ARRAY, {UFL_NUMBER}, Ordinals, MeasureOrdinals),
          Declare("FailWith", kNumber, {UFL_NUMBER},
                  [](Call& call) -> UFLResult { return WholeOf(call.arguments->value); }),
          Declare("Unterminated", UFL_RETURNS_STRING, {},
                  [](Call& call) -> UFLResult {
                    std::memset(call.result.text[0], 'x', UFL_STRING_CAPACITY);
                    return UFL_OK;
                  }),
          Declare("OneElementTooMany", UFL_RETURNS_NUMBER_ARRAY, {},
                  [](Call& call) -> UFLResult {
                    ++call.count;
                    return UFL_OK;
                  }),
          atPrintTime,
          tooWide,
      }};
}

Library CounterLibrary() {
  Function next = Declare("NextCount", UFL_RETURNS_NUMBER, {},
                          [](UFLCallRecord& call) { return ReturnNumber(call, counter.Next()); });
  next.descriptor.keepsState = true;
  return {u"counter", {next}, &counter};
}

// Numbered0 to Numbered255 return their own index, the last of which needs more than a byte.
Library NumberedLibrary() {
  Library library = {u"numbered"};
  for (int i = 0; i < 256; ++i) {
    library.functions.push_back(
        Declare("Numbered" + std::to_string(i), UFL_RETURNS_NUMBER, {},
                [](UFLCallRecord& call) { return ReturnNumber(call, call.functionIndex); }));
  }
  return library;
}

}  // namespace

std::span<const Library> InstalledLibraries() {
  static const Library libraries[] = {EchoLibrary(), ProbeLibrary(), CounterLibrary(),
                                      NumberedLibrary()};
  return libraries;
}

}  // namespace tsdb::ufl
