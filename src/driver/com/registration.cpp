#include "driver/com/registration.h"

#include "driver/com/com_services.h"

namespace tsdb {
namespace {

constexpr DWORD kKeyNameCapacity = 256;

bool DeleteSubkeys(HKEY parent, const KStringW& name) {
  const RegistryKey key = RegistryKey::OpenWithAllAccess(parent, name.c_str());
  if (!key) return false;
  char16_t subkey[kKeyNameCapacity];
  while (RegEnumKeyW(key.get(), 0, subkey, kKeyNameCapacity) == ERROR_SUCCESS) {
    if (!DeleteRegistryTree(key.get(), subkey)) return false;
  }
  return true;
}

}  // namespace

bool DeleteRegistryTree(HKEY parent, const KStringW& name) {
  return !name.empty() && DeleteSubkeys(parent, name) &&
         RegDeleteKeyW(parent, name.c_str()) == ERROR_SUCCESS;
}

bool UnregisterComClass(const CLSID& clsid, bool& wholeClass) {
  const KStringW key = u"CLSID\\" + GuidToText(clsid);
  wholeClass = !RegistryKey::OpenForReading(HKEY_CLASSES_ROOT, (key + u"\\InprocServer").c_str());
  return DeleteRegistryTree(HKEY_CLASSES_ROOT, wholeClass ? key : key + u"\\InprocServer32");
}

bool UnregisterProgId(std::u16string_view program, std::u16string_view className,
                      std::u16string_view version, const CLSID& clsid) {
  bool wholeClass = false;
  const bool classRemoved = UnregisterComClass(clsid, wholeClass);
  if (!wholeClass) return classRemoved;

  const KStringW name = KStringW(program) + u'.' + className;
  const bool nameDeleted = DeleteRegistryTree(HKEY_CLASSES_ROOT, name);
  return DeleteRegistryTree(HKEY_CLASSES_ROOT, name + u'.' + version) && nameDeleted;
}

bool UnregisterTypeLib(const GUID& library) {
  return DeleteRegistryTree(HKEY_CLASSES_ROOT, u"TypeLib\\" + GuidToText(library));
}

}  // namespace tsdb
