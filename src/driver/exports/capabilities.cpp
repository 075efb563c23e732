// The driver's fixed answers to what a host asks before it logs on.
#include <algorithm>
#include <iterator>
#include <optional>

#include "driver/exports/guard.h"
#include "driver/messages/driver_messages.h"
#include "driver/records/record.h"
#include "foundation/text/compare.h"
#include "foundation/text/path.h"
#include "foundation/text/terminated_text.h"
#include "tsdb/driver.h"

namespace tsdb {
namespace {

struct InfoAnswer {
  std::uint32_t question;
  std::optional<std::int32_t> value;  // none for a question that the driver does not support
};

// What the questions mean is the host's business. Those not listed are answered with 0.
constexpr std::uint32_t kLastQuestion = 29;
constexpr InfoAnswer kInfoAnswers[] = {
    {3, 1},   {4, 1},   {5, 1},   {12, 1},  {17, -1}, {21, 0x08000000},
    {22, {}}, {23, {}}, {25, {}}, {27, {}}, {28, 1},  {29, 1},
};

std::optional<std::int32_t> AnswerTo(std::uint32_t question) {
  if (question < 1 || question > kLastQuestion) return std::nullopt;
  for (const InfoAnswer& answer : kInfoAnswers) {
    if (answer.question == question) return answer.value;
  }
  return 0;
}

bool HasDictionaryExtension(std::u16string_view path) {
  static constexpr std::u16string_view kExtensions[] = {u".PNV", u".DC5", u".DCT"};
  const std::u16string_view extension = CKSplitPath(path).extension;
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [&](std::u16string_view known) { return CKEqualNoCase(extension, known); });
}

}  // namespace
}  // namespace tsdb

using namespace tsdb;

int32_t IsThreadSafe() { return 0; }

DbResultCode TSDB_CALL DbCanMakeThreadSafeConnection(DbUnused, DbUnused, DbUnused, DbFlag* answer) {
  if (!answer) return kDbInvalidArgument;
  *answer = 0;
  return kDbOk;
}

DbResultCode TSDB_CALL DbGetInfo(DbUnused, uint32_t infoType, int32_t* value, DbUnused) {
  const std::optional<std::int32_t> answer = AnswerTo(infoType);
  if (!answer) return kDbUnsupportedInfoType;
  if (!value) return kDbInvalidArgument;
  *value = *answer;
  return kDbOk;
}

DbResultCode TSDB_CALL DbFetchDatabaseType(const char16_t* language, char16_t** text, DbUnused) {
  if (!text) return kDbInvalidArgument;
  return GuardExport([&] {
    const KStringW name = GetDriverMessage(DriverMessage::kDriverName, CKTextView(language));
    if (name.empty()) return kDbFailed;
    *text = nullptr;
    SetText(*text, name.view());
    return kDbOk;
  });
}

DbResultCode TSDB_CALL DbCanOpenDataFile(const char16_t* path, DbUnused, DbUnused, int32_t* kind,
                                         DbUnused) {
  if (!kind) return kDbInvalidArgument;
  *kind = kDbFileKindNone;
  if (!CKIsNonEmpty(path)) return kDbInvalidArgument;
  return GuardExport([&] {
    if (HasDictionaryExtension(path)) *kind = kDbFileKindDictionary;
    return kDbOk;
  });
}
