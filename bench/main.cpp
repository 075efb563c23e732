// Times the workloads, checks that each agrees with its peer, and prints ours over the reference.
//
// Other work on the machine only ever adds time. So this counts the thread's CPU time, shuffles the
// repetitions of all workloads together, and takes the best repetition of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "formulas.h"
#include "logons.h"
#include "rows.h"

namespace tsdb::bench {
namespace {

// The command line may override these.
constexpr const char* kDefaultFlags[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.02",
                                         "--benchmark_enable_random_interleaving=true"};

// Both operands are workload names, and must match them exactly to be found in BestTimes.
struct Ratio {
  const char* name;
  const char* ours;
  const char* reference;
};

// Each pair does the same number of items per pass, so dividing whole pass times equals dividing
// times per item. The growth ratios compare 200 tables with 20: a cost proportional to the tables
// would show as about 10.
constexpr Ratio kRatios[] = {
    {"arithmetic_lua", "arithmetic", "arithmetic/lua"},
    {"conditional_lua", "conditional", "conditional/lua"},
    {"string_lua", "string", "string/lua"},
    {"arithmetic", "arithmetic", "arithmetic/sqlite"},
    {"conditional", "conditional", "conditional/sqlite"},
    {"string", "string", "string/sqlite"},
    {"loop", "loop", "loop/lua"},
    {"compile", "compile", "compile/sqlite"},
    {"rows", "rows", "rows/engine"},
    {"rows_sqlite", "rows/executed", "rows/sqlite"},
    {"formula_rows", "formula_rows", "rows"},
    {"logon_growth", "logon/200", "logon/20"},
    {"restore_growth", "restore/200", "restore/20"},
};

// The least time of one pass, in nanoseconds, by workload.
using BestTimes = std::map<std::string, double>;

class BestTimeReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    // Goes to the error stream, so that standard output carries only the lines from Print.
    PrintBasicContext(&GetErrorStream(), context);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also produce aggregate runs such as the mean and median, which are not times
      // of a repetition.
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      // The first repetition inserts its time and later ones find that entry. Times of 120, 110
      // and 115 leave 110.
      double& best = times.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  BestTimes times;
};

// Runs one extra pass outside the timing, this time keeping the values.
Results ResultsOf(const Workload& workload) {
  Results results(/*keep=*/true);
  workload.pass(results);
  return results;
}

// Runs both sides again for each measured peer. Our workload is run even if a filter kept it from
// being measured, so a peer is checked whenever it was timed.
void CheckAgreement(const Workloads& workloads, const BestTimes& measured) {
  for (const Workload& peer : workloads) {
    if (!measured.contains(peer.name)) continue;
    for (const Workload& ours : workloads) {
      if (ours.name == peer.agreesWith && !ResultsOf(ours).Matches(ResultsOf(peer))) {
        throw std::runtime_error(ours.name + " and " + peer.name + " give different results");
      }
    }
  }
}

BestTimes Measure(const Workloads& workloads) {
  for (const Workload& workload : workloads) {
    // The benchmark keeps a reference into `workloads`, so the vector must not change until
    // RunSpecifiedBenchmarks returns.
    benchmark::RegisterBenchmark(workload.name.c_str(), [&workload](benchmark::State& state) {
      Results results(/*keep=*/false);
      while (state.KeepRunning()) workload.pass(results);
    });
  }
  BestTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.times;
}

// A filter on the command line may have left workloads out.
void Print(const Workloads& workloads, const BestTimes& times) {
  for (const Workload& workload : workloads) {
    if (!times.contains(workload.name)) continue;
    // A pass of 4096 records that takes 409600 ns prints as 100.0 ns.
    std::printf("%-20s %14.1f ns\n", workload.name.c_str(),
                times.at(workload.name) / static_cast<double>(workload.items));
  }
  for (const Ratio& ratio : kRatios) {
    if (!times.contains(ratio.ours) || !times.contains(ratio.reference)) continue;
    std::printf("ratio %s %.2f\n", ratio.name, times.at(ratio.ours) / times.at(ratio.reference));
  }
}

bool ReadFlags(int argc, char** argv) {
  std::vector<char*> arguments = {argv[0]};
  for (const char* flag : kDefaultFlags) arguments.push_back(const_cast<char*>(flag));
  // The user's arguments follow the defaults because the last setting of a flag wins:
  // --benchmark_repetitions=3 beats the 15 above.
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  // Initialize has removed the flags it knows and lowered `count`, so anything left besides the
  // program name is a mistake.
  return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

void RunAll() {
  // Declared first and so destroyed last, after the workloads whose passes hold connections and
  // engine objects made from it.
  const HostedDriver driver;
  Workloads workloads;
  AddFormulaWorkloads(workloads);
  AddRowWorkloads(workloads, driver);
  AddLogonWorkloads(workloads, driver);
  const BestTimes times = Measure(workloads);
  // Throws on a disagreement, so no times are printed for workloads that compute different things.
  CheckAgreement(workloads, times);
  Print(workloads, times);
}

}  // namespace
}  // namespace tsdb::bench

// The try block spans the whole function, so a failed setup, pass or check ends as one line on
// standard error and a failing exit code.
int main(int argc, char** argv) try {
  if (!tsdb::bench::ReadFlags(argc, argv)) return EXIT_FAILURE;
  tsdb::bench::RunAll();
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "benchmarks: %s\n", failure.what());
  return EXIT_FAILURE;
}
