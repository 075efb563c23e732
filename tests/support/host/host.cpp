#include "support/host/host.h"

#include <memory>
#include <ostream>
#include <stdexcept>

#include "tsdb-host/value_text.h"

namespace tsdb::host {

void Answer::ThrowUnlessOk() const {
  if (code != kDbOk) throw std::runtime_error("the driver answered " + Text());
}

std::ostream& operator<<(std::ostream& out, const Answer& answer) { return out << answer.Text(); }

Host::Host(DbRuntimeLocation location, bool threadSafe) {
  const DbInitInfo info = {
      .size = sizeof info, .runtimeLocation = location, .threadSafe = threadSafe};
  DbInitialize(&info, _, _);
}

Answer Host::TakeAnswer(DbResultCode code, DbErrorInfo* error) const {
  const std::unique_ptr<DbErrorInfo, decltype(DbFreeErrorInfo)> held(error, DbFreeErrorInfo);
  Answer answer{code};
  for (; error; error = error->next) {
    answer.errors += " [" + std::to_string(error->code) + ' ' + ValueText(error->message) + ']';
  }
  return answer;
}

}  // namespace tsdb::host
