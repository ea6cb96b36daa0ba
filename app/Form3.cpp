#include "Form3.h"

#include "FittedText.h"
#include "ProjectInfo.h"
#include "WidgetColours.h"
#include "WindowSetUp.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

namespace glintrow {

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kWindowColour(0xFF, 0xE0, 0xC0);
const QColor kTextBoxColour(0xFF, 0xC0, 0x80);

// Ten hyphens, the words, and sixteen more: "----------Version 1.25----------------". Where longer
// words would push the line out of the box, fewer hyphens follow them, down to two.
QString versionLine(const QString& words, const QFontMetricsF& metrics, qreal lineWidth)
{
    constexpr qsizetype kLead = 10;
    constexpr qsizetype kMostTrail = 16;
    constexpr qsizetype kLeastTrail = 2;
    const QString lead = QString(kLead, QLatin1Char('-')) + words;
    qsizetype trail = kMostTrail;
    while (trail > kLeastTrail &&
           metrics.horizontalAdvance(lead + QString(trail, QLatin1Char('-'))) > lineWidth)
        --trail;
    return lead + QString(trail, QLatin1Char('-'));
}

} // namespace

// Short lines: even in the wider stand-ins for Tahoma all ten stay in sight without scrolling.
QStringList Form3::creditsLines(const QFontMetricsF& metrics, qreal lineWidth)
{
    const QString publisher = QString::fromUtf8(publisher::kName);
    //: The people who made the game, on a line of its own.
    const QString team = tr("the Glintrow team");
    return {
        //: Between rows of hyphens on the About text's first line; %1 is the version number.
        versionLine(tr("Version %1").arg(QLatin1String(project::kVersion)), metrics, lineWidth),
        //: %1 is the publisher's name.
        tr("Published by %1").arg(publisher),
        //: Followed by the support address on the next line.
        tr("Support by e-mail:"),
        QString::fromUtf8(publisher::kSupportEmail),
        //: Followed by who did it on the next line.
        tr("Development and idea:"),
        team,
        //: Followed by who did it on the next line.
        tr("Code and art:"),
        team,
        QString(42, QLatin1Char('-')),
        //: The copyright line; %1 is the publisher's name.
        tr("(c) 2026 %1").arg(publisher),
    };
}

namespace {

QFont makeFont(const QString& family, qreal points, bool bold)
{
    QFont result(family);
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

} // namespace

// A plain window, with an entry on the taskbar.
Form3::Form3()
    : QWidget(nullptr, secondaryWindowFlags(Qt::Window)),
      //: The About window's heading, three spaces before the name.
      Label1(new QLabel(tr("About   Glintrow"), this)), Text1(new QPlainTextEdit(this))
{
    setFixedSize(kClientSize);
    setColours(this, {{QPalette::Window, kWindowColour}, {QPalette::WindowText, kTeal}});
    setAutoFillBackground(true);

    setUpLabel1();
    setUpText1();

    //: The About window's caption.
    const QString caption = tr("About Glintrow");
    setUpSecondaryWindow(this, {.title = caption,
                                .role = QAccessible::Dialog,
                                .icon = QStringLiteral("icon_about"),
                                .hidesWhenOwnWindowActivated = true});
}

void Form3::setUpLabel1()
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 8, 169, 25);
    fitLabel(Label1, makeFont(QStringLiteral("Arial"), 14.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    setColours(Label1, {{QPalette::Window, kWindowColour}, {QPalette::WindowText, kTeal}});
    Label1->setAutoFillBackground(true);
}

void Form3::setUpText1()
{
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(8, 40, 241, 209);

    // A plain box frame is drawn in the window-text colour: a thin black line.
    setColours(
        Text1,
        {{QPalette::Base, kTextBoxColour}, {QPalette::Text, kTeal}, {QPalette::WindowText, Qt::black}});
    Text1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Text1->setLineWidth(1);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WordWrap);
    Text1->document()->setDocumentMargin(2);
    const QFont designed = makeFont(QStringLiteral("Tahoma"), 11.25, false);
    const qreal lineWidth = Text1->contentsRect().width() - 2 * Text1->document()->documentMargin();
    setFittedLines(Text1, creditsLines(QFontMetricsF(designed), lineWidth), designed);
    // Read-only, yet the caret can be placed and text selected and copied.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The only control, first in the tab order: it has the focus when the window opens.
    Text1->setFocus();
}

} // namespace glintrow
