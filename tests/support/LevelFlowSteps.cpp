/*
 * Scans levels upward from 1 until iMapMode plus two equals the side; stops at kLevelCount.
 */
#include "LevelFlowSteps.h"

#include "LevelTable.h"

namespace glintrow::test {

int firstLevelOfSide(int side)
{
    int level = 1;
    while (level < kLevelCount && levelRow(level).iMapMode + 2 != side)
        ++level;
    return level;
}

} // namespace glintrow::test
