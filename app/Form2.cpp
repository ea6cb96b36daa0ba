#include "Form2.h"

#include "AccessibleRole.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "SecondaryWindows.h"
#include "SpokenPhrases.h"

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
    // The picture tells the rules in words. It takes the focus, which shows nothing on it, so that
    // a screen reader reads them as the window opens, again on request, and in a reading of it all.
    Picture1->setAccessibleName(spoken::howToPlayRules());
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setFocus();
    closeOnEscape(this);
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
