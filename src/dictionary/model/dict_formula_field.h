#pragma once

#include <memory>

#include "dictionary/model/dict_field.h"
#include "dictionary/model/dict_field_set.h"
#include "foundation/messages/status.h"

namespace tsdb {

class DictionaryFormulaInterface;
class DSDataContextInterface;
class FLFormulaFieldDefinitionImpl;
class FLValueBuffer;

// A field whose value a formula computes.
//
// The fields of the field manager's formula table carry the formulas. A formula field in a view's
// table is only a reference, by name, to one of those.
class DictFormulaField final : public DictField {
 public:
  DictFormulaField(DictTable* table, ObjectId id);
  DictFormulaField(std::u16string_view name, DictHelp help, DictTable* table, std::int16_t userType,
                   ObjectId id);
  ~DictFormulaField() override;

  DictFormulaField* AsFormulaField() override { return this; }
  bool IsFormulaField() const override { return true; }
  KStringW GetPhysicalName() const override { return GetName(); }

  FLFieldDefinitionInterface& GetDefinition() override;
  FLFormulaFieldDefinitionImpl& GetAdapter() { return *adapter_; }
  // Null for a detached field, and when the dictionary's formula engine did not start.
  DictionaryFormulaInterface* GetFormulaInterface() const;

  // Both answer a message id on failure, which is also the thread's current error. Compiling loads
  // the tables that the formula names; only a compiled formula can be evaluated.
  Status Compile();
  Status Evaluate(DSDataContextInterface& context);
  // The latest result, laid out by the value type; null when the formula had no value.
  const FLValueBuffer* GetValueBuffer() const;

  // For a field of a view: the formula that it refers to, or null. The second compiles it afresh,
  // and answers null when that fails too.
  DictFormulaField* FindFormula() const;
  DictFormulaField* FindCompiledFormula() const;

  const KStringW& GetFormulaText() const { return formulaText_; }
  void SetFormulaText(std::u16string_view text) { formulaText_ = text; }

  // The type and byte length of the result, which the formula compiler decides.
  DbValueType GetValueType() const override { return valueType_; }
  void SetValueType(DbValueType type) { valueType_ = type; }
  std::uint32_t GetLength() const override { return length_; }
  void SetLength(std::uint32_t length) { length_ = length; }

  // The fields that the compiled formula reads. One that is deleted drops out, and takes the code
  // with it.
  const DictFieldSet& GetReferencedFields() const { return referencedFields_; }
  DictField* GetReferencedField(std::size_t index) const { return referencedFields_.At(index); }
  void SetReferencedFields(const DictFieldSet& fields);

  bool CloseAfterReading() override { return true; }
  bool SelectForReading(std::vector<PhysicalTable*>& /*tables*/) override { return true; }
  // Only when the key is drawn from one table, whose row is then laid out.
  bool SelectAsKey(std::vector<PhysicalTable*>& tables) override;
  // Each evaluates the formula, and copies as much of the result as fits.
  using DictField::ReadValue;
  bool ReadValue(MutableByteSpan buffer, ReadFlags& flags,
                 DSDataContextInterface* context) override;
  bool ReadRowValue(MutableByteSpan buffer, std::size_t& length) override;
  bool ReadKeyValue(MutableByteSpan buffer, std::size_t& length) override;

  // Both fail when the formula table lacks the formula that the field refers to, and the first also
  // when that does not compile. A view that is read from a stream compiles once it has its tables.
  bool LoadFromRecord(const FieldRow& row) override;
  bool LoadFromStream(TLVDescriptor& stream) override;
  bool SaveToStream(TLVDescriptor& stream) const override;

  void Update(CKObjectWithDependencies& sender, UpdateHint hint, std::intptr_t data) override;

 private:
  void ReleaseReferencedFields();
  // Null takes the formula interface's context.
  bool EvaluateInto(MutableByteSpan buffer, std::size_t& length, DSDataContextInterface* context);

  KStringW formulaText_;
  DbValueType valueType_ = kDbString;
  std::uint32_t length_ = 0;
  DictFieldSet referencedFields_;
  std::unique_ptr<FLFormulaFieldDefinitionImpl> adapter_;
};

}  // namespace tsdb
