#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "dictionary/model/dict_field_manager.h"
#include "dictionary/model/dict_formula_field.h"
#include "dictionary/model/dict_table.h"

namespace tsdb {

class PhysicalField;

// The field manager of a dictionary. It holds the formulas, and loads and saves them together with
// the physical tables. Everything but construction needs the owner to be set.
class PhysViewFieldManager final : public DictFieldManager {
 public:
  // A formula has two faces: its definition, "@Net", and the field of the formula table, "Net",
  // which views refer to and which is compiled and evaluated.
  struct Formula {
    std::unique_ptr<DictFormulaField> definition;
    DictFormulaField* field = nullptr;
  };

  PhysViewFieldManager();
  ~PhysViewFieldManager() override;

  // The formula table becomes a table of the owner's view, though the view does not list it.
  void SetOwner(DictionaryViewDefinition& owner) override;

  bool HasFormulaTable() const override { return true; }
  DictTable& GetFormulaTable() { return formulaTable_; }
  // The field of the formula table with that name, or null.
  DictFormulaField* FindFormula(std::u16string_view fieldName) const;

  const std::vector<Formula>& GetFormulaDefinitions() const { return formulas_; }
  DictFormulaField* FindFormulaDefinition(std::u16string_view name) const;
  // Walks the definitions.
  bool ForEachFormulaFieldOf(const FieldVisitor& visit) const override;
  // Compiles the definitions, and stops at the first that fails.
  [[nodiscard]] bool CompileAllFormulas();

  // Each answers the formula's field in the formula table.
  DictFormulaField& AddFormula(std::u16string_view definitionName, std::u16string_view text,
                               std::u16string_view fieldName, std::u16string_view helpText);
  DictFormulaField& FindOrCreateFormulaField(std::u16string_view name, bool& created);
  // Deletes both faces of the formula and clears the pointer, which may be null.
  void RemoveFormula(DictFormulaField*& definition);

  DictField* FindFieldByName(std::u16string_view name) { return FindField(name); }
  DictField* FindFormulaFieldByName(std::u16string_view name);

  // The table of the default view that is bound to that physical table.
  DictTable* FindViewTableByPhysicalId(ObjectId id) const;
  // Both load the physical table's fields. The second needs the field tables to be open.
  PhysicalField* FindPhysicalField(std::u16string_view tableAlias, std::u16string_view name) const;
  PhysicalField* FindPhysicalField(ObjectId id) const;

  [[nodiscard]] bool LoadFromTables();
  [[nodiscard]] bool LoadFromStream(TLVDescriptor& stream);
  // With selected views only, it first selects the fields that their formulas read.
  [[nodiscard]] bool SaveToStream(TLVDescriptor& stream);

 private:
  KestrelDictionary& GetDictionary() const;
  bool LoadFormulaFromStream(TLVDescriptor& stream);

  DictTable formulaTable_;
  std::vector<Formula> formulas_;
};

}  // namespace tsdb
