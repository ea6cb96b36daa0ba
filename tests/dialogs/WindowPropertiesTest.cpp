// What each secondary window looks like right after it is created: frame, caption, size, place,
// icon, colours, fonts and the controls inside.
#include "Form2.h"
#include "Form3.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "PromoWindow.h"
#include "Publisher.h"
#include "WindowActions.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <functional>
#include <memory>

using namespace glintrow;

namespace {

using WindowFactory = std::function<QWidget*()>;

bool sameImage(const QPixmap& shown, const QString& pictureName)
{
    // Loads the expected picture by name and compares the two pictures pixel for pixel. A picture
    // that fails to load gives false, so two null pixmaps can never count as a match.
    const QPixmap expected = loadPicture(pictureName);
    return !expected.isNull() && shown.toImage() == expected.toImage();
}

bool hasMinMaxButtons(const QWidget& window)
{
    // True if either hint is set, so a window with only one of the two buttons still counts as
    // having them.
    return window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

QColor colour(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

} // namespace

// Lets a std::function be stored in a test data column and fetched back.
Q_DECLARE_METATYPE(WindowFactory)

class WindowPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    void frameCaptionAndSize_data();
    void frameCaptionAndSize();
    void iconIsItsPicture_data();
    void iconIsItsPicture();
    void howToPlayShowsTheHelpPictureFromTheCorner();
    void aboutControlsAreLaidOutAndStyled();
    void aboutTextHasItsTenLines();
    void aboutTextShowsEveryLineWithoutScrolling();
    void aboutTextHasTheFocusWhenTheWindowOpens();
    void aboutTextCannotBeEdited();
    void promoShowsTaglineInRedAbovePictureOnBlack_data();
    void promoShowsTaglineInRedAbovePictureOnBlack();
};

void WindowPropertiesTest::frameCaptionAndSize_data()
{
    QTest::addColumn<WindowFactory>("create");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<Qt::WindowType>("type");

    // Each row holds a factory, not a window, so the window is created inside the test function
    // that owns and deletes it.
    QTest::newRow("How to play") << WindowFactory([] { return new Form2; }) << "How to play"
                                 << QSize(400, 520) << Qt::Tool;
    QTest::newRow("About") << WindowFactory([] { return new Form3; }) << "About Glintrow" << QSize(259, 257)
                           << Qt::Window;
    for (const auto& game : publisher::kOtherGames) {
        // The promotional window's size follows its caption and picture; only the type is fixed.
        QTest::newRow(game.title) << WindowFactory([&game] { return new PromoWindow(game); })
                                  << QString::fromUtf8(game.title) << QSize() << Qt::Tool;
    }
}

// A tool window stays off the taskbar; a plain window has an entry. None can be resized or
// minimised, every one has a close box, and each opens centred on the screen.
void WindowPropertiesTest::frameCaptionAndSize()
{
    QFETCH(WindowFactory, create);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(Qt::WindowType, type);

    // The window is never closed here, so the unique_ptr deletes it when the test function
    // returns.
    std::unique_ptr<QWidget> window(create());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->windowType(), type);
    QVERIFY(window->parentWidget() == nullptr);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!hasMinMaxButtons(*window));
    // Equal minimum and maximum sizes make the window impossible to resize.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    if (clientSize.isValid())
        QCOMPARE(window->size(), clientSize);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));

    // On failure, the message gives the window's centre coordinates.
    QVERIFY2(test::isCentredOnScreen(window.get()), qPrintable(QStringLiteral("window centre %1,%2")
                                                                   .arg(window->geometry().center().x())
                                                                   .arg(window->geometry().center().y())));
}

void WindowPropertiesTest::iconIsItsPicture_data()
{
    QTest::addColumn<WindowFactory>("create");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    // pixmap(size) yields an icon image of the size asked for, and it must equal the loaded
    // picture exactly. The named picture must therefore be 64×64 for How to play and the
    // promotional windows, and 16×16 for About.
    QTest::newRow("How to play") << WindowFactory([] { return new Form2; }) << "icon_window" << QSize(64, 64);
    QTest::newRow("About") << WindowFactory([] { return new Form3; }) << "icon_about" << QSize(16, 16);
    for (const auto& game : publisher::kOtherGames) {
        QTest::newRow(game.title) << WindowFactory([&game] { return new PromoWindow(game); }) << "icon_window"
                                  << QSize(64, 64);
    }
}

void WindowPropertiesTest::iconIsItsPicture()
{
    QFETCH(WindowFactory, create);
    QFETCH(QString, picture);
    QFETCH(QSize, size);

    std::unique_ptr<QWidget> window(create());
    // The window is never shown: the icon must be set when the window is built.
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(sameImage(window->windowIcon().pixmap(size), picture));
}

void WindowPropertiesTest::howToPlayShowsTheHelpPictureFromTheCorner()
{
    Form2 window;
    const auto* picture = window.findChild<PictureBox*>(QStringLiteral("Picture1"));
    QVERIFY(picture != nullptr);
    // The picture fills the whole 400×520 window from the top-left corner.
    QCOMPARE(picture->geometry(), QRect(0, 0, 400, 520));
    QVERIFY(sameImage(picture->picture(), QStringLiteral("help")));
}

void WindowPropertiesTest::aboutControlsAreLaidOutAndStyled()
{
    Form3 window;
    // Teal is (0, 128, 128), the colour for both the heading text and the text box's text.
    const QColor teal(0x00, 0x80, 0x80);
    QCOMPARE(colour(&window, QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    // Without automatic filling, the palette's window colour would not be painted.
    QVERIFY(window.autoFillBackground());

    const auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QStringLiteral("About   Glintrow"));
    QCOMPARE(label->geometry(), QRect(40, 8, 169, 25));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(colour(label, QPalette::WindowText), teal);
    QCOMPARE(colour(label, QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    // 14.25, 11.25 and 15.75 are quarters, which a double holds exactly, so comparing them exactly
    // is sound.
    QCOMPARE(label->font().pointSizeF(), 14.25);
    QVERIFY(label->font().bold());

    const auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text != nullptr);
    QCOMPARE(text->geometry(), QRect(8, 40, 241, 209));
    QCOMPARE(colour(text, QPalette::Text), teal);
    QCOMPARE(colour(text, QPalette::Base), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(text->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(text->font().pointSizeF(), 11.25);
    QVERIFY(!text->font().bold());
    // Box shape, plain shadow and a width of 1 draw a single-line border.
    QCOMPARE(text->frameShape(), QFrame::Box);
    QCOMPARE(text->frameShadow(), QFrame::Plain);
    QCOMPARE(text->lineWidth(), 1);
}

// What the box shows: ten lines, each ended by a line break.
void WindowPropertiesTest::aboutTextHasItsTenLines()
{
    Form3 window;
    const QString text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // The final line break is chopped off first, so the split gives 10 entries and not an empty
    // eleventh.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 10);
    // Line breaks must be a bare \n, with no \r left inside a line.
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1Char('\r')), qPrintable(line));

    QCOMPARE(lines[0], QStringLiteral("----------Version 1.25----------------"));
    QCOMPARE(lines[8], QString(42, QLatin1Char('-')));
    const QString credits = lines.mid(1, 7).join(QLatin1Char('\n'));
    QVERIFY(credits.contains(QString::fromUtf8(publisher::kName)));
    QVERIFY(credits.contains(QString::fromUtf8(publisher::kSupportEmail)));
    for (const char* role : {"development", "idea", "code", "art"})
        QVERIFY2(credits.contains(QLatin1String(role), Qt::CaseInsensitive), role);
    QVERIFY(lines[9].contains(QString::fromUtf8(publisher::kName)));
    QVERIFY(lines[9].contains(QStringLiteral("2026")));
}

// The box has no scroll bars: a line that wraps or runs out of the box could never be read.
void WindowPropertiesTest::aboutTextShowsEveryLineWithoutScrolling()
{
    Form3 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // The viewport is the area the text is drawn in, inside the frame.
    const QRect visible = box->viewport()->rect();
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QVERIFY(!box->horizontalScrollBar()->isVisible());

    for (QTextBlock line = box->document()->firstBlock(); line.isValid(); line = line.next()) {
        // More than one layout line would mean the block wrapped. Empty blocks are skipped after
        // this check, since they have no text to run out of the box.
        QVERIFY2(line.layout()->lineCount() <= 1, qPrintable(line.text()));
        if (line.text().isEmpty())
            continue;
        // A cursor at the block's start gives that line's rectangle in viewport coordinates. Its
        // bottom must lie inside the visible area.
        const QRect lineArea = box->cursorRect(QTextCursor(line));
        QVERIFY2(lineArea.bottom() <= visible.bottom(), qPrintable(line.text()));
        // The unwrapped text width must fit the viewport, or the line would run out to the right.
        QVERIFY2(line.layout()->lineAt(0).naturalTextWidth() <= visible.width(), qPrintable(line.text()));
    }
}

void WindowPropertiesTest::aboutTextHasTheFocusWhenTheWindowOpens()
{
    Form3 window;
    window.show();
    // Activates and waits, so the application's focus widget reflects this window.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.findChild<QPlainTextEdit*>(QStringLiteral("Text1")));
}

void WindowPropertiesTest::aboutTextCannotBeEdited()
{
    Form3 window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QString before = box->toPlainText();

    // Puts text on the clipboard, so Ctrl+V would have something to paste if pasting were allowed.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(box, QStringLiteral("typed"));
    for (const int key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab})
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    // Paste, select all, cut and delete: only the selection may survive.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);

    QCOMPARE(box->toPlainText(), before);
    // No undo step shows that nothing was changed even for a moment.
    QVERIFY(!box->document()->isUndoAvailable());
    // Ctrl+A still selected everything, so the text can be copied though not edited.
    QVERIFY(box->textCursor().hasSelection()); // still selectable, for copying
}

void WindowPropertiesTest::promoShowsTaglineInRedAbovePictureOnBlack_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first entry") << 0;
    QTest::newRow("second entry") << 1;
}

void WindowPropertiesTest::promoShowsTaglineInRedAbovePictureOnBlack()
{
    QFETCH(int, index);
    const publisher::OtherGame& game = publisher::kOtherGames[index];
    PromoWindow window(game);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(colour(&window, QPalette::Window), QColor(Qt::black));
    QVERIFY(window.autoFillBackground());

    const auto* caption = window.findChild<QLabel*>(QStringLiteral("caption"));
    const auto* picture = window.findChild<PictureBox*>(QStringLiteral("picture"));
    // Stops the test here, so the checks below never dereference a null pointer.
    if (caption == nullptr || picture == nullptr)
        QFAIL("the promotional window lacks its caption or its picture");
    QCOMPARE(caption->text(), QString::fromUtf8(game.tagline));
    QCOMPARE(colour(caption, QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(caption->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(caption->font().pointSizeF(), 15.75);
    QVERIFY(!caption->wordWrap());

    // The picture has a fixed 480×300 size.
    QCOMPARE(picture->size(), QSize(480, 300));
    QVERIFY(sameImage(picture->picture(), QString::fromUtf8(game.picture)));
    // QRect's bottom is inclusive, so the strict test keeps the caption from sharing even one row
    // with the picture.
    QVERIFY(caption->geometry().bottom() < picture->geometry().top());
    // Both fit inside the window, the caption on one line and unclipped.
    QVERIFY(caption->width() >= caption->sizeHint().width());
    QVERIFY(window.rect().contains(caption->geometry()));
    QVERIFY(window.rect().contains(picture->geometry()));
}

QTEST_MAIN(WindowPropertiesTest)
#include "WindowPropertiesTest.moc"
