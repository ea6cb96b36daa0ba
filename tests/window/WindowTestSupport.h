#pragma once

#include "BoardCells.h"
#include "CellWidget.h"
#include "Form1.h"
#include "Game.h"
#include "LevelFlowSteps.h"
#include "PictureBox.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

namespace glintrow::test {

// A window shown on the offscreen screen, with a scripted random source.
struct ShownForm {
    ScriptedRandom random;
    Form1 form{&random};

    ShownForm()
    {
        form.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&form);
    }
};

// The point at the centre of `widget` in the coordinates of its top-level window.
inline QPoint centreInWindow(const QWidget* widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

// A real click through the window, so it reaches whatever widget lies under the pointer.
inline void clickAt(Form1& form, QPoint inWindow)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
}

inline void moveTo(Form1& form, QPoint inWindow)
{
    QTest::mouseMove(form.windowHandle(), inWindow);
}

inline QList<CellWidget*> cellsOnScene(const Form1& form)
{
    return form.scene().PicBack->findChildren<CellWidget*>(Qt::FindDirectChildrenOnly);
}

} // namespace glintrow::test
