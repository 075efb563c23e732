/*
 * Supplies what the fuzz targets share: one system root for the process, a sample dictionary, and
 * a walk through an opened dictionary. ReadEverything visits the default view and then each listed
 * one, and saves the dictionary into a StreamCollector, whose bytes it returns. The getters'
 * results are dropped, because the calls themselves are what is being tried.
 */
#include "stored_data.h"

#include "dictionary/model/dict_view.h"

namespace tsdb::fuzz {
namespace {

// Each table and link is held open just while its parts are read.
void ReadView(DictView& view) {
  for (const auto& table : view.GetTableList()) {
    const ScopedOpen open(*table);
    for (const auto& field : table->GetFields()) {
      field->GetPhysicalName();
      field->GetLength();
    }
  }
  for (const auto& link : view.GetLinkList()) {
    const ScopedOpen open(*link);
    link->Validate(view);
    link->GetText();
  }
}

}  // namespace

const ScopedSystemRoot& SystemRoot() {
  static const ScopedSystemRoot root;
  return root;
}

// Checks first, so that a refused element leaves no bytes behind. An element is its tag and its
// size, two bytes each, then the value: seven bytes of value take eleven.
Status StreamCollector::WriteElement(TLVTag tag, ByteSpan value) {
  if (const Status status = CheckHeader(tag, value.size()); status != kOk) return status;
  out_.U16(tag.number()).U16(static_cast<std::uint16_t>(value.size())).Bytes(value);
  return kOk;
}

std::u16string WriteSampleDictionary() {
  using namespace builder;
  const std::u16string path = SystemRoot().Path(kSampleName);
  BuildDictionary(
      path,
      {.tables =
           {{u"A", InFile{u"D:\\a.db"}, {{u"ID"}, {u"Name", kDbString, 9}}, {{u"I", {u"ID"}}}},
            {u"B", InFile{u"D:\\b.db"}, {{u"ID"}, {u"When", kDbDate}}},
            {u"C", OnServer{u"main", u"sales", u"ann"}, {{u"Sum", kDbCurrency}}},
            {u"D", InFolder{u"D:\\logs\\"}, {{u"Text", kDbMemo}}},
            {u"E", InDictionary{u"D:\\e.dc5", u"T"}, {{u"On", kDbBoolean}}}},
       .formulas = {{u"A", u"Label", u"{A.Name} & {B.ID} * 2"}},
       .links = {{u"B", {u"ID"}, u"A", {u"I"}}},
       .views = {{u"View", {u"A", u"B"}}},
       .security = {{.type = 3}}});
  return path;
}

// Empty bytes mean that the dictionary could not be saved, which the seeds' makers can test for.
Bytes ReadEverything(KestrelDictionary& dictionary) {
  ReadView(dictionary.GetDefaultView());
  for (const auto& view : dictionary.GetViewList()) ReadView(*view);
  StreamCollector stream;
  return dictionary.SaveToStream(stream) ? stream.Take() : Bytes();
}

std::vector<std::string> MakeWords() {
  return {"{A.ID}", "{A.Label}", "{B.When}", "q2ssql.dll", "qxbjet.dll", "smon"};
}

}  // namespace tsdb::fuzz
