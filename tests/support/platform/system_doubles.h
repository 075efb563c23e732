// Watching and steering the system. Each class acts on every module of the process while it lives.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/system/hooks.h"
#include "platform/system/message_box.h"

namespace tsdb {

// Keeps the message boxes that would have been shown, and answers them.
class BoxRecorder final : private MessageBoxSink {
 public:
  struct Box {
    std::u16string text;
    std::u16string caption;
    UINT style;
    HWND owner;
  };

  BoxRecorder() : previous_(ProcessHooks().boxes.exchange(this)) {}
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;
  ~BoxRecorder() { ProcessHooks().boxes = previous_; }

  // Queues the answer to one box. A box that finds none gets its declining answer.
  void Answer(int answer) { answers_.push_back(answer); }

  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  int Show(const MessageBoxRequest& box) override;

  MessageBoxSink* previous_;
  std::deque<int> answers_;
  std::vector<Box> boxes_;
};

// Stops the clock at a local date and time.
class FixedClock {
 public:
  FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  ~FixedClock() { ProcessHooks().localTime = previous_; }

 private:
  SYSTEMTIME time_;
  const SYSTEMTIME* previous_;
};

class WaitCursorWatcher {
 public:
  // Since this object was made.
  int timesShown() const { return ProcessHooks().waitCursorsShown - shownBefore_; }
  bool showing() const { return ProcessHooks().waitCursorDepth > 0; }

 private:
  int shownBefore_ = ProcessHooks().waitCursorsShown;
};

// Makes the n-th file operation from now on fail, counting from 1: opening, reading, writing,
// resizing, moving and copying count; closing and deleting do not, so that cleaning up still works.
// It never fires on Windows.
class FileFault {
 public:
  explicit FileFault(int n) { ProcessHooks().fileFaultCountdown = n; }
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
  ~FileFault() { ProcessHooks().fileFaultCountdown = 0; }

  bool fired() const { return ProcessHooks().fileFaultCountdown == 0; }
};

}  // namespace tsdb
