#pragma once

#include <exception>
#include <new>

#include "platform/com/hresult.h"

namespace tsdb {

// A failed COM call, on its way to the edge of the operation that made it.
class ComError : public std::exception {
 public:
  explicit ComError(HRESULT result) noexcept : result_(result) {}

  HRESULT result() const noexcept { return result_; }
  const char* what() const noexcept override { return "a COM call failed"; }

 private:
  HRESULT result_;
};

inline void ThrowIfFailed(HRESULT result) {
  if (FAILED(result)) throw ComError(result);
}

// That edge: answers what `body` answers, or the HRESULT of what it throws.
template <typename Body>
HRESULT CatchComErrors(Body&& body) noexcept {
  try {
    return body();
  } catch (const ComError& error) {
    return error.result();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace tsdb
