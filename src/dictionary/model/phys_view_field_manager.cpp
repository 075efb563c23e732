/*
 * Keeps the formulas of a dictionary and moves them, followed by the physical tables, between
 * memory and the member tables or a stream. A formula has two objects with the same text: a
 * definition owned by `formulas_`, and a field owned by `formulaTable_`, to which the entry in
 * `formulas_` points. AddFormula and RemoveFormula keep the two in step. Loading, saving and the
 * physical lookups reach the dictionary through the owner, so SetOwner has to come first.
 */
#include "dictionary/model/phys_view_field_manager.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "dictionary/model/dictionary_view_definition.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/physical/physical_dictionary.h"
#include "dictionary/storage/dictionary_tables.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_format.h"

namespace tsdb {
namespace {

using FormulaSet = std::unordered_set<const DictFormulaField*>;

KStringW MessageText(Status id, KStringW fallback = {}) {
  CKStrLoadString(fallback, id);
  return fallback;
}

// Adds the formulas that the saved fields of `view` name, and selects the fields they read.
void SelectFormulasOf(const DictView& view, FormulaSet& formulas) {
  for (DictTable* table : view.GetTablesToSave()) {
    for (const DictField* field : table->GetFieldsToSave()) {
      if (!field->IsFormulaField()) continue;
      const DictFormulaField* formula = view.GetFieldManager().FindFormula(field->GetName());
      // A formula already in the set has had its inputs selected, so its fields are not visited
      // again.
      if (!formula || !formulas.insert(formula).second) continue;
      for (DictField* input : formula->GetReferencedFields()) input->SetSelected(true);
    }
  }
}

// The formulas without which a stream of the selected views could not be read back.
FormulaSet SelectNeededFormulas(const KestrelDictionary& dictionary) {
  FormulaSet formulas;
  for (const DictView* view : dictionary.GetViewsToSave()) SelectFormulasOf(*view, formulas);

  // A table that a formula brings along can have formula fields of its own.
  std::size_t before = 0;
  // Selecting the inputs can give the default view more to save, and with it more formula fields.
  // If a pass raises the count from 2 to 3, another pass follows; one that leaves it at 3 ends the
  // loop. The set only grows and cannot outgrow the formulas there are, so the loop ends.
  do {
    before = formulas.size();
    SelectFormulasOf(dictionary.GetDefaultView(), formulas);
  } while (formulas.size() != before);
  return formulas;
}

// The order is the one LoadFormulaFromStream reads. The name has to come first, since its tag
// tells LoadFromStream that another formula follows.
bool SaveFormula(const PhysViewFieldManager::Formula& formula, TLVDescriptor& stream) {
  return WriteText(stream, StreamTag::kFormulaName, formula.definition->GetName()) &&
         WriteText(stream, StreamTag::kFormulaText, formula.definition->GetFormulaText()) &&
         WriteText(stream, StreamTag::kFieldName, formula.field->GetName()) &&
         WriteText(stream, StreamTag::kFieldHelp, formula.field->GetHelpText());
}

}  // namespace

// There is no view yet; SetOwner supplies it. kPendingObjectId avoids asking for a new id, which
// would have to come from a dictionary.
PhysViewFieldManager::PhysViewFieldManager()
    : formulaTable_(nullptr, MessageText(DictionaryError::kFormulaTableName, u"Formulas"),
                    DictHelp(MessageText(DictionaryError::kFormulaTableHelp)), kPendingObjectId) {}

PhysViewFieldManager::~PhysViewFieldManager() {
  // Sent from the destructor body, while the table and the formulas are still whole; the members
  // are destroyed after it.
  formulaTable_.NotifyDependents(UpdateHint::kBeingDeleted);
}

void PhysViewFieldManager::SetOwner(DictionaryViewDefinition& owner) {
  DictFieldManager::SetOwner(owner);
  formulaTable_.SetView(&owner.GetView());
}

KestrelDictionary& PhysViewFieldManager::GetDictionary() const {
  return GetOwner()->GetDictionary();
}

// Searches by the name of the field, whereas FindFormulaDefinition searches by the name of the
// definition; AddFormula lets the two differ.
DictFormulaField* PhysViewFieldManager::FindFormula(std::u16string_view fieldName) const {
  DictField* field = formulaTable_.FindFieldByName(fieldName);
  return field ? field->AsFormulaField() : nullptr;
}

DictFormulaField* PhysViewFieldManager::FindFormulaDefinition(std::u16string_view name) const {
  for (const Formula& formula : formulas_) {
    if (formula.definition->GetName() == name) return formula.definition.get();
  }
  return nullptr;
}

bool PhysViewFieldManager::ForEachFormulaFieldOf(const FieldVisitor& visit) const {
  // Stops at the first formula that `visit` refuses; with no formulas the answer is true. The
  // definitions are visited, not the fields of the table.
  return std::all_of(formulas_.begin(), formulas_.end(),
                     [&](const Formula& formula) { return visit(*formula.definition); });
}

bool PhysViewFieldManager::CompileAllFormulas() {
  // Formulas after the first one that fails are left uncompiled.
  return std::all_of(formulas_.begin(), formulas_.end(),
                     [](const Formula& formula) { return formula.definition->Compile() == kOk; });
}

DictFormulaField& PhysViewFieldManager::AddFormula(std::u16string_view definitionName,
                                                   std::u16string_view text,
                                                   std::u16string_view fieldName,
                                                   std::u16string_view helpText) {
  // Both objects name `formulaTable_` as their table, but only the field is added to it.
  const auto makeFace = [&](std::u16string_view name, std::u16string_view help) {
    auto face = std::make_unique<DictFormulaField>(name, DictHelp(help), &formulaTable_, 0,
                                                   kPendingObjectId);
    face->SetFormulaText(text);
    return face;
  };
  std::unique_ptr<DictFormulaField> owned = makeFace(fieldName, helpText);
  DictFormulaField& field = *owned;

  // The entry goes in before the field. If push_back throws, `owned` still deletes the field and
  // nothing has changed; if AddField throws, the entry is taken out again, so no entry is left
  // pointing at a field that the table does not hold.
  formulas_.push_back({makeFace(definitionName, {}), &field});
  try {
    formulaTable_.AddField(std::move(owned));
  } catch (...) {
    formulas_.pop_back();
    throw;
  }
  return field;
}

DictFormulaField& PhysViewFieldManager::FindOrCreateFormulaField(std::u16string_view name,
                                                                 bool& created) {
  created = false;
  // With the table named "Formulas", the name "Total" is looked up as "Formulas.Total". Failing
  // that, a definition called "Total" yields its field, whatever that field is called; only then
  // is an empty formula made under that name.
  DictField* shown = FindField(formulaTable_.GetName() + u'.' + name);
  if (shown && shown->IsFormulaField()) return *shown->AsFormulaField();
  for (const Formula& formula : formulas_) {
    if (formula.definition->GetName() == name) return *formula.field;
  }

  DictFormulaField& field = AddFormula(name, {}, name, {});
  created = true;
  return field;
}

void PhysViewFieldManager::RemoveFormula(DictFormulaField*& definition) {
  const auto found = std::find_if(formulas_.begin(), formulas_.end(), [&](const Formula& formula) {
    return formula.definition.get() == definition;
  });
  if (found == formulas_.end()) return;

  // The field has to go first, because erasing the entry loses the pointer to it. Erasing also
  // deletes the definition, which is why the caller's pointer is cleared.
  formulaTable_.RemoveField(*found->field);
  formulas_.erase(found);
  definition = nullptr;
}

DictField* PhysViewFieldManager::FindFormulaFieldByName(std::u16string_view name) {
  DictField* field = nullptr;
  return FindFormulaField(name, field) == kOk ? field : nullptr;
}

DictTable* PhysViewFieldManager::FindViewTableByPhysicalId(ObjectId id) const {
  return GetOwner()->GetView().GetTableList().FindIf([id](const DictTable& table) {
    return table.GetPhysicalTable() && table.GetPhysicalTable()->GetID() == id;
  });
}

PhysicalField* PhysViewFieldManager::FindPhysicalField(std::u16string_view tableAlias,
                                                       std::u16string_view name) const {
  PhysicalTable* table = GetDictionary().GetPhysicalDictionary().FindTableByName(
      tableAlias, PhysicalDictionary::NameKind::kAlias);
  // The ScopedLoad temporary lives until the whole return expression is evaluated, so the table is
  // held for the search.
  return table && ScopedLoad(*table) ? table->FindFieldByName(name) : nullptr;
}

PhysicalField* PhysViewFieldManager::FindPhysicalField(ObjectId id) const {
  return GetDictionary().GetPhysicalDictionary().FindStoredFieldById(id);
}

bool PhysViewFieldManager::LoadFromTables() {
  TableFile<FormulaRow>& pfm = GetDictionary().GetTables().pfm;
  if (pfm.IsDisabled()) return true;  // it would give empty rows for ever

  // The first pass restarts the index and later ones go on from there. ReadNext also ends the loop
  // when a read fails, so ReadFailed has to be asked afterwards.
  for (bool first = true; pfm.ReadNext(IndexTag::kPrimary, first); first = false) {
    const FormulaRow row = pfm.Row();
    AddFormula(row.name, row.text, row.fieldName, row.helpText);
  }
  return !pfm.ReadFailed() && GetDictionary().GetPhysicalDictionary().LoadTablesFromRecords();
}

bool PhysViewFieldManager::LoadFromStream(TLVDescriptor& stream) {
  // The stream gives no count of formulas: they go on as long as the next tag is a formula name,
  // and there may be none.
  while (PeekTag(stream) == StreamTag::kFormulaName) {
    if (!LoadFormulaFromStream(stream)) return false;
  }
  return GetDictionary().GetPhysicalDictionary().LoadTablesFromStream(stream);
}

bool PhysViewFieldManager::LoadFormulaFromStream(TLVDescriptor& stream) {
  FormulaRow formula;
  if (!ReadText(stream, StreamTag::kFormulaName, formula.name) ||
      !ReadText(stream, StreamTag::kFormulaText, formula.text) ||
      !ReadText(stream, StreamTag::kFieldName, formula.fieldName) ||
      !ReadText(stream, StreamTag::kFieldHelp, formula.helpText)) {
    return false;
  }
  // Added only once all four texts are read, so a broken record leaves no partial formula; those
  // read earlier stay.
  AddFormula(formula.name, formula.text, formula.fieldName, formula.helpText);
  return true;
}

bool PhysViewFieldManager::SaveToStream(TLVDescriptor& stream) {
  const KestrelDictionary& dictionary = GetDictionary();
  const bool all = !dictionary.IsSelectedViewsOnly();

  // Besides collecting formulas this selects their input fields, so it has to run before any table
  // is tested or written.
  const FormulaSet needed = all ? FormulaSet() : SelectNeededFormulas(dictionary);
  for (const Formula& formula : formulas_) {
    // The set holds what FindFormula returned, which is the field and not the definition, so the
    // field is what to look up.
    if ((all || needed.contains(formula.field)) && !SaveFormula(formula, stream)) return false;
  }
  for (const auto& table : dictionary.GetPhysicalDictionary().GetTableList()) {
    if ((all || table->HasFlaggedField()) && !table->SaveToStream(stream)) return false;
  }
  return true;
}

}  // namespace tsdb
