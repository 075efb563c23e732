/*
 * Builds timed workloads that run the same formulas in the formula engine, SQLite and Lua over the
 * same generated records. Each Formula holds one computation in up to three spellings, and the
 * builders do their setup once and return a Workload whose pass does the measured work. The
 * evaluating passes for SQLite and Lua fetch their arguments through ForEachInput, while the
 * engine reads its fields from a MemoryHost filled beforehand. Evaluating peers name the formula
 * they must agree with; the compile workloads yield no values to compare.
 */
#include "formulas.h"

#include <lua.hpp>
#include <random>

#include "platform/text/utf8.h"
#include "sqlite_peer.h"
#include "support/formula/memory_host.h"

namespace tsdb::bench {
namespace {

constexpr std::size_t kRecordCount = 4096;

// A peer is given only the fields that its formula names.
enum class Inputs { kPriceQuantityDiscount, kPriceQuantity, kNameCity, kNone };

struct Formula {
  const char* name;
  Inputs inputs;
  // At most kRecordCount, because RecordsFor takes this many from the front of the shared records.
  std::size_t records;
  const char16_t* ours;
  const char* sql;  // null where SQL cannot say it
  const char* lua;
};

constexpr Formula kArithmetic = {
    "arithmetic",
    Inputs::kPriceQuantityDiscount,
    kRecordCount,
    u"{Price} * {Quantity} * (1 - {Discount})",
    "SELECT ?1 * ?2 * (1 - ?3)",
    "return function(price, quantity, discount) return price * quantity * (1 - discount) end"};
constexpr Formula kConditional = {
    "conditional",
    Inputs::kPriceQuantity,
    kRecordCount,
    u"if {Quantity} > 10 and {Price} < 50 then {Price} * 0.9 else {Price}",
    "SELECT CASE WHEN ?2 > 10 AND ?1 < 50 THEN ?1 * 0.9 ELSE ?1 END",
    "return function(price, quantity) "
    "if quantity > 10 and price < 50 then return price * 0.9 else return price end end"};
constexpr Formula kString = {
    "string",
    Inputs::kNameCity,
    kRecordCount,
    u"UpperCase(Left({Name}, 3)) & \"-\" & {City}",
    "SELECT upper(substr(?1, 1, 3)) || '-' || ?2",
    "return function(name, city) return name:sub(1, 3):upper() .. '-' .. city end"};
// Each evaluation sums 2 + 4 + ... + 2000 = 1001000. It reads no field, so all 16 records give the
// same number.
constexpr Formula kLoop = {"loop",
                           Inputs::kNone,
                           16,
                           u"local numberVar total := 0; local numberVar i; "
                           u"for i := 1 to 1000 do total := total + i * 2; total",
                           nullptr,
                           "return function() local total = 0 for i = 1, 1000 do total = total + i "
                           "* 2 end return total end"};

struct Record {
  double price;
  int quantity;
  double discount;
  std::string name;
  std::string city;
};

std::vector<Record> MakeRecords() {
  // Default-seeded, so each run measures the same records.
  std::minstd_rand random;
  const auto word = [&] {
    std::string letters(5 + random() % 10, ' ');
    for (char& letter : letters) letter = static_cast<char>('a' + random() % 26);
    return letters;
  };
  std::vector<Record> records(kRecordCount);
  for (Record& record : records) {
    // The braces fix the order of the random() calls from left to right, which keeps the records
    // reproducible. Prices run from 0.01 to 100.00, quantities from 1 to 20 and discounts from
    // 0.00 to 0.29.
    record = {static_cast<double>(1 + random() % 10000) / 100, static_cast<int>(1 + random() % 20),
              static_cast<double>(random() % 30) / 100, word(), word()};
  }
  return records;
}

std::span<const Record> RecordsFor(const Formula& formula) {
  // Made on the first call, which happens while the workloads are set up and not in a timed pass.
  // The records live until the program ends, so spans and bound texts may point into them.
  static const std::vector<Record> records = MakeRecords();
  return std::span(records).first(formula.records);
}

// Calls `give` with each of the record's inputs.
template <class Give>
void ForEachInput(Inputs inputs, const Record& record, Give give) {
  if (inputs == Inputs::kNone) return;
  if (inputs == Inputs::kNameCity) {
    give(record.name);
    give(record.city);
    return;
  }
  // The order is the contract with the peers: the first value becomes ?1 in SQL and the first
  // parameter in Lua, and so on.
  give(record.price);
  give(record.quantity);
  if (inputs == Inputs::kPriceQuantityDiscount) give(record.discount);
}

// ---- Ours

std::shared_ptr<MemoryHost> MakeHost(const Formula& formula) {
  auto host = std::make_shared<MemoryHost>();
  Require(host->Initialize() == kOk, "starting the formula engine");
  // Copies one column out of the records, as long as the formula's record count. The host gets all
  // five fields whatever the formula names.
  const auto addField = [&](const char16_t* name, DbValueType type, auto valueOf) {
    std::vector<MemoryValue> values;
    for (const Record& record : RecordsFor(formula)) values.push_back(valueOf(record));
    host->AddField(name, type, std::move(values));
  };
  const auto text = [](const std::string& utf8) {
    return MemoryValue::Text(KStringW(FromUtf8(utf8)));
  };
  addField(u"Price", kDbNumber, [](const Record& r) { return MemoryValue::Number(r.price); });
  addField(u"Quantity", kDbInt32, [](const Record& r) { return MemoryValue::Raw(r.quantity); });
  addField(u"Discount", kDbNumber, [](const Record& r) { return MemoryValue::Number(r.discount); });
  addField(u"Name", kDbString, [&](const Record& r) { return text(r.name); });
  addField(u"City", kDbString, [&](const Record& r) { return text(r.city); });
  return host;
}

Workload Evaluating(const Formula& formula) {
  const auto host = MakeHost(formula);
  MemoryFormula& compiled = host->AddFormula(u"@Measured", formula.ours);
  Require(compiled.Compile() == kOk, "compiling");
  // The pass shares ownership of the host, because `compiled` is only a reference to what the host
  // handed out. The formula may be held by reference since it is a constant of this file.
  const auto pass = [host, &compiled, &formula](Results& results) {
    FLFormulaEvaluator& evaluator = *host->GetEvaluator();
    // The host's own record number is the loop variable; the call to the evaluator says nothing
    // about which record to use.
    for (host->record = 0; host->record < host->recordCount; ++host->record) {
      Require(evaluator.EvaluateFormula(compiled, true, {}) == kOk, "evaluating");
      const FLValueBuffer& value = *compiled.GetValueBuffer();
      if (formula.inputs == Inputs::kNameCity) {
        results.Add(value.Text());
      } else {
        // Numbers come out multiplied by kNumberScale, so they are divided back before they are
        // compared with the peers' plain doubles.
        results.Add(value.Get<double>() / kNumberScale);
      }
    }
  };
  return {formula.name, formula.records, pass};
}

Workload Compiling(const Formula& formula) {
  const auto host = MakeHost(formula);
  MemoryFormula& source = host->AddFormula(u"@Measured", formula.ours);
  // The formula is added once and each pass compiles it again, so adding it is not part of the
  // time.
  return {"compile", 1,
          [host, &source](Results&) { Require(source.Compile() == kOk, "compiling"); }};
}

// ---- SQLite

void Bind(sqlite3_stmt* statement, int index, double value) {
  sqlite3_bind_double(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, int value) {
  sqlite3_bind_int(statement, index, value);
}
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying. The text must stay until it is
  // bound anew or the statement ends, and the static records do.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Workload EvaluatingInSqlite(const Formula& formula) {
  // The database handle is dropped at the end of this line. The statement still works, because
  // sqlite3_close_v2 puts off the closing until the last statement is finalized.
  const std::shared_ptr<sqlite3_stmt> statement = Prepare(OpenSqlite(":memory:"), formula.sql);
  const auto pass = [statement, &formula](Results& results) {
    for (const Record& record : RecordsFor(formula)) {
      int index = 0;
      ForEachInput(formula.inputs, record,
                   [&](const auto& input) { Bind(statement.get(), ++index, input); });
      Require(sqlite3_step(statement.get()) == SQLITE_ROW, "stepping");
      AddColumn(results, statement.get(), 0, formula.inputs == Inputs::kNameCity);
      // Without the reset SQLite would refuse the next record's bindings. It comes after
      // AddColumn, because it ends the life of the column's text.
      sqlite3_reset(statement.get());
    }
  };
  return {std::string(formula.name) + "/sqlite", formula.records, pass, formula.name};
}

Workload CompilingInSqlite(const Formula& formula) {
  return {"compile/sqlite", 1, [database = OpenSqlite(":memory:"), &formula](Results&) {
            // The returned statement is dropped at once, so a pass covers both preparing and
            // finalizing. The database is opened outside the pass.
            Prepare(database, formula.sql);
          }};
}

// ---- Lua

void Push(lua_State* lua, double value) { lua_pushnumber(lua, value); }
void Push(lua_State* lua, int value) { lua_pushinteger(lua, value); }
void Push(lua_State* lua, const std::string& text) {
  lua_pushlstring(lua, text.data(), text.size());
}

Workload EvaluatingInLua(const Formula& formula) {
  const std::shared_ptr<lua_State> state(luaL_newstate(), lua_close);
  luaL_openlibs(state.get());
  // The chunk returns the function, which stays at stack index 1 for the life of the state. The
  // string formula also needs the libraries opened above for its sub and upper methods.
  Require(luaL_dostring(state.get(), formula.lua) == LUA_OK, formula.lua);
  const auto pass = [state, &formula](Results& results) {
    lua_State* const lua = state.get();
    for (const Record& record : RecordsFor(formula)) {
      // lua_call consumes the function it calls, so a copy is pushed and the original stays for
      // the next record.
      lua_pushvalue(lua, 1);  // the function
      int count = 0;
      ForEachInput(formula.inputs, record, [&](const auto& input) {
        Push(lua, input);
        ++count;
      });
      lua_call(lua, count, 1);
      if (formula.inputs == Inputs::kNameCity) {
        std::size_t size = 0;
        // The pointer holds only while the string is on the stack, so the value is added before
        // the pop.
        const char* text = lua_tolstring(lua, -1, &size);
        results.Add(std::string_view(text, size));
      } else {
        results.Add(lua_tonumber(lua, -1));
      }
      // Takes off the result, which leaves just the function; otherwise the stack would grow with
      // each record.
      lua_pop(lua, 1);
    }
  };
  return {std::string(formula.name) + "/lua", formula.records, pass, formula.name};
}

}  // namespace

void AddFormulaWorkloads(Workloads& workloads) {
  for (const Formula* formula : {&kArithmetic, &kConditional, &kString, &kLoop}) {
    workloads.push_back(Evaluating(*formula));
    // The loop has no SQL spelling and so gets only a Lua peer.
    if (formula->sql) workloads.push_back(EvaluatingInSqlite(*formula));
    workloads.push_back(EvaluatingInLua(*formula));
  }
  workloads.push_back(Compiling(kConditional));
  workloads.push_back(CompilingInSqlite(kConditional));
}

}  // namespace tsdb::bench
