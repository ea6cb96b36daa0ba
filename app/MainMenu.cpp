#include "MainMenu.h"

#include "Publisher.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace glintrow {

namespace {

// Qt reads '&' as the mark of an access key; a caption shows it as written.
QString literalCaption(const char* caption)
{
    return QString::fromUtf8(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const char* caption)
{
    QMenu* menu = bar->addMenu(literalCaption(caption));
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName));
    return menu;
}

QAction* addItem(QMenu* menu, const char* objectName, const char* caption)
{
    QAction* item = menu->addAction(literalCaption(caption));
    item->setObjectName(QLatin1String(objectName));
    return item;
}

void addSeparator(QMenu* menu, const char* objectName)
{
    menu->addSeparator()->setObjectName(QLatin1String(objectName));
}

} // namespace

MainMenu buildMainMenu(QMenuBar* bar)
{
    MainMenu menu;
    menu.mnuGame = addMenu(bar, "mnuGame", "Game");
    menu.mnuGamePlayGame = addItem(menu.mnuGame, "mnuGamePlayGame", "New Game");
    addSeparator(menu.mnuGame, "mnuGameSeparator1");
    menu.mnuGameExit = addItem(menu.mnuGame, "mnuGameExit", "Exit");

    menu.mnuOtherGames = addMenu(bar, "mnuOtherGames", "Other games");
    for (std::size_t k = 0; k < menu.otherGames.size(); ++k) {
        const std::string name = "mnuOtherGames" + std::to_string(k);
        menu.otherGames[k] = addItem(menu.mnuOtherGames, name.c_str(), publisher::kOtherGames[k].title);
    }

    menu.mnuHelp = addMenu(bar, "mnuHelp", "Help");
    menu.mnuHelpTutorial = addItem(menu.mnuHelp, "mnuHelpTutorial", "How to play");
    addSeparator(menu.mnuHelp, "mnuHelpSeparator1");
    menu.mnuHelpAbout = addItem(menu.mnuHelp, "mnuHelpAbout", "About");
    return menu;
}

} // namespace glintrow
