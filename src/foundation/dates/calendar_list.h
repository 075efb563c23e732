// The calendars that the user's locale offers, with ids from 1 to 12. The list is made once.
#pragma once

#include "foundation/text/kstring.h"
#include "platform/text/locale.h"

namespace tsdb {

// Makes the list now, which its readers otherwise do. False when memory runs out.
bool CKLoadCalendarList() noexcept;

int CKCalendarCount();
// An index outside the list raises the invalid-argument exception.
CALID CKCalendarIdAt(int index);
KStringW CKCalendarNameAt(int index);

bool CKIsCalendarAvailable(CALID id);

// Whether it counts its years in eras.
constexpr bool CKIsEraCalendar(CALID id) { return id == CAL_JAPAN || id == CAL_TAIWAN; }

}  // namespace tsdb
