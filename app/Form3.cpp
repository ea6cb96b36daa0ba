#include "Form3.h"

#include "AccessibleRole.h"
#include "Pictures.h"
#include "Publisher.h"
#include "SecondaryWindows.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace glintrow {

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kWindowColour(0xFF, 0xE0, 0xC0);
const QColor kTextBoxColour(0xFF, 0xC0, 0x80);

QString creditsText()
{
    const QString publisher = QString::fromUtf8(publisher::kName);
    // Short lines: even in the wider stand-ins for Tahoma all ten stay in sight without scrolling.
    const QStringList lines = {
        QStringLiteral("----------Version 1.25----------------"),
        QStringLiteral("Published by ") + publisher,
        QStringLiteral("Support by e-mail:"),
        QString::fromUtf8(publisher::kSupportEmail),
        QStringLiteral("Development and idea:"),
        QStringLiteral("the Glintrow team"),
        QStringLiteral("Code and art:"),
        QStringLiteral("the Glintrow team"),
        QString(42, QLatin1Char('-')),
        QStringLiteral("(c) 2026 ") + publisher,
    };
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QFont makeFont(const QString& family, qreal points, bool bold)
{
    QFont result(family);
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

void setColours(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    QPalette palette = widget->palette();
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

Form3::Form3()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("About   Glintrow"), this)), Text1(new QPlainTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowTitle(QStringLiteral("About Glintrow"));
    setAccessibleName(windowTitle());
    setWindowIcon(QIcon(loadPicture(QStringLiteral("icon_about"))));
    setFixedSize(kClientSize);
    setColours(this, {{QPalette::Window, kWindowColour}, {QPalette::WindowText, kTeal}});
    setAutoFillBackground(true);

    setUpLabel1();
    setUpText1();

    new HideWhenOwnWindowActivated(this);
    centreOnScreen(this);
    closeOnEscape(this);
}

void Form3::setUpLabel1()
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(40, 8, 169, 25);
    Label1->setFont(makeFont(QStringLiteral("Arial"), 14.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    setColours(Label1, {{QPalette::Window, kWindowColour}, {QPalette::WindowText, kTeal}});
    Label1->setAutoFillBackground(true);
}

void Form3::setUpText1()
{
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(8, 40, 241, 209);
    Text1->setFont(makeFont(QStringLiteral("Tahoma"), 11.25, false));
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
    Text1->setPlainText(creditsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Read-only, yet the caret can be placed and text selected and copied.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The only control, first in the tab order: it has the focus when the window opens.
    Text1->setFocus();
}

} // namespace glintrow
