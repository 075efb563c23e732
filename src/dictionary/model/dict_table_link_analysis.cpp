// What kind of join a link is, whether it can work, and how it is put to the user.
#include "dictionary/model/dict_table_link.h"

#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/model/dict_view.h"
#include "dictionary/physical/physical_sql_table.h"
#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_format.h"

namespace tsdb {
namespace {

// Reported by GetFromNativeType when the first from-field is not a database field, or when there
// is none.
constexpr std::uint16_t kCharacterNativeType = 'C';

// The messages of a link's description. Their ids are among those of the driver's own texts, so
// the texts are kept here.
enum class LinkMessage : std::uint16_t {
  kNone = 3,
  kJoinedOn = 4,
  kLookedUpBy = 5,
  kWithFields = 6,
  kWithField = 7,
};

// The number in each placeholder is a position in the argument array of GetText, so that array and
// these texts must change together.
constexpr std::pair<LinkMessage, std::u16string_view> kLinkMessages[] = {
    {LinkMessage::kNone, u"(none)"},
    {LinkMessage::kJoinedOn, u"joined on"},
    {LinkMessage::kLookedUpBy, u"looked up by"},
    {LinkMessage::kWithFields, u"From table %1s, fields %2s to table %3s, %4s %5s"},
    {LinkMessage::kWithField, u"From table %1s, field %2s to table %3s, %4s %5s"},
};

// The view points at string literals and so stays valid. A message without an entry gives an empty
// text.
std::u16string_view LinkText(LinkMessage message) {
  for (const auto& [id, text] : kLinkMessages) {
    if (id == message) return text;
  }
  return {};
}

// A missing table gives an empty name, so the title of a link without a from-table starts with the
// arrow.
KStringW NameOf(const DictTable* table) { return table ? table->GetName() : KStringW(); }

template <typename List, typename TextOf>
KStringW JoinTexts(const List& list, TextOf textOf) {
  // Must come first, since front() on an empty list is undefined.
  if (list.empty()) return LinkText(LinkMessage::kNone);
  KStringW joined = textOf(*list.front());
  for (std::size_t i = 1; i < list.size(); ++i) joined.Append(u", ").Append(textOf(*list[i]));
  return joined;
}

// Why the link cannot work, or kOk.
Status FindDefect(const DictTableLink& link, const DictView& view) {
  // The first defect found is the one reported. Two missing tables would also compare equal below,
  // so this test has to precede that one.
  if (!link.GetFromTable() || !link.GetToTable()) return DictionaryError::kLinkLacksTable;
  if (link.GetFromTable() == link.GetToTable()) return DictionaryError::kLinkToSameTable;
  // A parallel count of 1 passes; the defect begins at 2. Both conditions share one reason.
  if (link.GetFromFieldCount() == 0 || view.CountParallelLinks(link) > 1) {
    return DictionaryError::kLinkEmptyOrRepeated;
  }
  if (!link.IsSameServerJoin()) {
    // Off a common server one index is enough, and the counts may differ: two from-fields can go
    // with one index.
    return link.GetToIndexCount() == 0 ? DictionaryError::kLinkLacksIndex : kOk;
  }
  // On a common server the two lists must have equal counts, so two from-fields with one index
  // fail here.
  if (link.GetFromFieldCount() != link.GetToIndexCount()) {
    return DictionaryError::kLinkFieldCountsDiffer;
  }
  return link.IsNotFileToServerJoin() ? kOk : DictionaryError::kLinkFromStoredProcedure;
}

LinkValidation Verdict(bool valid, Status reason, MessageArguments arguments = {}) {
  return {valid, reason, CKFormatMessage(reason, arguments).value_or(KStringW())};
}

}  // namespace

bool DictTableLink::IsSameServerJoin() const {
  const PhysicalTable* from = GetFromPhysicalTable();
  const PhysicalTable* to = GetToPhysicalTable();
  // Both kinds are tested before either table is treated as an SQL table.
  return from && to && from->IsSqlKind() && to->IsSqlKind() &&
         from->AsSqlTable()->IsSameServer(*to->AsSqlTable());
}

bool DictTableLink::IsNotFileToServerJoin() const {
  // The second test runs only for a same-server join, which guarantees that the from-table has a
  // physical table.
  return !IsSameServerJoin() || !GetFromPhysicalTable()->IsFileType2();
}

bool DictTableLink::HasOtherLinksFromTable() const {
  return view_.CountLinksFromTable(*this, DictView::LinkTargets::kOtherTables) > 0;
}

std::uint32_t DictTableLink::GetFromLength() const {
  std::uint32_t length = 0;
  for (const DictField* field : fromFields_) {
    // Database fields count with their native length, others with their own: a native length of 4
    // and a formula of length 10 give 14. While the stored rows are unread, the sum lacks them.
    length += field->IsDatabaseField() ? field->GetNativeLength() : field->GetLength();
  }
  return length;
}

std::uint32_t DictTableLink::GetToLength() const {
  std::uint32_t length = 0;
  for (const PhysicalIndex* index : toIndexes_) length += index->GetKeyLength();
  return length;
}

std::uint16_t DictTableLink::GetFromNativeType() const {
  const DictField* first = GetFromField(0);
  return first && first->IsDatabaseField() ? first->GetNativeType() : kCharacterNativeType;
}

bool DictTableLink::IsFullKeyMatch() const {
  const PhysicalIndex* first = GetToIndex(0);
  // Compares totals, not pairs: from-fields of 4 and 6 bytes match a single index whose key has
  // 10. An index type of 0 never matches.
  return first && first->GetIndexInfo().indexType != 0 && GetToLength() == GetFromLength();
}

bool DictTableLink::IsLastKeyFieldString() const {
  if (IsSameServerJoin() || toIndexes_.empty()) return false;
  // Only the last key field of the last index decides; an index without key fields answers false.
  const std::vector<PhysicalField*>& key = toIndexes_.back()->GetIndexInfo().keyFields;
  return !key.empty() && key.back()->GetFieldInfo().valueType == kDbString;
}

LinkValidation DictTableLink::Validate(const DictView& view) const {
  if (const Status defect = FindDefect(*this, view); defect != kOk) return Verdict(false, defect);

  const auto fromLength = static_cast<std::int32_t>(GetFromLength());
  const auto toLength = static_cast<std::int32_t>(GetToLength());
  if (fromLength == toLength) return {};
  // Unequal lengths only warn: 10 against 12 stays valid, with both numbers passed to the message.
  return Verdict(true, DictionaryError::kLinkLengthsDiffer, {fromLength, toLength});
}

KStringW DictTableLink::GetTitle() const { return NameOf(fromTable_) + u"--->" + NameOf(toTable_); }

KStringW DictTableLink::GetText() const {
  const KStringW from = NameOf(fromTable_);
  const KStringW fields = JoinTexts(fromFields_, [](DictField& field) { return field.GetName(); });
  const KStringW to = NameOf(toTable_);
  const std::u16string_view join =
      LinkText(IsSameServerJoin() ? LinkMessage::kJoinedOn : LinkMessage::kLookedUpBy);
  const KStringW indexes =
      JoinTexts(toIndexes_, [](PhysicalIndex& index) { return index.GetExpressionText(); });
  // An empty list also takes the singular form and reads "field (none)".
  const std::u16string_view format =
      LinkText(fromFields_.size() < 2 ? LinkMessage::kWithField : LinkMessage::kWithFields);

  const MessageArgument arguments[] = {from, fields, to, join, indexes};
  // The extra element is for the terminating null by which CKTextView finds the end. Each format
  // uses each argument once, so the sum suffices: the 47 characters of the singular format with
  // arguments totalling 13 give 61. A format that repeated an argument could need more.
  std::size_t size = format.size() + 1;  // room for every argument, so that nothing is cut
  for (const MessageArgument& argument : arguments) size += argument.text.size();
  std::vector<char16_t> text(size);
  if (!CKFormatPositional(text, format, arguments)) return {};
  return KStringW(CKTextView(text.data()));
}

}  // namespace tsdb
