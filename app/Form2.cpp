#include "Form2.h"

#include "PictureBox.h"
#include "Pictures.h"
#include "SpokenPhrases.h"
#include "WindowSetUp.h"

namespace glintrow {

// A tool window, off the taskbar.
Form2::Form2()
    : QWidget(nullptr, secondaryWindowFlags(Qt::Tool)),
      Picture1(
          new PictureBox(this, QStringLiteral("Picture1"), loadPicture(QStringLiteral("help")), kClientSize))
{
    // The picture tells the rules in words. It takes the focus, which shows nothing on it, so that
    // a screen reader reads them as the window opens, again on request, and in a reading of it all.
    Picture1->setAccessibleName(spoken::howToPlayRules());
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setFocus();
    setFixedSize(kClientSize);

    //: Caption of the window that shows the rules by a worked example, in one picture.
    const QString caption = tr("How to play");
    setUpSecondaryWindow(this, {.title = caption,
                                .role = QAccessible::Dialog,
                                .icon = QStringLiteral("icon_window"),
                                .hidesWhenOwnWindowActivated = true});
}

} // namespace glintrow
