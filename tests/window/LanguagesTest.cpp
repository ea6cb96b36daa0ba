// The windows in every shipped language: the texts shown and spoken are the catalogue's, the
// pictures carry the language's lettering, the toolkit's own words follow, and nothing is cut. A
// pseudo-language, every text accented and two fifths longer, finds a text that could not grow.
#include "ShownWindows.h"

#include "BoardCells.h"
#include "BoardModel.h"
#include "CellWidget.h"
#include "CommandLine.h"
#include "Form2.h"
#include "Form3.h"
#include "Game.h"
#include "GameWindows.h"
#include "Language.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "PromoWindow.h"
#include "Publisher.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

using namespace glintrow;
using namespace glintrow::test;

namespace {

// Indexed by a cell's play or goal value, so the position of each name decides which value it
// names; the names are English source texts, looked up in the CellWidget context.
constexpr std::array<const char*, 6> kBallNames{"blue ball", "green ball",  "orange ball",
                                                "red ball",  "yellow ball", "grey ball"};
// Source text of the closing block of the help output, looked up in the CommandLine context; it
// must match the game's source string character for character, trailing newline included, or
// expected() finds no translation.
const char* const kKeysHelp = "Keys during play:\n"
                              "  Arrow keys     Move the frame over your board.\n"
                              "  Space, Return  Click the ball under the frame: select it, or step the\n"
                              "                 selected ball there.\n"
                              "  S              Turn the shapes on the balls on or off.\n"
                              "\n"
                              "The toolkit's own options, such as -platform and -style, work as well.\n";
// Source text of the help picture's accessible description, looked up in the Form2 context; like
// kKeysHelp it must match the source exactly.
const char* const kRules =
    "Select a ball of the level's moving colour, then click a cell diagonally next to it: "
    "the ball steps there and swaps with what stood there. Repeat until your board "
    "shows the same stripes as the goal board.";

// Every text accented and two fifths longer, its place markers kept: "Game" becomes "ĜåméĜå".
class LongerAccented : public QTranslator {
public:
    // Copies each character, swapping those found in plain for the one at the same index of
    // accented, then pads with ceil(0.4 × length) letters taken in turn from the accented ones.
    // "Level %1..." (11 characters) becomes "Lévél %1..." plus 5 letters, "Lévél", giving "Lévél
    // %1...Lévél".
    static QString of(const QString& source)
    {
        // plain and accented must stay the same length and aligned, since a letter's index in one
        // picks its replacement in the other.
        static const QString plain = QStringLiteral("aeiouycgnszAEIOUYCGNSZ");
        static const QString accented = QStringLiteral("åéîõüÿçĝñšžÅÉÎÕÜŸÇĜÑŠŽ");
        QString result;
        QString letters;
        for (qsizetype k = 0; k < source.size(); ++k) {
            const QChar c = source[k];
            // %1, %n: kept as they are
            if (c == QLatin1Char('%') && k + 1 < source.size()) {
                result += c;
                result += source[++k];
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            result += at >= 0 ? accented[at] : c;
            // The accented form is collected, so the padding is accented too; a text with no
            // letters gets no padding, which also keeps k % letters.size() from dividing by zero.
            if (c.isLetter())
                letters += result.back();
        }
        // Rounding up makes even a one-letter text grow by one letter.
        const auto extra = static_cast<qsizetype>(std::ceil(0.4 * static_cast<double>(source.size())));
        for (qsizetype k = 0; k < extra && !letters.isEmpty(); ++k)
            result += letters[k % letters.size()];
        return result;
    }

    // No catalogue file is ever loaded, so this answers that the translator holds texts.
    bool isEmpty() const override { return false; }
    // Returning a null string for other contexts lets the toolkit's own texts come from its
    // catalogue or stay in English.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // The game's own texts; the toolkit keeps its words.
        if (!QByteArray(context).startsWith("glintrow::"))
            return {};
        return of(QString::fromUtf8(source));
    }
};

// The toolkit shows '&' doubled in a caption without an access key as one '&'.
QString shownCaption(const QString& text)
{
    // "Save && Load" becomes "Save & Load", the form the catalogue holds.
    return QString(text).replace(QLatin1String("&&"), QLatin1String("&"));
}

// What a text that the window cannot grow for must fit: the label's contents.
bool fitsLabel(const QLabel* label)
{
    const QFontMetricsF metrics(label->font());
    const QRect room = label->contentsRect();
    // The whole text is measured as one line against the label's inner rectangle, so a text that
    // would need wrapping counts as not fitting.
    return metrics.horizontalAdvance(label->text()) <= room.width() && metrics.height() <= room.height();
}

// The menu titles stand in one row, whole, inside the bar.
void checkMenuTitlesOnTheirLine(Form1& form)
{
    QMenuBar* bar = form.menuBar();
    int top = -1;
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        QVERIFY2(place.isValid() && bar->rect().contains(place), qPrintable(title->text()));
        QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(title->text()) <= place.width(),
                 qPrintable(title->text()));
        if (top < 0)
            top = place.top();
        // Every title must share the first title's top edge, so a bar that breaks onto a second
        // row fails here.
        QCOMPARE(place.top(), top);
    }
}

void checkBannerFits(Form1& form)
{
    // A one-digit and a three-digit level number, so the banner is checked as the number grows.
    for (int level : {1, 100}) {
        form.setCaption(GameLabel::Label3, level);
        QVERIFY2(fitsLabel(form.scene().Label3), qPrintable(form.scene().Label3->text()));
    }
}

// Every line of the About text on one line of the box and in sight, with no scroll bar.
void checkAboutTextInSight(Form3& about)
{
    auto* box = about.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    // No scroll bar may show: a text that needs scrolling is not in sight even if each line fits.
    QVERIFY(!box->verticalScrollBar()->isVisible());
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    const QRect visible = box->viewport()->rect();
    for (QTextBlock line = box->document()->firstBlock(); line.isValid(); line = line.next()) {
        // Empty blocks are the blank lines between paragraphs and have nothing to cut.
        if (line.text().isEmpty())
            continue;
        // More than one layout line means the block wrapped in the box.
        QVERIFY2(line.layout()->lineCount() == 1, qPrintable(line.text()));
        // The top of each block must end above the viewport's bottom, so no line is pushed out of
        // view below.
        QVERIFY2(box->cursorRect(QTextCursor(line)).bottom() <= visible.bottom(), qPrintable(line.text()));
        QVERIFY2(line.layout()->lineAt(0).naturalTextWidth() <= visible.width(), qPrintable(line.text()));
    }
    QVERIFY(fitsLabel(about.findChild<QLabel*>(QStringLiteral("Label1"))));
}

void checkPromoCaptionWhole(PromoWindow& promo)
{
    const auto* caption = promo.findChild<QLabel*>(QStringLiteral("caption"));
    // A caption narrower than its size hint would be cut or squeezed.
    QVERIFY(caption->width() >= caption->sizeHint().width());
    QVERIFY(promo.rect().contains(caption->geometry()));
}

// Takes the window, shows it and waits until it is exposed, so geometry checks see laid-out
// widgets; the wait's result is ignored and the caller owns the window returned.
template <typename Window> std::unique_ptr<Window> shown(std::unique_ptr<Window> window)
{
    window->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
    return window;
}

QImage imageOf(const QString& resource)
{
    // Both sides of a picture comparison go through RGB888, so the file's own pixel format and
    // alpha play no part.
    return QImage(resource).convertToFormat(QImage::Format_RGB888);
}

} // namespace

// catalogue_ is never installed in the application: it only supplies the texts a window must show,
// read apart from the game's own loading.
class LanguagesTest : public QObject {
    Q_OBJECT

    QTranslator catalogue_;

    // The catalogue's translation, which must exist, with the count in its place.
    QString expected(const char* context, const char* source, int n = -1)
    {
        // Plural forms are chosen by n; -1 asks for the plain entry.
        QString translation = catalogue_.translate(context, source, nullptr, n);
        if (translation.isEmpty())
            qWarning("no translation of \"%s\" in %s", source, context);
        // The translator hands back the entry with %n still in it, so the count is put in here; a
        // missing entry comes back empty and the caller's comparison then fails.
        return n < 0 ? translation : translation.replace(QLatin1String("%n"), QString::number(n));
    }

    void checkMainWindow(Form1& form);
    void checkCells(Form1& form);
    void checkLettering(Form1& form, const QString& language);
    void checkOtherWindows();

private slots:
    // Each test and data row starts from English again, whatever language the one before switched
    // to.
    void cleanup() { useLanguage(QString()); }

    void everyLanguageIsShipped();
    void everyWindowSpeaksTheLanguage_data();
    void everyWindowSpeaksTheLanguage();
    void theCommandLineAnswersInTheLanguage_data();
    void theCommandLineAnswersInTheLanguage();
    void theToolkitsOwnWordsFollowTheLanguage_data();
    void theToolkitsOwnWordsFollowTheLanguage();
    void textsTwoFifthsLongerStillFit();
};

void LanguagesTest::everyLanguageIsShipped()
{
    QStringList shipped = shippedLanguages();
    // Sorted, so the order in which languages are found plays no part.
    shipped.sort();
    QCOMPARE(shipped, (QStringList{"de", "es", "fr", "it", "pl", "pt_BR", "ru"}));
}

void LanguagesTest::everyWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row per shipped language, named by its code.
    for (const QString& language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::everyWindowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QVERIFY(catalogue_.load(QStringLiteral(":/i18n/glintrow_%1.qm").arg(language)));
    useLanguage(language);
    QCOMPARE(currentLanguage(), language);

    ShownWindows main;
    checkMainWindow(main.form);
    // A failed check inside a helper returns only from that helper, so the test stops here rather
    // than piling up follow-on failures.
    if (QTest::currentTestFailed())
        return;
    checkCells(main.form);
    if (QTest::currentTestFailed())
        return;
    checkLettering(main.form, language);
    if (QTest::currentTestFailed())
        return;
    checkOtherWindows();
}

void LanguagesTest::checkMainWindow(Form1& form)
{
    const char* const kForm1 = "glintrow::Form1";
    // The catalogue's title still holds %1; the web address goes in after translation.
    QCOMPARE(form.windowTitle(),
             expected(kForm1, "Glintrow - free puzzle game[%1]").arg(QLatin1String(publisher::kWebAddress)));
    const MainMenu& menu = form.menu();
    const std::array<std::pair<QString, const char*>, 7> captions{{
        {menu.mnuGame->title(), "Game"},
        {menu.mnuGamePlayGame->text(), "New Game"},
        {menu.mnuGameExit->text(), "Exit"},
        {menu.mnuOtherGames->title(), "Other games"},
        {menu.mnuHelp->title(), "Help"},
        {menu.mnuHelpTutorial->text(), "How to play"},
        {menu.mnuHelpAbout->text(), "About"},
    }};
    for (const auto& [shown, source] : captions)
        QCOMPARE(shownCaption(shown), expected(kForm1, source));
    // The other games keep their names.
    QCOMPARE(menu.otherGames[0]->text(), QString::fromUtf8(publisher::kOtherGames[0].title));
    checkMenuTitlesOnTheirLine(form);

    // Puts level 1 up, so the labels below carry level 1 and zero steps.
    form.game().newGameCommand();
    const GameScene& scene = form.scene();
    QCOMPARE(scene.Label3->text(), expected(kForm1, "Level %1...").arg(1));
    QCOMPARE(scene.Label3->accessibleName(), expected(kForm1, "Level %1").arg(1));
    QCOMPARE(scene.Label1->accessibleName(), expected(kForm1, "Steps: %n", 0));
    QCOMPARE(scene.Label2->accessibleName(), expected(kForm1, "Level: %1").arg(1));
    QCOMPARE(scene.lblCongratulations->accessibleName(), expected(kForm1, "Level complete"));
    // Every plural form the language has, as the counter counts.
    for (int steps : {1, 2, 5, 22, 101}) {
        form.setCaption(GameLabel::Label1, steps);
        QCOMPARE(scene.Label1->accessibleName(), expected(kForm1, "Steps: %n", steps));
        // Guards against a plural entry that drops the count.
        QVERIFY(scene.Label1->accessibleName().contains(QString::number(steps)));
    }
    checkBannerFits(form);

    // The S key's news, for a player who cannot tell the colours apart.
    form.activateWindow();
    // The window must be active before key clicks reach it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QWidget* notice = form.findChild<QWidget*>(QStringLiteral("shapesNotice"));
    // Each press of S toggles the shapes, so two presses give "on" then "off".
    QTest::keyClick(form.windowHandle(), Qt::Key_S);
    QCOMPARE(notice->accessibleName(), expected(kForm1, "Shapes on"));
    QTest::keyClick(form.windowHandle(), Qt::Key_S);
    QCOMPARE(notice->accessibleName(), expected(kForm1, "Shapes off"));
}

void LanguagesTest::checkCells(Form1& form)
{
    const char* const kCells = "glintrow::CellWidget";
    const char* const kSpoken = "glintrow::spoken";
    const std::array<const char*, 6> colours{"blue", "green", "orange", "red", "yellow", "grey"};
    // The timer tick puts the boards up after the new game, so every cell has a ball and a goal.
    form.game().newGameCommand();
    form.game().Timer4Tick();
    const BoardModel& board = form.game().board();
    const int selected = form.game().iSelect1();
    for (int c = 0; c < board.cellCount(); ++c) {
        const CellWidget* player = form.cells().playerCell(c);
        // Spoken places count from 1: a cell at column 2, row 0 is "column 3, row 1".
        const QString place =
            expected(kSpoken, "column %1, row %2").arg(player->column() + 1).arg(player->row() + 1);
        const auto goalValue = static_cast<std::size_t>(board.goalValue(c));
        // The parts are appended in the order they are spoken: place and ball, then the goal
        // colour, then ", selected" for the selected cell only.
        QString name =
            expected(kSpoken, "%1: %2")
                .arg(place, expected(kCells, kBallNames.at(static_cast<std::size_t>(board.playValue(c)))));
        name += expected(kSpoken, ", goal %1").arg(expected(kSpoken, colours.at(goalValue)));
        if (c == selected)
            name += expected(kSpoken, ", selected");
        QCOMPARE(player->spokenName(), name);
        QCOMPARE(
            form.cells().goalCell(c)->spokenName(),
            expected(kSpoken, "Goal board, %1: %2").arg(place, expected(kCells, kBallNames.at(goalValue))));
    }
    // Taken down, a cell shows no ball.
    form.removeBoards();
    // Cell 0 is expected at the first column and row, which the place text assumes.
    QCOMPARE(form.cells().playerCell(0)->spokenName(),
             expected(kSpoken, "%1: %2")
                 .arg(expected(kSpoken, "column %1, row %2").arg(1).arg(1), expected(kCells, "empty")));
}

// The panels and the congratulation show the language's lettering where its words differ from
// English, and the English pictures where they are the same.
void LanguagesTest::checkLettering(Form1& form, const QString& language)
{
    // Must come before the congratulation's picture is read in the loop below.
    form.setCongratulationsVisible(true); // which decodes its picture
    const GameScene& scene = form.scene();
    const std::array<std::pair<const PictureBox*, const char*>, 3> lettered{{
        {scene.PicSteps, "panel_steps"},
        {scene.Picture2, "panel_level"},
        {scene.lblCongratulations, "congratulations"},
    }};
    int translated = 0;
    for (const auto& [box, name] : lettered) {
        // A language's own picture, if it has one, stands in for the English one of the same name.
        const QString own = QStringLiteral(":/pictures/%1/%2.png").arg(language, QLatin1String(name));
        const QString english = QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
        const bool hasOwn = QFile::exists(own);
        translated += hasOwn ? 1 : 0;
        QCOMPARE(box->picture().toImage().convertToFormat(QImage::Format_RGB888),
                 imageOf(hasOwn ? own : english));
    }
    // A language with no lettered picture of its own fails, even if every comparison matched.
    QVERIFY2(translated > 0, "no picture carries the language's words");
}

void LanguagesTest::checkOtherWindows()
{
    const auto help = shown(std::make_unique<Form2>());
    QCOMPARE(help->windowTitle(), expected("glintrow::Form2", "How to play"));
    QCOMPARE(help->findChild<PictureBox*>(QStringLiteral("Picture1"))->accessibleDescription(),
             expected("glintrow::Form2", kRules));

    const auto about = shown(std::make_unique<Form3>());
    QCOMPARE(about->windowTitle(), expected("glintrow::Form3", "About Glintrow"));
    QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             expected("glintrow::Form3", "About   Glintrow"));
    // The box's plain text, which shows a no-break space as a space.
    const QStringList lines = about->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
                                  ->document()
                                  ->toRawText()
                                  .split(QChar::ParagraphSeparator);
    const QString publisherName = QString::fromUtf8(publisher::kName);
    // Only contains: the first line may hold more than the version text.
    QVERIFY(lines[0].contains(expected("glintrow::Form3", "Version %1").arg("1.25")));
    QCOMPARE(lines[1], expected("glintrow::Form3", "Published by %1").arg(publisherName));
    QCOMPARE(lines[2], expected("glintrow::Form3", "Support by e-mail:"));
    QCOMPARE(lines[4], expected("glintrow::Form3", "Development and idea:"));
    QCOMPARE(lines[5], expected("glintrow::Form3", "the Glintrow team"));
    QCOMPARE(lines[6], expected("glintrow::Form3", "Code and art:"));
    QCOMPARE(lines[9], expected("glintrow::Form3", "(c) 2026 %1").arg(publisherName));
    checkAboutTextInSight(*about);

    // A promo window per other game: its title stays the game's name, its tagline is translated.
    for (const publisher::OtherGame& game : publisher::kOtherGames) {
        const auto promo = shown(std::make_unique<PromoWindow>(game));
        QCOMPARE(promo->windowTitle(), QString::fromUtf8(game.title));
        QCOMPARE(promo->findChild<QLabel*>(QStringLiteral("caption"))->text(),
                 expected("glintrow::PromoWindow", game.tagline));
        checkPromoCaptionWhole(*promo);
    }
}

void LanguagesTest::theCommandLineAnswersInTheLanguage_data()
{
    // The same row per shipped language.
    everyWindowSpeaksTheLanguage_data();
}

// Answered before the application object exists, from the catalogues read for the purpose: the
// usage line, the keys and the line about a wrong option in the game's words, the options' heading
// in the toolkit's.
void LanguagesTest::theCommandLineAnswersInTheLanguage()
{
    QFETCH(QString, language);
    QVERIFY(catalogue_.load(QStringLiteral(":/i18n/glintrow_%1.qm").arg(language)));
    QTranslator system;
    // The toolkit's catalogue supplies the options heading, which the game does not translate
    // itself.
    QVERIFY(system.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const char* const kContext = "glintrow::CommandLine";
    const EarlyWords words(language);

    // The help is answered with exit status 0 and its text returned, not printed.
    const CommandLine help = readCommandLine({QStringLiteral("glintrow"), QStringLiteral("--help")}, words);
    QCOMPARE(help.exitStatus, std::optional<int>(0));
    const QStringList lines = help.output.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), expected(kContext, "Usage: %1 [options]").arg(QStringLiteral("glintrow")));
    QVERIFY(lines.contains(system.translate("QCommandLineParser", "Options:")));
    QVERIFY(help.output.contains(expected(kContext, "Print this help and end.")));
    QVERIFY(help.output.endsWith(expected(kContext, kKeysHelp)));

    const CommandLine wrong = readCommandLine({QStringLiteral("glintrow"), QStringLiteral("--bogus")}, words);
    // An unknown option gives status 2 and one error line: "glintrow: ", the translated complaint,
    // the translated hint, then a newline.
    QCOMPARE(wrong.exitStatus, std::optional<int>(2));
    QCOMPARE(wrong.error,
             QStringLiteral("glintrow: %1%2\n")
                 .arg(expected(kContext, "unknown option '%1'").arg(QStringLiteral("--bogus")),
                      expected(kContext, "; '%1 --help' lists the options").arg(QStringLiteral("glintrow"))));
}

void LanguagesTest::theToolkitsOwnWordsFollowTheLanguage_data()
{
    everyWindowSpeaksTheLanguage_data();
}

// The About text's context menu is the toolkit's: its words come from the system's catalogue
// (Debian's qt6-translations-l10n, which the package recommends and the tests install).
void LanguagesTest::theToolkitsOwnWordsFollowTheLanguage()
{
    QFETCH(QString, language);
    QTranslator system;
    QVERIFY2(
        system.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
        "the toolkit's catalogue is missing: install qt6-translations-l10n");
    // The text under which the toolkit's text control names its copy action.
    const QString copy = system.translate("QWidgetTextControl", "&Copy");
    QVERIFY(!copy.isEmpty());

    // The language is switched before the About window exists, so its context menu is built in
    // that language.
    useLanguage(language);
    Form3 about;
    const std::unique_ptr<QMenu> menu(
        about.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    // filter matches by substring, so exactly one action's text may contain the translated word.
    QVERIFY2(texts.filter(copy).size() == 1, qPrintable(texts.join(QLatin1Char('|'))));
}

void LanguagesTest::textsTwoFifthsLongerStillFit()
{
    LongerAccented pseudo;
    // Installed on the application, so every window built after this line shows pseudo texts.
    QCoreApplication::installTranslator(&pseudo);

    ShownWindows main;
    Form1& form = main.form;
    // Shows that the pseudo translator is the one in effect before the fits are judged.
    QCOMPARE(form.menu().mnuGame->title(), LongerAccented::of(QStringLiteral("Game")));
    checkMenuTitlesOnTheirLine(form);
    form.game().newGameCommand();
    // The place marker survives the pseudo text, so arg still fills in the level: "Lévél
    // 1...Lévél".
    QCOMPARE(form.scene().Label3->text(), LongerAccented::of(QStringLiteral("Level %1...")).arg(1));
    checkBannerFits(form);

    const auto about = shown(std::make_unique<Form3>());
    checkAboutTextInSight(*about);
    // Each promo window lives only until the end of its statement, so they are checked one at a
    // time.
    for (const publisher::OtherGame& game : publisher::kOtherGames)
        checkPromoCaptionWhole(*shown(std::make_unique<PromoWindow>(game)));

    // Taken off before the translator is destroyed at the end of the function.
    QCoreApplication::removeTranslator(&pseudo);
}

// Creates the application object and runs every private slot, with their data rows; the moc
// include is needed because the class is declared in this source file.
QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
