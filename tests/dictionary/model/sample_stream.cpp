#include "dictionary/model/sample_stream.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/tlv/tlv.h"

namespace tsdb {
namespace {

using W = ByteWriter;

void PhysicalTableHead(Elements& out, std::uint16_t tag, const W& header, std::string_view driver,
                       std::string_view alias, std::string_view file, std::string_view folder) {
  out.Record(tag, header).Text(0x500C, driver).Text(0x5007, alias).Text(0x5009, file);
  out.Text(0x500A, folder).Text(0x500B, "").Text(0x5008, "physical help");
}

void Column(Elements& out, int id, std::string_view name, std::string_view alias, int type,
            int length) {
  W header;
  header.I32(id).U16(type).U16(length).U16(1).U16(0).U16(1);
  out.Record(0x5012, header.U16(type == 11 ? 67 : 78).U16(0).U16(length).U16(0));
  out.Text(0x5013, name).Text(0x5014, alias).Text(0x5015, "column help");
}

void PhysicalTables(Elements& out) {
  PhysicalTableHead(out, 0x5003, W().I32(10).U16(1).U16(8).U16(2).U16(0), "qxbxbse.dll", "Orders",
                    "orders.dbf", "D:\\Data\\");
  Column(out, 11, "ID", "Orders", 4, 4);
  Column(out, 12, "Customer", "Orders", 4, 4);

  PhysicalTableHead(out, 0x5006, W().I32(20).U16(1).U16(24).U16(2).U16(1).U16(0), "q2sodbc.dll",
                    "Customers", "dbo.Customers", "");
  out.list.push_back({0x500D, {0, 's', 0, 'd', 0, 'u', 0}});
  Column(out, 21, "ID", "Customers", 4, 4);
  Column(out, 22, "Name", "Customers", 11, 20);
  W index;
  index.I32(29).I32(21).Zeros(15 * 4).U16(1).U16(0).U16(1).U16(1).U16(0).U16(1).U16(0).U16(3);
  out.Record(0x5016, index).Text(0x501B, "").Text(0x501A, "ById").Text(0x5019, "");

  PhysicalTableHead(out, 0x5004, W().I32(30).U16(1).U16(4).U16(1).U16(0), "qxbdict.dll", "Remote",
                    "remote.dbf", "D:\\Data\\");
  out.Text(0x500E, "There").Text(0x500A, "D:\\Other\\other.dc5").Text(0x500B, "..\\Other\\");
  Column(out, 31, "Key", "Remote", 4, 4);

  PhysicalTableHead(out, 0x5005, W().I32(40).U16(1).U16(9).U16(1).U16(0), "qxbdir.dll", "Folder",
                    "list", "D:\\Data\\");
  out.Text(0x5039, "ann").Text(0x5011, "*.txt").Text(0x500A, "D:\\Docs\\all").Text(0x500B, "");
  Column(out, 41, "File", "Folder", 11, 9);
}

void View(Elements& out, int id, std::string_view name, int tables, int links) {
  out.Record(0x5020, W().I32(id).U32(tables).U32(0).U16(links)).Text(0x5021, name).Text(0x5022, "");
}

struct Field {
  int id;
  std::string_view name;
  int physicalId;  // 0 for a formula field
};

void Table(Elements& out, int id, std::string_view name, int physicalId,
           std::initializer_list<Field> fields) {
  out.Record(0x5023, W().I32(id).I32(physicalId).U16(static_cast<std::uint16_t>(fields.size())));
  out.Text(0x5024, name).Text(0x5025, "table help");
  for (const Field& field : fields) {
    if (field.physicalId != 0) {
      out.Record(0x5026, W().I32(field.id).I32(field.physicalId).U32(0)).Text(0x5029, field.name);
    } else {
      out.Record(0x5027, W().I32(field.id)).Text(0x5029, field.name).Text(0x501E, field.name);
    }
    out.Text(0x502A, "field help");
  }
}

void Link(Elements& out, int id) {
  W link;
  link.I32(id).I32(10).I32(20).I32(12).Zeros(9 * 4).I32(29).Zeros(9 * 4).U16(1).U16(1);
  out.Record(0x502B, link.I16(1).I16(0).I16(4)).Text(0x502C, "link help");
}

class Recorder final : public TLVDescriptor {
 public:
  Status WriteElement(TLVTag tag, ByteSpan value) override {
    out.U16(tag.number()).U16(static_cast<std::uint16_t>(value.size())).Bytes(value);
    return kOk;
  }

  ByteWriter out;
};

}  // namespace

Elements& Elements::Record(std::uint16_t tag, const ByteWriter& value) {
  list.push_back({tag, Bytes(value.bytes().begin(), value.bytes().end())});
  return *this;
}

Elements& Elements::Text(std::uint16_t tag, std::string_view text) {
  list.push_back({tag, Bytes(text.begin(), text.end())});
  list.back().value.resize(2 * text.size() + 1);
  return *this;
}

std::vector<Elements::Element>::iterator Elements::Find(std::uint16_t tag, int n) {
  return std::find_if(list.begin(), list.end(),
                      [&](const Element& element) { return element.tag == tag && n-- == 0; });
}

Bytes Elements::ToBytes() const {
  Recorder recorder;
  for (const Element& element : list) recorder.WriteElement(element.tag, element.value);
  return recorder.out.Take();
}

Elements SampleStream() {
  Elements out;
  out.Record(0x5000, W().U16(1).U16(1).U8('B').I32(900).U16(2));
  out.Text(0x5001, "Sample").Text(0x5002, "dictionary help");
  out.Text(0x501E, "@Net").Text(0x501F, "{Orders.ID} * 2").Text(0x5029, "Net").Text(0x502A, "net");
  PhysicalTables(out);

  View(out, 1, "", 4, 1);
  Table(out, 110, "Orders", 10, {{111, "ID", 11}, {112, "Customer", 12}});
  Table(out, 120, "Customers", 20, {{121, "ID", 21}, {122, "Name", 22}});
  Table(out, 130, "Remote", 30, {{131, "Key", 31}});
  Table(out, 140, "Folder", 40, {{141, "File", 41}});
  Link(out, 190);

  View(out, 2, "Sales", 2, 1);
  Table(out, 210, "Orders", 0, {{211, "Number", 11}, {212, "Net", 0}});
  Table(out, 220, "Clients", 0, {{221, "Name", 22}});
  Link(out, 290);

  View(out, 3, "Files", 1, 0);
  Table(out, 340, "Files", 0, {{341, "File", 41}, {342, "Net", 0}});
  return out;
}

DictionaryRef LoadStream(const Bytes& bytes, std::u16string_view path, DictionaryReuse reuse) {
  TLVDescriptorPtr stream;
  if (TLVNewMemory(bytes, stream) != kOk) return {};
  return OpenDictionaryFromStream(*stream, u"en", path, reuse);
}

std::optional<Bytes> SaveStream(KestrelDictionary& dictionary) {
  Recorder recorder;
  if (!dictionary.SaveToStream(recorder)) return std::nullopt;
  return recorder.out.Take();
}

}  // namespace tsdb
