#pragma once

#include "platform/system/windowing.h"

namespace tsdb {

// Shows the wait cursor while it lives, then puts the previous cursor back.
class CWaitCursor {
 public:
  CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  ~CWaitCursor();

 private:
  HCURSOR previous_;
};

}  // namespace tsdb
