/*
 * Declares how to make a command bound to a session.
 */
#pragma once

#include <memory>

#include "query_engine/objects/session.h"

namespace tsdb::qe {

ComPtr<ICommand> MakeCommand(const std::shared_ptr<Session>& session);

}  // namespace tsdb::qe
