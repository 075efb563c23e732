// From a description to rows: ids, counts and the tables that list a parent's members.

#include <algorithm>
#include <map>
#include <utility>

#include "dictionary_builder/builder.h"
#include "foundation/text/ansi.h"

namespace tsdb::builder {
namespace {

using Id = std::int32_t;

constexpr Id kDefaultViewId = 1;
constexpr Id kNoPhysicalTableId = 2;  // what a stored link says for "no table"

// Counts are stored in 16 bits, so a list of more than 65535 members stops the build instead of
// wrapping.
template <typename List>
std::uint16_t CountOf(const List& list) {
  if (list.size() > UINT16_MAX) throw BuildError("too many members in a list", {});
  return static_cast<std::uint16_t>(list.size());
}

// The reference points into the map, so it is good only as long as the entry stays there.
template <typename Value>
const Value& Named(const std::map<Text, Value>& known, const Text& name) {
  const auto found = known.find(name);
  if (found == known.end()) throw BuildError("unknown name", name);
  return found->second;
}

const Text& Either(const Text& preferred, const Text& otherwise) {
  return preferred.empty() ? otherwise : preferred;
}

// Used for a field whose description leaves the length at 0. A boolean takes 2 bytes here, not 1.
std::uint16_t UsualLength(DbValueType type) {
  switch (type) {
    case kDbInt8:
    case kDbUInt8: return 1;
    case kDbInt16:
    case kDbUInt16:
    case kDbBoolean: return 2;
    case kDbInt32:
    case kDbUInt32:
    case kDbDate:
    case kDbTime: return 4;
    case kDbString: return 255;
    default: return 8;
  }
}

// Adds the rows that number a parent's members, and answers their count.
std::uint16_t ListMembers(std::vector<MemberRow>& rows, Id parent, const std::vector<Id>& members) {
  // Numbers start at 0 in list order, so members 7 and 9 of parent 5 give the rows (5, 7, 0) and
  // (5, 9, 1). The counter would wrap in too long a list, but CountOf then throws and the rows are
  // not used.
  std::uint16_t number = 0;
  for (const Id member : members) rows.push_back({parent, member, number++});
  return CountOf(members);
}

// Stored with '?' for a character, a path would lead nowhere.
std::u16string_view Storable(std::u16string_view path) {
  if (CKAnsiToNewWide(CKWideToAnsi(path)).view() != path) {
    throw BuildError("the ANSI code page lacks a character of the path", path);
  }
  return path;
}

void SetLocation(PhysicalTableRow& row, std::u16string_view path) {
  const std::size_t nameStart = path.find_last_of(u"\\/:") + 1;
  row.absoluteLocation = path.substr(0, nameStart);
  row.fileName = path.substr(nameStart);
}

// Builds the rows from one description, drawing the ids of tables, fields, indexes and links from
// the single counter lastId_. The maps point into the description, which must outlive this object.
class RowMaker {
 public:
  // View ids are reserved first: 1 for the default view, then one for each named view. The other
  // ids lie above these and above 2, so no physical table can be taken for "no table". Without
  // named views lastId_ starts at 2 and the first table gets 3; with three it starts at 4 and the
  // first table gets 5.
  explicit RowMaker(const Description& description)
      : description_(description),
        lastId_(std::max<Id>(kDefaultViewId + CountOf(description.views), kNoPhysicalTableId)) {}

  Rows Make() && {
    // Physical tables come first because formulas and views look them up by name. Formulas must
    // precede views, whose links may refer to them.
    for (const Table& table : description_.tables) AddPhysicalTable(table);
    for (const Formula& formula : description_.formulas) AddFormula(formula);

    Id viewId = kDefaultViewId;
    // An empty View lists no tables, which AddView takes to mean all of them. Named views then get
    // the ids 2, 3 and so on.
    AddView(viewId, View{});
    for (const View& view : description_.views) AddView(++viewId, view);

    const DictionaryVersion& version = description_.version;
    // Added after the views, because lastId_ has to be the highest id given out.
    rows_.tsy.push_back({KStringW(description_.name), KStringW(description_.help), version.major,
                         version.minor, static_cast<char>(version.letter), lastId_,
                         CountOf(description_.views)});
    rows_.scr = description_.security;
    return std::move(rows_);
  }

 private:
  // A physical table, with the ids of its members by name.
  struct Physical {
    const Table* table;
    Id id;
    std::map<Text, Id> fields;
    std::map<Text, Id> indexes;
  };

  void AddPhysicalTable(const Table& table) {
    const auto [entry, isNew] = physical_.try_emplace(table.name, Physical{&table, ++lastId_});
    if (!isNew) throw BuildError("two tables have one name", table.name);
    Physical& physical = entry->second;

    // The row is filled in steps and stored last: SetSource may need the alias, each field adds to
    // recordLength, and the counts come from the finished member lists.
    PhysicalTableRow row;
    row.id = physical.id;
    row.alias = table.name;
    row.helpText = table.help;
    row.driverDllName = table.driver;
    std::visit([&](const auto& source) { SetSource(row, source); }, table.source);

    std::vector<Id> fields;
    for (const Field& field : table.fields) {
      fields.push_back(physical.fields[field.name] = AddPhysicalField(row, field));
    }
    std::vector<Id> indexes;
    for (const Index& index : table.indexes) {
      indexes.push_back(physical.indexes[index.name] = AddIndex(physical, index));
    }
    row.fieldCount = ListMembers(rows_.ptf, row.id, fields);
    row.indexCount = ListMembers(rows_.ptx, row.id, indexes);
    rows_.ptb.push_back(row);
  }

  static void SetSource(PhysicalTableRow& row, const InFile& file) {
    SetLocation(row, Storable(file.path));
  }

  void SetSource(PhysicalTableRow& row, const OnServer& source) {
    // A source that names no table goes by the alias. The server row takes the table's id, so two
    // tables on one server still get a row each.
    row.fileName = source.table.empty() ? row.alias : KStringW(source.table);
    row.serverId = row.id;
    rows_.psv.push_back(
        {row.id, KStringW(source.server), KStringW(source.database), KStringW(source.userId)});
  }

  static void SetSource(PhysicalTableRow& row, const InFolder& folder) {
    row.fileName = row.alias;
    row.folderPath = Storable(folder.path);
  }

  static void SetSource(PhysicalTableRow& row, const InDictionary& other) {
    SetLocation(row, Storable(other.path));
    row.dictionaryPath = other.path;
    // The table's name within the other dictionary is carried in sessionUserId.
    row.sessionUserId = other.table;
  }

  Id AddPhysicalField(PhysicalTableRow& table, const Field& field) {
    PhysicalFieldRow& row = rows_.pfd.emplace_back();
    row.id = ++lastId_;
    row.name = field.name;
    row.helpText = field.help;
    row.prefix = table.alias;
    row.valueType = row.nativeType = static_cast<std::uint16_t>(field.type);
    row.byteLength = row.nativeLength = field.length ? field.length : UsualLength(field.type);
    row.sortable = 1;
    // A field begins where the ones before it end. With recordLength starting at 0, lengths of 4,
    // 255 and 8 give the offsets 0, 4 and 259 and a record of 267 bytes.
    row.nativeOffset = table.recordLength;
    table.recordLength += row.nativeLength;
    return row.id;
  }

  Id AddIndex(const Physical& table, const Index& index) {
    std::vector<Id> keys;
    // Keys can name only physical fields of the index's own table; a formula's name throws here.
    for (const Text& key : index.keyFields) keys.push_back(Named(table.fields, key));

    PhysicalIndexRow& row = rows_.qxx.emplace_back();
    row.id = ++lastId_;
    row.name = index.name;
    row.unique = index.unique;
    row.ascending = 1;
    row.keyFieldCount = ListMembers(rows_.pxf, row.id, keys);
    return row.id;
  }

  void AddFormula(const Formula& formula) {
    // Looked up only for the exception: a formula must belong to a known table.
    Named(physical_, formula.table);
    formulas_[formula.name] = &formula;
    rows_.pfm.push_back({KStringW(u"@" + formula.name), KStringW(formula.text),
                         KStringW(formula.name), KStringW(formula.help)});
  }

  void AddView(Id id, const View& view) {
    std::vector<Text> names = view.tables;
    if (names.empty()) {
      for (const Table& table : description_.tables) names.push_back(table.name);
    }
    // A link enters a view only if both of its tables are there: a view of A and B takes a link
    // from A to B but not one from B to C. The default view has all the tables, so a link to an
    // unknown one is caught there.
    const auto shows = [&](const Text& name) {
      return std::find(names.begin(), names.end(), Named(physical_, name).table->name) !=
             names.end();
    };

    // Views share the physical rows only. Each gets table, field and link rows of its own, with
    // new ids.
    std::vector<Id> tables;
    for (const Text& name : names) {
      tables.push_back(AddTable(Named(physical_, name), id != kDefaultViewId));
    }
    std::vector<Id> links;
    for (const Link& link : description_.links) {
      if (shows(link.fromTable) && shows(link.toTable)) links.push_back(AddLink(link));
    }
    rows_.vw.push_back({.id = id,
                        .name = KStringW(view.name),
                        .helpText = KStringW(view.help),
                        .tableCount = ListMembers(rows_.vtb, id, tables),
                        .linkCount = ListMembers(rows_.vlk, id, links)});
  }

  // The default view keeps the database's names and has no formula fields.
  Id AddTable(const Physical& physical, bool inNamedView) {
    const Table& table = *physical.table;
    std::vector<Id> fields;
    for (const Field& field : table.fields) {
      const Text& name = inNamedView ? Either(field.shownAs, field.name) : field.name;
      fields.push_back(AddField(name, field.help, Named(physical.fields, field.name)));
    }
    for (const Formula& formula : description_.formulas) {
      if (!inNamedView || formula.table != table.name) continue;
      // A formula has no physical field, so the id is 0 and the row just added gets the formula's
      // name instead.
      fields.push_back(AddField(formula.name, formula.help, 0));
      rows_.fld.back().formulaName = formula.name;
    }

    // Taken after the fields have theirs: if lastId_ is 9, two fields get 10 and 11 and the table
    // gets 12.
    const Id id = ++lastId_;
    const Text& name = inNamedView ? Either(table.shownAs, table.name) : table.name;
    rows_.tbl.push_back({id, physical.id, KStringW(name), KStringW(table.help),
                         ListMembers(rows_.tfd, id, fields)});
    return id;
  }

  Id AddField(const Text& name, const Text& help, Id physicalId) {
    rows_.fld.push_back({.id = ++lastId_,
                         .name = KStringW(name),
                         .helpText = KStringW(help),
                         .physicalFieldId = physicalId});
    return lastId_;
  }

  Id AddLink(const Link& link) {
    const Physical& from = Named(physical_, link.fromTable);
    const Physical& to = Named(physical_, link.toTable);
    const Id id = ++lastId_;

    std::uint16_t number = 0;
    for (const Text& name : link.fromFields) {
      LinkFieldRow& row = rows_.lfd.emplace_back(LinkFieldRow{.linkId = id, .number = number++});
      // A physical field goes before a formula of the same name. A name that is neither throws in
      // the look-up below.
      if (from.fields.contains(name)) {
        row.physicalFieldId = Named(from.fields, name);
      } else {
        row.formulaName = Named(formulas_, name)->name;
      }
    }
    std::vector<Id> indexes;
    for (const Text& name : link.toIndexes) indexes.push_back(Named(to.indexes, name));

    rows_.lnk.push_back({.id = id,
                         .fromPhysicalTableId = from.id,
                         .toPhysicalTableId = to.id,
                         .joinType = static_cast<std::uint16_t>(link.joinType),
                         .fromFieldCount = CountOf(link.fromFields),
                         .toIndexCount = ListMembers(rows_.ldx, id, indexes)});
    return id;
  }

  const Description& description_;
  Id lastId_;
  std::map<Text, Physical> physical_;
  std::map<Text, const Formula*> formulas_;
  Rows rows_;
};

}  // namespace

Rows MakeRows(const Description& description) { return RowMaker(description).Make(); }

}  // namespace tsdb::builder
