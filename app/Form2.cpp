#include "Form2.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "SecondaryWindows.h"

#include <QCloseEvent>
#include <QIcon>

namespace glintrow {

// A tool window keeps it off the taskbar; the customised hints leave a title and a close box only.
Form2::Form2()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      Picture1(
          new PictureBox(this, QStringLiteral("Picture1"), loadPicture(QStringLiteral("help")), kClientSize))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleRole(this, QAccessible::Dialog);
    //: Caption of the window that shows the rules by a worked example, in one picture.
    setWindowTitle(tr("How to play"));
    setAccessibleName(windowTitle());
    Picture1->setAccessibleName(windowTitle());
    //: The rules as a screen reader reads them from the picture of the worked example.
    Picture1->setAccessibleDescription(
        tr("Select a ball of the level's moving colour, then click a cell diagonally next to it: "
           "the ball steps there and swaps with what stood there. Repeat until your board "
           "shows the same stripes as the goal board."));
    setWindowIcon(QIcon(loadPicture(QStringLiteral("icon_window"))));
    setFixedSize(kClientSize);

    new HideWhenOwnWindowActivated(this);
    centreOnScreen(this);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // Hidden first, then released: the close itself is never refused.
    hide();
    event->accept();
}

} // namespace glintrow
