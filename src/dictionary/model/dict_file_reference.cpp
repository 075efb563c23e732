/*
 * Holds the name, help text and location of a file that a view refers to. The constructors all
 * pass through the first one, which resolves the id in the view's dictionary. Changes of name or
 * help text mark the view as modified, so the view must outlive the reference.
 */
#include "dictionary/model/dict_file_reference.h"

#include <utility>

#include "dictionary/model/dict_view.h"
#include "dictionary/model/kestrel_dictionary.h"
#include "dictionary/storage/table_rows.h"

namespace tsdb {

DictFileReference::DictFileReference(DictView& view, ObjectId id)
    : CKObjectWithID(view.GetDictionary().ResolveObjectId(id)), view_(view) {}

DictFileReference::DictFileReference(DictView& view, std::optional<std::u16string_view> name,
                                     DictHelp help, std::u16string_view path, ObjectId id)
    : DictFileReference(view, id) {
  location_ = LocationInfo(path);
  // The location has to be set first, since the file stem comes from it. A name that is given but
  // empty is kept as it is.
  name_ = name ? KStringW(*name) : location_.GetFileStem();
  help_ = std::move(help);
}

// The copy belongs to `view` and takes its id from `id`, not from `other`.
DictFileReference::DictFileReference(DictView& view, const DictFileReference& other, ObjectId id)
    : DictFileReference(view, id) {
  name_ = other.name_;
  help_ = other.help_;
  location_ = other.location_;
}

void DictFileReference::SetName(std::u16string_view name) {
  name_ = name;
  SetModified();
}

void DictFileReference::SetHelpText(std::u16string_view text) {
  help_.SetText(text);
  SetModified();
}

void DictFileReference::SetLocation(std::u16string_view fileName,
                                    std::u16string_view absoluteLocation) {
  location_ = LocationInfo(fileName, {}, absoluteLocation);
}

void DictFileReference::SetModified() { view_.SetModified(); }

void DictFileReference::LoadFromRecord(const FileReferenceRow& row) {
  SetID(row.id);
  SetName(row.name);
  SetHelpText(row.helpText);
  location_ = LocationInfo(row.fileName, row.relativeLocation, row.absoluteLocation);
}

}  // namespace tsdb
