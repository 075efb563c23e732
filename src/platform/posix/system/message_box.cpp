/*
 * Prints the caption and the text to standard error, cut to 4096 bytes in all, and answers from
 * the box's style without waiting for anyone.
 */
#include "platform/system/message_box.h"

#include <cstdio>

#include "platform/posix/fixed_text.h"
#include "platform/posix/system_call.h"
#include "platform/text/utf8.h"

namespace tsdb {

int ShowSystemMessageBox(const MessageBoxRequest& box) {
  posix::FixedText<char, 4096> line;
  AppendUtf8(line, posix::TextArgument(box.caption));
  line += ": ";
  AppendUtf8(line, posix::TextArgument(box.text));
  std::fprintf(stderr, "%s\n", line.c_str());
  return DecliningAnswer(box.style);
}

}  // namespace tsdb
