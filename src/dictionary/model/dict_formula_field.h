#pragma once

#include "dictionary/model/dict_field.h"
#include "dictionary/model/dict_field_set.h"

namespace tsdb {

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

  const KStringW& GetFormulaText() const { return formulaText_; }
  void SetFormulaText(std::u16string_view text) { formulaText_ = text; }

  // The type and byte length of the result, which the formula compiler decides.
  DbValueType GetValueType() const override { return valueType_; }
  void SetValueType(DbValueType type) { valueType_ = type; }
  std::uint32_t GetLength() const override { return length_; }
  void SetLength(std::uint32_t length) { length_ = length; }

  // The fields that the compiled formula reads. One that is deleted drops out.
  const DictFieldSet& GetReferencedFields() const { return referencedFields_; }
  DictField* GetReferencedField(std::size_t index) const { return referencedFields_.At(index); }
  void SetReferencedFields(const DictFieldSet& fields);

  bool CloseAfterReading() override { return true; }
  bool SelectForReading(std::vector<PhysicalTable*>& /*tables*/) override { return true; }

  // Both fail when the formula table lacks the formula that the field refers to.
  bool LoadFromRecord(const FieldRow& row) override;
  bool LoadFromStream(TLVDescriptor& stream) override;
  bool SaveToStream(TLVDescriptor& stream) const override;

  void Update(CKObjectWithDependencies& sender, UpdateHint hint, std::intptr_t data) override;

 private:
  bool ResolveFormula(std::u16string_view name) const;

  KStringW formulaText_;
  DbValueType valueType_ = kDbString;
  std::uint32_t length_ = 0;
  DictFieldSet referencedFields_;
};

}  // namespace tsdb
