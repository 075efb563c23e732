// What is left to simplify once the constants of a tree are folded.
#pragma once

#include "formula/compiler/simplify/constant_folder.h"

namespace tsdb {

// Reduces each boolean operator, conditional, select statement and loop that a literal decides.
// Nothing that a run would evaluate is dropped, so `f(x) and False` stays.
Status FLSimplifyStructure(const FLConstantFolder& folder, FLNodePtr& tree);

// Whether the tree assigns a local variable, reads it and does nothing else, as `Formula = x` does.
bool FLIsAssignmentAndRead(const FLParseTreeNode& tree);

}  // namespace tsdb
