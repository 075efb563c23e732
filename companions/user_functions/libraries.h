// The user function libraries that the manager offers. They are compiled into it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tsdb/peers/user_functions.h"

namespace tsdb::ufl {

struct Function {
  std::string name;
  std::string prototype;  // such as "Number Twice (Number)"
  UFLFunctionDescriptor descriptor;
  UFLResult (*call)(UFLCallRecord& call);
  // Goes with descriptor.hasSizeCalculation.
  UFLResult (*measure)(UFLSizeRequestRecord& request) = nullptr;
  // Why the function answers UFL_FAILED.
  std::u16string_view failure;
};

// What a library that keeps state between its calls does during a job.
class LibraryState {
 public:
  virtual ~LibraryState() = default;

  // At the start and at the end of a job.
  virtual void Reset() = 0;
  virtual void Save(std::uint32_t state) = 0;
  // False when nothing was saved under that number.
  virtual bool Restore(std::uint32_t state) = 0;
};

struct Library {
  std::u16string_view name;
  std::vector<Function> functions;
  LibraryState* state = nullptr;
};

// Their functions are numbered in this order. Each build of the manager defines it.
std::span<const Library> InstalledLibraries();

}  // namespace tsdb::ufl
