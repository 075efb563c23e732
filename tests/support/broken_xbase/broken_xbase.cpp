#include <cstdio>

#include "tsdb/peers/xbase.h"

#define EXPORTED __attribute__((visibility("default")))

EXPORTED XDBStatus WINAPI XDBInitXbase(int32_t /*reserved*/) { return -7; }

EXPORTED XDBStatus WINAPI XDBGetMsgFromResource(XDBStatus status, char* text) {
  std::snprintf(text, XDB_MESSAGE_SIZE, "status %d", static_cast<int>(status));
  return XDB_OK;
}
