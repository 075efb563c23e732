// An input is a dictionary file.
#include "dictionary/model/open_dictionaries.h"
#include "stored_data.h"

namespace tsdb::fuzz {

// Each input overwrites the same file. One that does not open ends here quietly; the rest are read
// through.
void Run(ByteSpan input) {
  const ScopedInput scope;
  const std::u16string path =
      SystemRoot().Write(u"input.dc5", std::string(input.begin(), input.end()));
  if (const DictionaryRef dictionary = OpenDictionary(path, u"en")) ReadEverything(*dictionary);
}

std::vector<Bytes> MakeSeeds() {
  // Opened once before use, so that a sample the reader refuses cannot become a seed.
  Require(static_cast<bool>(OpenDictionary(WriteSampleDictionary(), u"en")), "the seed is refused");
  const std::string file = SystemRoot().Read(kSampleName);
  return {Bytes(file.begin(), file.end())};
}

}  // namespace tsdb::fuzz
