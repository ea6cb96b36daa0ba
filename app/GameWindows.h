#pragma once

#include "Form1.h"
#include "SecondaryWindows.h"

namespace glintrow {

class RandomSource;

// All of the program's windows, wired together: the main window's menu opens the others, and its
// exit sequence closes them before it closes itself.
class GameWindows {
public:
    // Without a random source the game uses its clock-mixed one; tests pass their own.
    explicit GameWindows(RandomSource* random = nullptr);

    Form1& mainWindow() { return form_; }
    const Form1& mainWindow() const { return form_; }
    SecondaryWindows& secondaryWindows() { return secondary_; }

private:
    // Declared first so it outlives the main window, whose exit sequence still reaches it.
    SecondaryWindows secondary_;
    Form1 form_;
};

} // namespace glintrow
