#pragma once

#include "BoardStep.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace glintrow::test {

// The first step of a shortest way from `play` to `goal` when only pieces of `moving` may step, each
// diagonally onto a cell holding another value; nothing when none is found within `maxStates`.
// Cells are numbered down each column of a square board of side `side`.
std::optional<Step> firstStepBack(const std::vector<int>& play, const std::vector<int>& goal, int side,
                                  int moving, std::size_t maxStates);

} // namespace glintrow::test
