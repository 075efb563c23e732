#include "support/platform/system_doubles.h"

#include <chrono>

namespace tsdb {

int BoxRecorder::Show(const MessageBoxRequest& box) {
  boxes_.push_back({box.text, box.caption, box.style, box.owner});
  if (answers_.empty()) return DecliningAnswer(box.style);

  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::weekday weekday(std::chrono::year(year) / month / day);
  const auto word = [](auto value) { return static_cast<WORD>(value); };
  time_ = {word(year),
           word(month),
           word(weekday.c_encoding()),
           word(day),
           word(hour),
           word(minute),
           word(second),
           0};
  previous_ = ProcessHooks().localTime.exchange(&time_);
}

}  // namespace tsdb
