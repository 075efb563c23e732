#include "foundation/dates/calendar_list.h"

#include <new>

#include "foundation/objects/value_array.h"
#include "foundation/text/number_parse.h"

namespace tsdb {
namespace {

constexpr std::int32_t kLastCalendarId = 12;

struct CalendarList {
  CKDWordArray ids;
  CKStringArray names;
};

// The system's enumeration carries no context. Only the one thread that makes the list uses this.
struct Enumeration {
  CKStringArray texts;
  bool outOfMemory = false;
}* enumeration = nullptr;

BOOL WINAPI Collect(char16_t* text) noexcept {
  try {
    enumeration->outOfMemory = !enumeration->texts.Add(text);
  } catch (const std::bad_alloc&) {
    enumeration->outOfMemory = true;
  }
  return !enumeration->outOfMemory;
}

CKStringArray Enumerate(CALTYPE item) {
  Enumeration collected;
  enumeration = &collected;
  EnumCalendarInfoW(Collect, LOCALE_USER_DEFAULT, ENUM_ALL_CALENDARS, item);
  enumeration = nullptr;
  if (collected.outOfMemory) throw std::bad_alloc();
  return std::move(collected.texts);
}

CalendarList MakeList() {
  const CKStringArray ids = Enumerate(CAL_ICALINTVALUE);
  const CKStringArray names = Enumerate(CAL_SCALNAME);

  CalendarList list;
  for (int i = 0; i < ids.size(); ++i) {
    const std::int32_t id = CKTextToInt(ids.GetAt(i));
    if (id < 1 || id > kLastCalendarId) continue;
    if (!list.ids.Add(id) || !list.names.Add(i < names.size() ? names.GetAt(i) : KStringW())) {
      throw std::bad_alloc();
    }
  }
  return list;
}

const CalendarList& List() {
  static const CalendarList list = MakeList();
  return list;
}

}  // namespace

bool CKLoadCalendarList() noexcept {
  try {
    List();
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

int CKCalendarCount() { return List().ids.size(); }

CALID CKCalendarIdAt(int index) { return List().ids.GetAt(index); }

KStringW CKCalendarNameAt(int index) { return List().names.GetAt(index); }

bool CKIsCalendarAvailable(CALID id) { return List().ids.Contains(id); }

}  // namespace tsdb
