#pragma once

#include "Form1.h"
#include "GameWindows.h"
#include "ScriptedRandom.h"

#include <QTest>

namespace glintrow::test {

// The game's windows wired as the program wires them, with a scripted random source, and the main
// window shown as at the program's start. On a real display server the caller checks that it was
// exposed; offscreen it always is.
struct ShownWindows {
    ScriptedRandom random;
    GameWindows windows{&random};
    Form1& form = windows.mainWindow();
    bool exposed = false;

    ShownWindows()
    {
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }
};

} // namespace glintrow::test
