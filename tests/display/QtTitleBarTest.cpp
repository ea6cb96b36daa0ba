// On a Wayland compositor that draws no frames (weston here, mutter on GNOME) the toolkit draws the
// title bar itself, through its EGL client-buffer integration, which loads the graphics driver. The
// other Wayland runs go without that title bar; this one keeps the whole path.
#include "KeepModulesMapped.h"
#include "SessionBus.h"
#include "ShownWindows.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace glintrow;

class QtTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowHasTheToolkitsTitleBar();
};

void QtTitleBarTest::theMainWindowHasTheToolkitsTitleBar()
{
    test::ShownWindows shown;
    QVERIFY(shown.exposed);
    const Form1& form = shown.form;
    test::keepLoadedModulesMapped();

    // The decoration's margins are the frame around the client area; a title bar is the tallest.
    const QMargins frame = form.windowHandle()->frameMargins();
    QVERIFY2(frame.top() > frame.bottom() && frame.top() >= 20,
             qPrintable(QStringLiteral("frame margins %1, %2, %3, %4")
                            .arg(frame.left())
                            .arg(frame.top())
                            .arg(frame.right())
                            .arg(frame.bottom())));
}

int main(int argc, char* argv[])
{
    keepSessionBusFromStarting();
    QApplication application(argc, argv);
    QtTitleBarTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtTitleBarTest.moc"
