// What the targets for files and streams share.
#pragma once

#include "dictionary/model/dictionary_ref.h"
#include "dictionary_builder/builder.h"
#include "foundation/bytes/byte_writer.h"
#include "foundation/tlv/tlv_descriptor.h"
#include "fuzz_target.h"
#include "support/platform/scoped_system_root.h"
#include "support/platform/system_doubles.h"

namespace tsdb::fuzz {

// The folders of this process, which last from the first input to its end.
const ScopedSystemRoot& SystemRoot();

// Surrounds one input: it swallows message boxes, and requires that no temporary file is left.
class ScopedInput {
 public:
  ScopedInput() { SystemRoot(); }
  ~ScopedInput() { Require(SystemRoot().TemporaryFiles().empty(), "a temporary file is left"); }

 private:
  BoxRecorder boxes_;
};

class StreamCollector final : public TLVDescriptor {
 public:
  Status WriteElement(TLVTag tag, ByteSpan value) override;
  Bytes Take() { return out_.Take(); }

 private:
  ByteWriter out_;
};

// Writes a dictionary with every kind of table, a link and formulas, and answers its path.
inline constexpr std::u16string_view kSampleName = u"sample.dc5";
std::u16string WriteSampleDictionary();

// Reads all that the dictionary reads on demand, and answers its stream form.
Bytes ReadEverything(KestrelDictionary& dictionary);

}  // namespace tsdb::fuzz
