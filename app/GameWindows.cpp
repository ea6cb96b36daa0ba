#include "GameWindows.h"

namespace glintrow {

GameWindows::GameWindows(RandomSource* random) : form_(random)
{
    // Direct connections: the other windows are closed before the main window goes on closing.
    QObject::connect(&form_, &Form1::howToPlayRequested, &secondary_, &SecondaryWindows::showHowToPlay);
    QObject::connect(&form_, &Form1::aboutRequested, &secondary_, &SecondaryWindows::showAbout);
    QObject::connect(&form_, &Form1::otherGameRequested, &secondary_, &SecondaryWindows::showOtherGame);
    QObject::connect(&form_, &Form1::closing, &secondary_, &SecondaryWindows::closeAll);
}

} // namespace glintrow
