// The promotional windows' only reaction: a click on the picture or its caption, or Return or Space
// on the caption, which has the keyboard focus, opens the publisher's web site, through the desktop
// and nothing else.
#include "BrowserStandIn.h"
#include "PromoWindow.h"
#include "Publisher.h"

#include <QtTest>

#include <optional>

using namespace glintrow;

class PromoClickTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickOpensThePublisherSiteOnlyOnPictureOrCaption_data();
    void clickOpensThePublisherSiteOnlyOnPictureOrCaption();
    void keyOnTheCaptionOpensThePublisherSite_data();
    void keyOnTheCaptionOpensThePublisherSite();

private:
    // Held in an optional so it can be built and destroyed around each row. The tests compare its
    // opened list with the publisher's address.
    std::optional<test::BrowserStandIn> m_browser;
};

void PromoClickTest::init()
{
    m_browser.emplace();
}

void PromoClickTest::cleanup()
{
    m_browser.reset();
}

void PromoClickTest::clickOpensThePublisherSiteOnlyOnPictureOrCaption_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("target"); // a child's object name, or empty for the window's own area
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("expectedOpens");

    // Two rows of clicks for each of the first two entries. Only the left button on the picture or
    // the caption should open the site, once.
    for (int index = 0; index < 2; ++index) {
        const QByteArray game = publisher::kOtherGames[index].title;
        QTest::newRow(game + ": picture") << index << "picture" << Qt::LeftButton << 1;
        QTest::newRow(game + ": caption") << index << "caption" << Qt::LeftButton << 1;
        // An empty target sends the click to the window itself at (2, 2).
        QTest::newRow(game + ": margin") << index << "" << Qt::LeftButton << 0;
        QTest::newRow(game + ": picture, right button") << index << "picture" << Qt::RightButton << 0;
    }
}

void PromoClickTest::clickOpensThePublisherSiteOnlyOnPictureOrCaption()
{
    QFETCH(int, index);
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, expectedOpens);

    PromoWindow window(publisher::kOtherGames[index]);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (target.isEmpty()) {
        // If a child covered (2, 2), the click would land on it, and the margin row would test
        // nothing about the window's own area.
        QVERIFY(window.childAt(2, 2) == nullptr);
        QTest::mouseClick(&window, button, {}, QPoint(2, 2));
    } else {
        auto* child = window.findChild<QWidget*>(target);
        QVERIFY(child != nullptr);
        // With no position given, QTest clicks the child's centre.
        QTest::mouseClick(child, button);
    }

    // Checks the count first, then every address. When 0 opens are expected, the loop runs over
    // nothing.
    QCOMPARE(m_browser->opened.size(), expectedOpens);
    for (const QUrl& url : m_browser->opened)
        QCOMPARE(url, QUrl(QString::fromUtf8(publisher::kWebUrl)));
}

void PromoClickTest::keyOnTheCaptionOpensThePublisherSite_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedOpens");
    // Both Return and the keypad's Enter count, as does Space. A letter and an arrow key must open
    // nothing.
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("A") << int(Qt::Key_A) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0;
}

void PromoClickTest::keyOnTheCaptionOpensThePublisherSite()
{
    QFETCH(int, key);
    QFETCH(int, expectedOpens);

    PromoWindow window(publisher::kOtherGames[0]);
    window.show();
    // Waits for activation rather than exposure, because keyboard focus only exists in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* caption = window.findChild<QWidget*>(QStringLiteral("caption"));
    // Proves the caption holds the focus before the key is sent, so the row cannot pass because
    // the key went to another widget.
    QCOMPARE(window.focusWidget(), caption);
    QTest::keyClick(caption, Qt::Key(key));

    QCOMPARE(m_browser->opened.size(), expectedOpens);
    for (const QUrl& url : m_browser->opened)
        QCOMPARE(url, QUrl(QString::fromUtf8(publisher::kWebUrl)));
}

QTEST_MAIN(PromoClickTest)
#include "PromoClickTest.moc"
