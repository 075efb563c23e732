#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tsdb {

class FLUserFunctionManager;

// What one formula is counted for by the manager of user functions, until this is destroyed. Every
// call must name the same manager, and that must outlive the counts.
class UserFunctionUse {
 public:
  UserFunctionUse() = default;
  UserFunctionUse(const UserFunctionUse&) = delete;
  UserFunctionUse& operator=(const UserFunctionUse&) = delete;
  ~UserFunctionUse();

  // The new functions are counted before the old are given up, so a library stays in use.
  void SetFunctions(FLUserFunctionManager& manager, std::span<const std::uint16_t> indexes);
  // Whether the formula is among the manager's formulas in use.
  void SetInUse(FLUserFunctionManager& manager, bool inUse);

 private:
  void GiveUp(std::span<const std::uint16_t> indexes) const;

  FLUserFunctionManager* manager_ = nullptr;
  std::vector<std::uint16_t> functions_;
  bool inUse_ = false;
};

}  // namespace tsdb
