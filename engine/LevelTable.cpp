#include "LevelTable.h"

#include <array>
#include <cassert>

namespace glintrow {

namespace {

// iMapMode, iterations, iSteper. Levels 26 and 27 really are out of the rising order.
constexpr std::array<LevelRow, kLevelCount> kLevels{{
    {1, 1, 0},    // level 1
    {1, 2, 0},    // level 2
    {1, 3, 0},    // level 3
    {1, 4, 1},    // level 4
    {1, 5, 1},    // level 5
    {1, 10, 1},   // level 6
    {1, 20, 2},   // level 7
    {1, 30, 2},   // level 8
    {1, 40, 2},   // level 9
    {1, 50, 2},   // level 10
    {2, 1, 1},    // level 11
    {2, 2, 0},    // level 12
    {2, 3, 1},    // level 13
    {2, 5, 2},    // level 14
    {2, 10, 3},   // level 15
    {2, 20, 2},   // level 16
    {2, 30, 0},   // level 17
    {2, 40, 1},   // level 18
    {2, 50, 2},   // level 19
    {2, 80, 1},   // level 20
    {2, 100, 0},  // level 21
    {2, 120, 1},  // level 22
    {2, 130, 2},  // level 23
    {2, 160, 0},  // level 24
    {2, 190, 1},  // level 25
    {2, 290, 2},  // level 26
    {2, 80, 0},   // level 27
    {2, 200, 3},  // level 28
    {2, 250, 2},  // level 29
    {2, 300, 0},  // level 30
    {3, 1, 1},    // level 31
    {3, 2, 1},    // level 32
    {3, 3, 2},    // level 33
    {3, 5, 0},    // level 34
    {3, 10, 3},   // level 35
    {3, 20, 3},   // level 36
    {3, 30, 0},   // level 37
    {3, 40, 4},   // level 38
    {3, 50, 2},   // level 39
    {3, 60, 0},   // level 40
    {3, 70, 3},   // level 41
    {3, 80, 4},   // level 42
    {3, 90, 2},   // level 43
    {3, 100, 3},  // level 44
    {3, 110, 4},  // level 45
    {3, 120, 2},  // level 46
    {3, 130, 3},  // level 47
    {3, 140, 1},  // level 48
    {3, 150, 2},  // level 49
    {3, 160, 1},  // level 50
    {3, 170, 1},  // level 51
    {3, 180, 3},  // level 52
    {3, 190, 2},  // level 53
    {3, 200, 4},  // level 54
    {3, 210, 2},  // level 55
    {3, 220, 0},  // level 56
    {3, 230, 3},  // level 57
    {3, 240, 1},  // level 58
    {3, 250, 4},  // level 59
    {3, 260, 3},  // level 60
    {4, 1, 0},    // level 61
    {4, 2, 1},    // level 62
    {4, 3, 2},    // level 63
    {4, 5, 3},    // level 64
    {4, 10, 1},   // level 65
    {4, 20, 0},   // level 66
    {4, 30, 1},   // level 67
    {4, 40, 3},   // level 68
    {4, 50, 2},   // level 69
    {4, 60, 4},   // level 70
    {4, 70, 0},   // level 71
    {4, 80, 5},   // level 72
    {4, 90, 4},   // level 73
    {4, 100, 3},  // level 74
    {4, 110, 0},  // level 75
    {4, 120, 2},  // level 76
    {4, 130, 5},  // level 77
    {4, 140, 2},  // level 78
    {4, 150, 2},  // level 79
    {4, 160, 0},  // level 80
    {4, 170, 5},  // level 81
    {4, 180, 3},  // level 82
    {4, 190, 0},  // level 83
    {4, 200, 4},  // level 84
    {4, 210, 1},  // level 85
    {4, 220, 3},  // level 86
    {4, 230, 0},  // level 87
    {4, 240, 1},  // level 88
    {4, 250, 1},  // level 89
    {4, 260, 4},  // level 90
    {4, 270, 3},  // level 91
    {4, 280, 3},  // level 92
    {4, 390, 5},  // level 93
    {4, 400, 4},  // level 94
    {4, 510, 3},  // level 95
    {4, 620, 2},  // level 96
    {4, 730, 3},  // level 97
    {4, 840, 5},  // level 98
    {4, 950, 2},  // level 99
    {4, 1000, 4}, // level 100
}};

} // namespace

LevelRow levelRow(int level)
{
    assert(level >= 1 && level <= kLevelCount);
    return kLevels[level - 1];
}

} // namespace glintrow
