/*
 * Closes a handle of whatever kind by deleting its object, whose virtual destructor releases what
 * it holds.
 */
#include "platform/posix/system/kernel_object.h"

#include "platform/posix/system_call.h"

using namespace tsdb::posix;

BOOL CloseHandle(HANDLE handle) {
  const KernelObject* object = FromHandle<KernelObject>(handle);
  if (!object) return Fail(ERROR_INVALID_HANDLE);
  delete object;
  return true;
}
