/*
 * Keeps raw pointers to Database objects in one list that exists only between Initialize and
 * Terminate. Outside that span Add and Remove do nothing and the count is zero.
 */
#include "query/database/opened_database_list.h"

#include <memory>
#include <optional>
#include <vector>

#include "query/database/database.h"

namespace tsdb {
namespace {

std::optional<std::vector<Database*>> openedDatabases;

}  // namespace

void OpenedDatabaseList::Initialize() noexcept {
  if (!openedDatabases) openedDatabases.emplace();
}

void OpenedDatabaseList::Terminate() noexcept {
  // Each takes itself off the list as it goes.
  while (GetCount() > 0) std::default_delete<Database>()(GetAt(GetCount() - 1));
  // Comes last because the destructors run by the loop still need the list to remove themselves
  // from.
  openedDatabases.reset();
}

// A Database created while there is no list is never entered later, so Terminate does not delete
// it.
void OpenedDatabaseList::Add(Database& database) {
  if (openedDatabases) openedDatabases->push_back(&database);
}

void OpenedDatabaseList::Remove(const Database& database) noexcept {
  if (openedDatabases) std::erase(*openedDatabases, &database);
}

std::size_t OpenedDatabaseList::GetCount() { return openedDatabases ? openedDatabases->size() : 0; }

Database* OpenedDatabaseList::GetAt(std::size_t index) {
  return openedDatabases && index < openedDatabases->size() ? (*openedDatabases)[index] : nullptr;
}

}  // namespace tsdb
