/*
 * Drives the main window as a player would and reads what it shows, for window tests. Clicks and
 * moves go to the window handle at window coordinates, so they reach whatever widget lies there;
 * openThroughMenu triggers menu actions and returns the secondary window each opens.
 */
#include "WindowActions.h"

#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "GameScene.h"
#include "GameWindows.h"
#include "MainMenu.h"
#include "PictureBox.h"
#include "PromoWindow.h"
#include "StepChoices.h"

#include <QAction>
#include <QScreen>
#include <QTest>

namespace glintrow::test {

QPoint centreInWindow(const QWidget* widget)
{
    // Mapped to the top-level window, since clickAt takes coordinates in the window, not in the
    // cell.
    return widget->mapTo(widget->window(), widget->rect().center());
}

void clickAt(Form1& form, QPoint inWindow)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

void moveTo(Form1& form, QPoint inWindow)
{
    QTest::mouseMove(form.windowHandle(), inWindow);
}

void clickPlayerCell(Form1& form, int c)
{
    clickAt(form, centreInWindow(form.cells().playerCell(c)));
}

bool clickStepThatSolves(Form1& form)
{
    const std::optional<Step> step = stepThatSolves(form.game());
    if (!step)
        return false;
    clickPlayerCell(form, step->from);
    clickPlayerCell(form, step->to);
    return true;
}

bool fire(Form1& form, GameTimer which)
{
    QTimer& timer = form.timer(which);
    // Invoking timeout by name runs its connected slots now; an inactive timer is left alone and
    // gives false.
    return timer.isActive() && QMetaObject::invokeMethod(&timer, "timeout");
}

const QPixmap* plain(const Form1& form, int value)
{
    // Taken from the Balls look whatever look the board shows.
    return &form.cells().pieces(BoardCells::Look::Balls).picBase.at(value);
}

const QPixmap* highlighted(const Form1& form, int value)
{
    return &form.cells().pieces(BoardCells::Look::Balls).picCaptured.at(value);
}

QList<CellWidget*> cellsOnScene(const Form1& form)
{
    return form.scene().PicBack->findChildren<CellWidget*>(Qt::FindDirectChildrenOnly);
}

QWidget* openThroughMenu(GameWindows& windows, const QString& name)
{
    const MainMenu& menu = windows.mainWindow().menu();
    SecondaryWindows& others = windows.secondaryWindows();
    if (name == QLatin1String("How to play")) {
        menu.mnuHelpTutorial->trigger();
        return others.howToPlayWindow();
    }
    if (name == QLatin1String("About")) {
        menu.mnuHelpAbout->trigger();
        return others.aboutWindow();
    }
    for (int index = 0; index < static_cast<int>(menu.otherGames.size()); ++index) {
        // Matched by index, so a promotion name is found only for indices that otherGames holds.
        if (name == QStringLiteral("promotion %1").arg(index)) {
            menu.otherGames[static_cast<std::size_t>(index)]->trigger();
            return others.promoWindow(index);
        }
    }
    return nullptr;
}

bool isCentredOnScreen(const QWidget* window)
{
    const QPoint offset = window->geometry().center() - window->screen()->availableGeometry().center();
    // An offset of (1, 0) passes and (1, 1) does not.
    return offset.manhattanLength() <= 1;
}

} // namespace glintrow::test
