#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace glintrow {

// The main window's menus and commands, by the names the game gives them.
struct MainMenu {
    QMenu* mnuGame = nullptr;
    QAction* mnuGamePlayGame = nullptr;
    QAction* mnuGameExit = nullptr;
    QMenu* mnuOtherGames = nullptr;
    std::array<QAction*, 2> otherGames{};
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTutorial = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

// Fills `bar` with "Game", "Other games" and "Help". No access keys and no shortcuts.
MainMenu buildMainMenu(QMenuBar* bar);

} // namespace glintrow
