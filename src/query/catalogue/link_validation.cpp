#include "query/catalogue/link_validation.h"

#include "foundation/messages/dictionary_messages.h"
#include "foundation/messages/message_box.h"
#include "foundation/messages/query_messages.h"
#include "query/catalogue/table_indexes.h"

namespace tsdb {
namespace {

// Why the link cannot work, or kOk.
Status FindDefect(const QELinkRecord& link, bool isRepeated) {
  const bool onServer = QELinkOnSameServer(link);
  if (onServer && link.fromFields.size() != link.index.list.size()) {
    return DictionaryError::kLinkFieldCountsDiffer;
  }
  if (!link.fromTable || !link.toTable) return DictionaryError::kLinkLacksTable;
  if (link.fromTable == link.toTable) return DictionaryError::kLinkToSameTable;
  if (isRepeated) return onServer ? kOk : DictionaryError::kLinkEmptyOrRepeated;
  if (!onServer && !link.index.indexed) return DictionaryError::kLinkLacksIndex;
  return link.fromFields.empty() ? QueryError::kLinkLacksFields : kOk;
}

Status MeasureKey(const QELinkRecord& link, std::uint32_t& bytes) {
  for (const std::uint16_t position : link.index.Used()) {
    IndexKeyLength length;
    if (const Status status = QEGetIndexKeyLength(*link.toTable, position, length)) return status;
    bytes += length.bytes;
  }
  return kOk;
}

}  // namespace

Status QEValidateLink(const QELinkRecord& link, const QELinkList& links, Feedback feedback,
                      bool& valid) {
  valid = false;
  const bool show = feedback == Feedback::kShowMessages;
  const bool isRepeated = QEFindDuplicateLink(links, link);
  if (const Status defect = FindDefect(link, isRepeated)) {
    if (show) CKErrorBox(defect);
    return kOk;
  }

  // A server joins by all the links between two tables, so one of them is not the whole key.
  if (!isRepeated) {
    std::uint32_t keyLength = 0;
    if (const Status status = MeasureKey(link, keyLength)) return status;
    const std::uint32_t width = QEGetLinkFieldsWidth(link.fromFields).width;
    if (show && width != keyLength) {
      CKErrorBox(DictionaryError::kLinkLengthsDiffer,
                 {static_cast<std::int32_t>(width), static_cast<std::int32_t>(keyLength)});
    }
  }
  valid = true;
  return kOk;
}

}  // namespace tsdb
