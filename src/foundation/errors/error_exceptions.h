#pragma once

#include "foundation/errors/error_info.h"
#include "platform/classlib/exceptions.h"

namespace tsdb {

// Carries an error for which the platform has no exception of its own.
class CKReturnException : public CException {
 public:
  explicit CKReturnException(const CKErrorRef& error) : error_(error) {}

  const CKErrorRef& error() const { return error_; }
  const char* what() const noexcept override { return "an operation failed with a status"; }

 private:
  CKErrorRef error_;
};

}  // namespace tsdb
