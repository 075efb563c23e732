// Reads dates and times as US English writes them.

#include <array>

#include "platform/automation/ole_date.h"
#include "platform/posix/automation/calendar_time.h"
#include "platform/posix/automation/text_scan.h"
#include "platform/system/clock.h"

namespace tsdb {
namespace {

constexpr std::u16string_view kMonthNames[] = {u"january",   u"february", u"march",    u"april",
                                               u"may",       u"june",     u"july",     u"august",
                                               u"september", u"october",  u"november", u"december"};

// The orders in which the fields of a date are tried; the first that gives a real date holds.
constexpr std::string_view kFieldOrders[] = {"mdy", "ymd", "dmy", "ydm", "myd",
                                             "md",  "dm",  "my",  "ym"};

// Takes the leading letters off `text` and returns them as a view of the same characters; the view
// is empty when no letter comes first.
std::u16string_view TakeWord(std::u16string_view& text) {
  const std::u16string_view start = text;
  while (Take(text, u"abcdefghijklmnopqrstuvwxyz")) continue;
  return start.substr(0, start.size() - text.size());
}

std::optional<int> MonthNamed(std::u16string_view word) {
  int month = 1;
  for (const std::u16string_view name : kMonthNames) {
    if (IsWord(word, name) || IsWord(word, name.substr(0, 3))) return month;
    ++month;
  }
  return std::nullopt;
}

class DateParser {
 public:
  explicit DateParser(std::u16string_view text) : text_(text) {}

  // Reads items until the text runs out, collecting up to three date fields and one time, in
  // either order. The fields get their meaning only at the end, in FindDay, because their number
  // decides which orders apply.
  std::optional<DATE> Parse(ULONG flags) {
    for (SkipSeparators(); !text_.empty(); SkipSeparators()) {
      if (!ReadItem()) return std::nullopt;
    }
    // A time alone falls on day 0. Text with neither a date nor a time reaches FindDay with no
    // fields and fails there.
    const auto day = fieldCount_ == 0 && second_ ? 0 : FindDay();
    if (!day) return std::nullopt;
    return JoinOleDate(flags & VAR_TIMEVALUEONLY ? 0 : *day,
                       flags & VAR_DATEVALUEONLY ? 0 : second_.value_or(0));
  }

 private:
  struct Field {
    int value;
    bool isMonthName;
  };

  enum class Half { kUnnamed, kMorning, kAfternoon };

  void SkipSeparators() {
    while (Take(text_, u" \t\r\n,")) continue;
  }

  bool ReadItem() {
    const auto number = TakeInteger(text_);
    if (!number) {
      // A word in this place must be a month; "am" and "pm" are looked for only after a number.
      const auto month = MonthNamed(TakeWord(text_));
      return month && AddField({*month, true});
    }
    if (TakeTimeSeparator()) return ReadTime(*number);
    const Half half = TakeHalf();
    return half == Half::kUnnamed ? AddField({*number, false}) : SetTime(*number, 0, 0, half);
  }

  // A date separator must be followed by another field.
  bool AddField(Field field) {
    if (fieldCount_ == fields_.size()) return false;
    fields_[fieldCount_++] = field;
    SkipBlanks(text_);
    if (!Take(text_, u"/-")) return true;
    SkipBlanks(text_);
    // A separator after the third field fails here as well, so "1/2/2020/" is refused.
    return !text_.empty() && fieldCount_ < fields_.size();
  }

  bool TakeTimeSeparator() {
    SkipBlanks(text_);
    // A full stop works like a colon, so "1.2.20" is the time 1:02:20 and not a date.
    const bool taken = Take(text_, u":.");
    SkipBlanks(text_);
    return taken;
  }

  Half TakeHalf() {
    // Looks ahead on a copy, so that a word which is no half of the day stays unread: in "5 May
    // 2020" the month must be left for the next item.
    std::u16string_view rest = text_;
    SkipBlanks(rest);
    const std::u16string_view word = TakeWord(rest);
    const bool morning = IsWord(word, u"am") || IsWord(word, u"a");
    if (!morning && !IsWord(word, u"pm") && !IsWord(word, u"p")) return Half::kUnnamed;
    text_ = rest;
    return morning ? Half::kMorning : Half::kAfternoon;
  }

  bool ReadTime(int hour) {
    const auto minute = TakeInteger(text_);
    // The seconds may be left out, but a separator commits the text to them: "5:30" is complete
    // and "5:30:" fails.
    const auto second = TakeTimeSeparator() ? TakeInteger(text_) : 0;
    return minute && second && SetTime(hour, *minute, *second, TakeHalf());
  }

  bool SetTime(int hour, int minute, int second, Half half) {
    // A second time in the same text is refused. Below, 12 AM becomes hour 0, 12 PM stays 12 and 1
    // PM becomes 13.
    if (second_) return false;
    if (half == Half::kMorning && hour == 12) hour = 0;
    if (half == Half::kAfternoon && hour < 12) hour += 12;
    second_ = SecondOfDay(hour, minute, second);
    return second_.has_value();
  }

  // Tries only the orders with as many letters as there are fields. "13/5/20" fails as mdy, having
  // no month 13, and holds as ymd, 20 May 2013; "13/5/2020" fails both and holds as dmy, 13 May
  // 2020. A single field matches no order.
  std::optional<int> FindDay() const {
    for (const std::string_view order : kFieldOrders) {
      if (order.size() != fieldCount_) continue;
      if (const auto day = DayInOrder(order)) return day;
    }
    return std::nullopt;
  }

  // A missing year is this year, and a missing day the first.
  std::optional<int> DayInOrder(std::string_view order) const {
    for (size_t i = 0; i < fieldCount_; ++i) {
      // A month given by name can stand only where the order has its month, so "5 May 2020" passes
      // over mdy and ymd and holds as dmy.
      if (fields_[i].isMonthName && order[i] != 'm') return std::nullopt;
    }
    const auto field = [&](char role) -> std::optional<int> {
      const size_t i = order.find(role);
      return i == order.npos ? std::nullopt : std::optional(fields_[i].value);
    };
    const auto year = field('y');
    // Each entry of kFieldOrders contains an 'm', and a new one must as well, because the month is
    // dereferenced without a check.
    return OleDayOf(year ? *year : LocalTimeNow().wYear, *field('m'), field('d').value_or(1));
  }

  std::u16string_view text_;
  std::array<Field, 3> fields_{};
  size_t fieldCount_ = 0;
  std::optional<int> second_;
};

}  // namespace
}  // namespace tsdb

// The locale is ignored. Asking for only the time and only the date at once is an invalid
// argument, while null or unreadable text is a type mismatch; `*date` is written only on success.
// Either flag zeroes the other part after parsing, so the whole text must still be readable.
HRESULT WINAPI VarDateFromStr(const char16_t* text, LCID, ULONG flags, DATE* date) {
  if (!date || ((flags & VAR_TIMEVALUEONLY) && (flags & VAR_DATEVALUEONLY))) return E_INVALIDARG;
  const auto parsed = text ? tsdb::DateParser(text).Parse(flags) : std::nullopt;
  if (!parsed) return DISP_E_TYPEMISMATCH;
  *date = *parsed;
  return S_OK;
}
