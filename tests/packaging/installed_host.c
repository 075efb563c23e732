// Succeeds when the driver that it is linked to starts and recognises a dictionary's name.
#include <tsdb/driver.h>

int main(void) {
  int32_t kind = 0;
  DbInitialize(NULL, NULL, NULL);
  DbCanOpenDataFile(u"sales.dc5", NULL, NULL, &kind, NULL);
  DbTerminate(NULL, NULL);
  return kind == 0;
}
