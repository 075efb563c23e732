#include "foundation/objects/value_array.h"

#include <new>

#include "foundation/text/compare.h"

namespace tsdb {

int CKStringArray::Find(std::u16string_view text, bool caseSensitive) const {
  for (int i = 0; i < size(); ++i) {
    if (caseSensitive ? GetAt(i) == text : CKEqualNoCase(GetAt(i), text)) return i;
  }
  return -1;
}

bool CKPtrArray::RemoveAtAndDelete(int index) noexcept {
  if (index < 0 || index >= size()) return false;
  ::operator delete(GetAt(index));
  return RemoveAt(index);
}

int CKPtrArray::RemoveAndDelete(void* element) noexcept {
  const int index = Find(element);
  RemoveAtAndDelete(index);
  return index;
}

void CKPtrArray::RemoveAllAndDelete() noexcept {
  while (!empty()) RemoveAtAndDelete(size() - 1);
  RemoveAll();
}

}  // namespace tsdb
