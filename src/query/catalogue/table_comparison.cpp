#include "query/catalogue/table_comparison.h"

#include <algorithm>

#include "query/catalogue/table_indexes.h"
#include "query/catalogue/table_paths.h"

namespace tsdb {
namespace {

class TableComparison {
 public:
  TableComparison(const QETableRecord& a, const QETableRecord& b, TableDifferences& differences)
      : a_(a), b_(b), found_(differences) {}

  Status Run(std::u16string_view defaultFolder) {
    bool bothNamed = false;
    if (QEHasFileName(a_, bothNamed) != kOk) return CKError::kFailure;
    if (bothNamed && QEHasFileName(b_, bothNamed) != kOk) return CKError::kFailure;
    if (!a_.alias || !b_.alias) return CKError::kFailure;

    NoteStructure(!QESameText(a_.alias, b_.alias, QECase::kMatch), kAliasChanged);
    NoteStructure(a_.fields.size() != b_.fields.size(), kFieldCountChanged);
    if (const Status status = CompareEachField(&TableComparison::CompareField)) return status;
    CompareIndexes();
    if (!found_.Differs()) {
      if (const Status status = CompareLocations()) return status;
    }
    if (const Status status = CompareEachField(&TableComparison::CompareStorage)) return status;
    if (!bothNamed) found_.structureDiffers = false;
    CompareNewLocations(defaultFolder);
    return kOk;
  }

 private:
  using FieldComparison = Status (TableComparison::*)(const QEFieldRecord&, const QEFieldRecord&);

  void Note(bool differs, TableChange change) {
    if (differs) found_.changes |= change;
  }

  void NoteStructure(bool differs, TableChange change) {
    Note(differs, change);
    if (differs) found_.structureDiffers = true;
  }

  // While nothing differs, the tables have equally many fields.
  Status CompareEachField(FieldComparison compare) {
    for (std::size_t i = 0; i < a_.fields.size() && !found_.Differs(); ++i) {
      const QEFieldRecord* a = a_.fields[i].get();
      const QEFieldRecord* b = b_.fields[i].get();
      if (!a && !b) return CKError::kFailure;
      if (!a || !b) {
        NoteStructure(true, kFieldMissing);
      } else if (const Status status = (this->*compare)(*a, *b)) {
        return status;
      }
    }
    return kOk;
  }

  Status CompareField(const QEFieldRecord& a, const QEFieldRecord& b) {
    if (!a.name || !b.name) return CKError::kFailure;
    NoteStructure(!QESameText(a.name, b.name, QECase::kMatch), kFieldNameChanged);
    Note(!QESameText(a.alias, b.alias, QECase::kMatch), kFieldAliasChanged);
    NoteStructure(a.valueType != b.valueType, kFieldTypeChanged);
    NoteStructure(a.length != b.length, kFieldLengthChanged);
    return kOk;
  }

  Status CompareStorage(const QEFieldRecord& a, const QEFieldRecord& b) {
    if (!a.storage || !b.storage) return CKError::kFailure;
    Note(a.storage->value1 != b.storage->value1, kStorageValue1Changed);
    Note(a.storage->value2 != b.storage->value2, kStorageValue2Changed);
    Note(a.storage->storedWidth != b.storage->storedWidth, kStoredWidthChanged);
    Note(a.storage->value4 != b.storage->value4, kStorageValue4Changed);
    return kOk;
  }

  void CompareIndexes() {
    NoteStructure(a_.indexes.size() != b_.indexes.size() && !QESameAdditionalIndexes(a_, b_),
                  kIndexChanged);

    const std::size_t count = std::min(QECountOwnIndexes(a_), b_.indexes.size());
    for (std::size_t i = 0; i < count && !found_.Differs(); ++i) {
      const QEIndexRecord& a = a_.indexes[i];
      const QEIndexRecord& b = b_.indexes[i];
      NoteStructure((a.kind == 0) != (b.kind == 0) || a.keyFields.size() != b.keyFields.size(),
                    kIndexChanged);
      Note(!QESameIndexStorage(a, b), kIndexChanged);
    }
  }

  // A path that is the null handle, where a text is compared, fails the comparison.
  Status CompareLocations() {
    const auto notePath = [this](const QEStringHandle& a, const QEStringHandle& b,
                                 TableChange change) {
      bool same = false;
      const Status status = QECompareStringHandles(a, b, QECase::kIgnore, QEBlanks::kIgnore, same);
      Note(status == kOk && !same, change);
      return status;
    };
    if (const Status status = notePath(a_.fileName, b_.fileName, kFileChanged)) return status;
    if (a_.hasAltPath != b_.hasAltPath) {
      Note(true, kAltPathChanged);
    } else if (a_.hasAltPath) {
      if (const Status status = notePath(a_.altPath, b_.altPath, kAltPathChanged)) return status;
    }
    Note(a_.options1 != b_.options1, kOptions1Changed);
    Note(a_.options2 != b_.options2, kOptions2Changed);
    return kOk;
  }

  void CompareNewLocations(std::u16string_view defaultFolder) {
    if (a_.hasNewPath && b_.hasNewPath) {
      Note(!QESameText(a_.newPathText, b_.newPathText, QECase::kIgnore), kFileChanged);
    }
    if (a_.locationText1 && b_.locationText1) {
      Note(!QESameText(a_.locationText1, b_.locationText1, QECase::kIgnore), kLocationTextChanged);
    }
    if (!found_.Differs()) {
      Note(!QENewPathEquals(a_, QEGetResolvedNewPath(b_, defaultFolder), defaultFolder),
           kFileChanged);
    }
  }

  const QETableRecord& a_;
  const QETableRecord& b_;
  TableDifferences& found_;
};

}  // namespace

Status QECompareTableDefinitions(const QETableRecord& a, const QETableRecord& b,
                                 std::u16string_view defaultFolder, TableDifferences& differences) {
  differences = {};
  return TableComparison(a, b, differences).Run(defaultFolder);
}

}  // namespace tsdb
