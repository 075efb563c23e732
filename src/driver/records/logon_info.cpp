#include "driver/records/logon_info.h"

#include <algorithm>
#include <cstddef>

#include "driver/records/record.h"

namespace tsdb {

bool MentionsLogonData(const DbLogonInfo& logon) {
  constexpr std::size_t kSizeWithData = offsetof(DbLogonInfo, ownsLogonData) + sizeof(DbFlag);
  return logon.size >= kSizeWithData && (logon.logonData || logon.logonDataLength != 0);
}

std::span<const std::uint8_t> GetLogonData(const DbLogonInfo& logon) {
  if (!MentionsLogonData(logon) || !logon.logonData) return {};
  return {logon.logonData, logon.logonDataLength};
}

void SetLogonData(DbLogonInfo& logon, std::span<const std::uint8_t> data) {
  std::uint8_t* copy = data.empty() ? nullptr : new std::uint8_t[data.size()];
  std::copy(data.begin(), data.end(), copy);
  delete[] logon.logonData;
  logon.logonData = copy;
  logon.logonDataLength = static_cast<std::uint32_t>(data.size());
}

void FreeLogonInfo(DbLogonInfo* logon) noexcept {
  if (logon) logon->ownsLogonData = 1;
  FreeRecord(logon);
}

}  // namespace tsdb
