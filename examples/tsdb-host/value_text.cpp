/*
 * Turns values into UTF-8 text. Dates are put together from their parts, so their form does not
 * depend on the locale; other values go through the Automation conversion to a string, and those
 * it cannot convert read "(binary)".
 */
#include "tsdb-host/value_text.h"

#include <cmath>
#include <cstdio>

#include "platform/automation/ole_date.h"
#include "platform/automation/variant.h"
#include "platform/text/utf8.h"

namespace tsdb::host {
namespace {

std::string Formatted(const char* format, int a, int b, int c) {
  char text[32];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

std::string DateText(DATE date) {
  SYSTEMTIME parts;
  if (!VariantTimeToSystemTime(date, &parts)) return "(invalid date)";
  std::string day = Formatted("%04d-%02d-%02d", parts.wYear, parts.wMonth, parts.wDay);
  std::string time = Formatted("%02d:%02d:%02d", parts.wHour, parts.wMinute, parts.wSecond);

  // A time alone lies on day 0.
  if (std::trunc(date) == 0) return time;
  return std::trunc(date) == date ? day : day + ' ' + time;
}

}  // namespace

std::string ValueText(const VARIANT& value) {
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return {};
  if (value.vt == VT_DATE) return DateText(value.date);
  Variant text;
  if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR))) return "(binary)";
  return ToUtf8(BstrView(text.bstrVal));
}

std::string ValueText(const char16_t* text) { return text ? ToUtf8(text) : std::string(); }

}  // namespace tsdb::host
