// An input is a dictionary in the form in which reports embed it.
#include "dictionary/model/open_dictionaries.h"
#include "foundation/tlv/tlv_memory.h"
#include "stored_data.h"

namespace tsdb::fuzz {

void Run(ByteSpan input) {
  const ScopedInput scope;
  TLVMemory stream(input);
  if (const auto dictionary = OpenDictionaryFromStream(stream, u"en", u"D:\\input.dc5")) {
    ReadEverything(*dictionary);
  }
}

std::vector<Bytes> MakeSeeds() {
  const Bytes seed = ReadEverything(*OpenDictionary(WriteSampleDictionary(), u"en"));
  Require(!seed.empty(), "the seed cannot be written");
  return {seed};
}

}  // namespace tsdb::fuzz
