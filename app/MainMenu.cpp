#include "MainMenu.h"

#include "Publisher.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace glintrow {

namespace {

// Qt reads '&' as the mark of an access key; a caption shows it as written.
QString literalCaption(const QString& caption)
{
    return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QMenu* addMenu(QMenuBar* bar, const char* objectName, const QString& caption)
{
    QMenu* menu = bar->addMenu(literalCaption(caption));
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName));
    return menu;
}

QAction* addItem(QMenu* menu, const char* objectName, const QString& caption)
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
    // The menu is the main window's, and so is the context of its words. The captions have no
    // access keys: an '&' in a translation shows as written.
    MainMenu menu;
    //: Menu title.
    menu.mnuGame = addMenu(bar, "mnuGame", QCoreApplication::translate("glintrow::Form1", "Game"));
    //: Menu command that starts again from level 1.
    menu.mnuGamePlayGame =
        addItem(menu.mnuGame, "mnuGamePlayGame", QCoreApplication::translate("glintrow::Form1", "New Game"));
    addSeparator(menu.mnuGame, "mnuGameSeparator1");
    //: Menu command that ends the program.
    menu.mnuGameExit =
        addItem(menu.mnuGame, "mnuGameExit", QCoreApplication::translate("glintrow::Form1", "Exit"));

    //: Menu of the publisher's other games; its items are the games' names, which stay as they are.
    menu.mnuOtherGames =
        addMenu(bar, "mnuOtherGames", QCoreApplication::translate("glintrow::Form1", "Other games"));
    for (std::size_t k = 0; k < menu.otherGames.size(); ++k) {
        const std::string name = "mnuOtherGames" + std::to_string(k);
        menu.otherGames[k] =
            addItem(menu.mnuOtherGames, name.c_str(), QString::fromUtf8(publisher::kOtherGames[k].title));
    }

    //: Menu title.
    menu.mnuHelp = addMenu(bar, "mnuHelp", QCoreApplication::translate("glintrow::Form1", "Help"));
    //: Menu command that opens the window with the rules, shown by a worked example.
    menu.mnuHelpTutorial = addItem(menu.mnuHelp, "mnuHelpTutorial",
                                   QCoreApplication::translate("glintrow::Form1", "How to play"));
    addSeparator(menu.mnuHelp, "mnuHelpSeparator1");
    //: Menu command that opens the window with the version and the credits.
    menu.mnuHelpAbout =
        addItem(menu.mnuHelp, "mnuHelpAbout", QCoreApplication::translate("glintrow::Form1", "About"));
    return menu;
}

} // namespace glintrow
