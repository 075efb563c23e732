/*
 * Turns the query engine's failures into result codes and messages for the host.
 * BuildEngineErrorInfo takes the text from the thread's COM error object, pairs it with the code
 * that HResultToDbResult finds in the table, and falls back on a driver message when there is no
 * text or when it holds a secret. Fetching the error object also clears it, so the text can be had
 * only once for a failure.
 */
#include "driver/session/engine_errors.h"

#include "platform/com/error_info.h"
#include "query/joins/engine_access.h"

namespace tsdb {
namespace {

struct ResultMapping {
  HRESULT result;
  DbResultCode code;
};

constexpr ResultMapping kResultMappings[] = {
    {S_OK, kDbOk},
    {E_NOTIMPL, kDbNotImplemented},
    {E_ABORT, kDbAborted},
    {E_OUTOFMEMORY, kDbOutOfMemory},
    {E_INVALIDARG, kDbInvalidArgument},
    {qe::kMoreLogonInputNeeded, kDbMoreLogonInputNeeded},
    {qe::kTableNotFound, kDbEngineTableNotFound},
    {qe::kColumnNotFound, kDbEngineColumnNotFound},
    {qe::kConversionFailed, kDbUnsupportedConversion},
    {qe::kQueryFailed, kDbEngineQueryFailed},
    {qe::kDatabaseNotFound, kDbEngineDatabaseNotFound},
    {qe::kLogonFailed, kDbEngineLogonFailed},
    {qe::kLogonDataRequired, kDbLogonDataRequired},
};

// The text of the last entry, provided that every entry has one.
KStringW LastTextOf(qe::IErrorList& list) {
  LONG count = 0;
  if (FAILED(list.Count(&count))) return {};

  KStringW text;
  // Each round overwrites `text`: "A" then "B" gives "B". An empty text ends the loop and is the
  // answer, even after "A".
  for (LONG index = 0; index < count; ++index) {
    ComPtr<qe::IErrorItem> item;
    if (FAILED(list.Item(index, item.Receive()))) return {};
    text = GetEngineText(item.get(), &qe::IErrorItem::GetText);
    if (text.empty()) break;
  }
  return text;
}

KStringW TakeEngineErrorText() {
  ComPtr<IErrorInfo> error;
  // With no error object the call answers S_FALSE, which SUCCEEDED would let through.
  if (GetErrorInfo(0, error.Receive()) != S_OK || !error) return {};
  // The engine's list goes first: once there is one, the description is not consulted, even if the
  // list yields no text.
  if (const auto list = QueryAs<qe::IErrorList>(error.get())) return LastTextOf(*list);

  const KStringW description = GetEngineText(error.get(), &IErrorInfo::GetDescription);
  const KStringW source = GetEngineText(error.get(), &IErrorInfo::GetSource);
  // Source "Engine" and description "No table" give "Engine: No table". If either is empty, the
  // description stands alone.
  return description.empty() || source.empty() ? description : source + u": " + description;
}

}  // namespace

DbResultCode HResultToDbResult(HRESULT result) {
  for (const ResultMapping& mapping : kResultMappings) {
    if (mapping.result == result) return mapping.code;
  }
  return kDbFailed;
}

DbResultCode BuildEngineErrorInfo(HRESULT result, const ErrorReporter& errors,
                                  const LogonSecrets& secrets) {
  const KStringW text = TakeEngineErrorText();
  if (text.empty()) return BuildMessageErrorInfo(DriverMessage::kCannotConnect, errors);

  const DbResultCode code = HResultToDbResult(result);
  // Blanking out only the secret would show a short one by the gaps that it leaves.
  if (secrets.AppearIn(text)) return errors.Chain(code, DriverMessage::kCannotConnect);
  return errors.Chain(code, text.c_str());
}

DbResultCode BuildMessageErrorInfo(DriverMessage message, const ErrorReporter& errors) {
  return errors.Chain(kDbFailed, message);
}

}  // namespace tsdb
