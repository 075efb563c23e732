/*
 * Encodes a tree with two emitters in turn, the first summing the size with which the writer of
 * the second is created.
 */
#include "formula/compiler/encode/encoder.h"

#include "formula/compiler/encode/emitter.h"
#include "foundation/errors/current_error.h"

namespace tsdb {

Status FLEncoder::Encode(FLFormulaFieldDefinitionBaseInterface& definition,
                         const FLParseTreeNode* tree, std::unique_ptr<FLByteCode>& code) const {
  if (!tree) return kOk;
  return CKGuard([&] {
    FLCodeOutput measure;
    if (const Status status = FLEmitter(host_, definition, measure).EmitTree(*tree); status != kOk)
      return status;

    FLCodeWriter writer(measure.size());
    FLCodeOutput output(writer);
    if (const Status status = FLEmitter(host_, definition, output).EmitTree(*tree); status != kOk)
      return status;
    // Assigned only after both passes have succeeded, since unknown variables come to light in the
    // second.
    code = writer.Finish();
    return kOk;
  });
}

}  // namespace tsdb
