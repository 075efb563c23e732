// replay_NAME [FILE...]          runs the seeds, then the files
// replay_NAME --write FOLDER     writes FOLDER/corpus/ and FOLDER/words for the fuzzer
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "fuzz_target.h"

using namespace tsdb::fuzz;
namespace fs = std::filesystem;

namespace {

// Writes seed1, seed2 and so on, and the words in libFuzzer's dictionary form, one quoted entry to
// a line. Nothing is escaped, so a word must not hold a quote or a backslash.
void WriteStartingPoint(const fs::path& folder) {
  fs::create_directories(folder / "corpus");
  int number = 0;
  for (const Bytes& seed : MakeSeeds()) {
    std::ofstream(folder / "corpus" / ("seed" + std::to_string(++number)), std::ios::binary)
        << std::string(seed.begin(), seed.end());
  }
  std::ofstream words(folder / "words");
  for (const std::string& word : MakeWords()) words << '"' << word << "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") {
    WriteStartingPoint(argv[2]);
    return 0;
  }

  // All files are read before the first run, so one that cannot be opened stops the process early.
  std::vector<Bytes> inputs = MakeSeeds();
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    Require(file.is_open(), std::string("cannot open ") + argv[i]);
    inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // Run reports no result: a broken promise aborts. Whoever reaches the next line has therefore
  // passed every input.
  for (const Bytes& input : inputs) Run(input);
  std::cout << inputs.size() << " passed, 0 failed\n";
}
