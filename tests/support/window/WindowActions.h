#pragma once

#include "GameShell.h"

#include <QList>
#include <QPoint>
#include <QString>

class QPixmap;
class QWidget;

namespace glintrow {
class CellWidget;
class Form1;
class GameWindows;
} // namespace glintrow

namespace glintrow::test {

// The point at the centre of `widget` in the coordinates of its top-level window.
QPoint centreInWindow(const QWidget* widget);

// A real click through the window, so it reaches whatever widget lies under the pointer.
void clickAt(Form1& form, QPoint inWindow);
void moveTo(Form1& form, QPoint inWindow);
// A click through the window at the centre of cell c of the player's board.
void clickPlayerCell(Form1& form, int c);
// Clicks the step that solves a level scrambled by a single step (level 1, for one): the moving
// piece out of place, then the cell it belongs in. False if the board is not one step from its goal.
bool clickStepThatSolves(Form1& form);

// Fires a timer of the window at once, as its interval would; only a running timer fires. True if
// it fired.
bool fire(Form1& form, GameTimer which);

// The pictures a cell of the player's board shows for `value`: plain, and selected (with the X).
const QPixmap* plain(const Form1& form, int value);
const QPixmap* highlighted(const Form1& form, int value);

// The cells of both boards as they stand on the scene.
QList<CellWidget*> cellsOnScene(const Form1& form);

// Opens a window through its command in the main window's menu, as a player does, and returns it:
// "How to play", "About", "promotion 0" or "promotion 1". Null for any other name.
QWidget* openThroughMenu(GameWindows& windows, const QString& name);

// Centred on its screen's available area, to the pixel that an odd size leaves over.
bool isCentredOnScreen(const QWidget* window);

} // namespace glintrow::test
