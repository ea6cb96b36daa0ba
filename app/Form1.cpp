#include "Form1.h"

#include "AccessibleRole.h"
#include "BoardCells.h"
#include "BoardGeometry.h"
#include "CellWidget.h"
#include "ClockMixedRandom.h"
#include "FittedText.h"
#include "Game.h"
#include "MenuBarAltGuard.h"
#include "PictureBox.h"
#include "Pictures.h"
#include "Publisher.h"
#include "SceneLayout.h"
#include "Speech.h"
#include "SpokenPhrases.h"
#include "WidgetColours.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <future>

namespace glintrow {

namespace {
constexpr QSize kClientArea{782, 509};

// The level flow's pauses are the window's: the game only says which timer runs and handles its
// tick. By GameTimer.
struct GameTimerSetting {
    const char* name;
    int intervalMs;
    void (Game::*tick)();
};
constexpr std::array<GameTimerSetting, 3> kGameTimers{{
    {"Timer2", 500, &Game::Timer2Tick}, // from the congratulation to the next level's banner
    {"Timer3", 800, &Game::Timer3Tick}, // the longest a solved 3 x 3 board stays on screen
    {"Timer4", 800, &Game::Timer4Tick}, // from the banner to the boards
}};

} // namespace

Form1::Form1(RandomSource* random)
    : ownRandom_(random != nullptr ? nullptr : std::make_unique<ClockMixedRandom>())
{
    game_ = std::make_unique<Game>(*this, random != nullptr ? *random : *ownRandom_);
    setUpWindow();
    speech_ = new Speech(this);
    cells_ = new BoardCells(scene_.PicBack);
    setUpTimers();
    connectMenu();
    connectCells();
    setUpShapesKey();
}

Form1::~Form1() = default;

void Form1::setUpWindow()
{
    // The scene's pictures decode on a worker while the menu's measuring sets up the fonts, which
    // takes about as long: the window's first frame waits for neither alone.
    std::future<ShownPictures> shownPictures = std::async(std::launch::async, shownPicturesReader());
    setObjectName(QStringLiteral("Form1"));
    //: The main window's caption. %1 is the publisher's web address, in square brackets straight
    //: after the words.
    setWindowTitle(tr("Glintrow - free puzzle game[%1]").arg(QLatin1String(publisher::kWebAddress)));
    setWindowIcon(QIcon(loadPicture(QStringLiteral("icon_window"))));
    setAccessibleName(QStringLiteral("Glintrow"));

    // The client area is black wherever the scene does not cover it; the menu bar keeps its colours.
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    setColours(clientArea, {{QPalette::Window, Qt::black}});
    clientArea->setAutoFillBackground(true);
    setCentralWidget(clientArea);

    menu_ = buildMainMenu(menuBar());
    new MenuBarAltGuard(this);
    resize(kClientArea.width(), kClientArea.height() + menuBar()->heightForWidth(kClientArea.width()));
    scene_ = buildGameScene(clientArea, shownPictures.get());
    clientArea->installEventFilter(this); // centres the scene on each resize of the client area
    nameCaptions();
}

void Form1::setUpTimers()
{
    for (std::size_t k = 0; k < timers_.size(); ++k) {
        const GameTimerSetting& setting = kGameTimers[k];
        QTimer& timer = timers_[k];
        timer.setObjectName(QLatin1String(setting.name));
        timer.setInterval(setting.intervalMs);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this, tick = setting.tick] { ((*game_).*tick)(); });
    }
}

void Form1::connectMenu()
{
    connect(menu_.mnuGame, &QMenu::aboutToShow, this, [this] { game_->menuOpened(); });
    connect(menu_.mnuHelp, &QMenu::aboutToShow, this, [this] { game_->menuOpened(); });
    connect(menu_.mnuGamePlayGame, &QAction::triggered, this, [this] { game_->newGameCommand(); });
    connect(menu_.mnuGameExit, &QAction::triggered, this, &Form1::close);
    for (int k = 0; k < static_cast<int>(menu_.otherGames.size()); ++k)
        connect(menu_.otherGames[k], &QAction::triggered, this, [this, k] { emit otherGameRequested(k); });
    connect(menu_.mnuHelpTutorial, &QAction::triggered, this, &Form1::howToPlayRequested);
    connect(menu_.mnuHelpAbout, &QAction::triggered, this, &Form1::aboutRequested);
}

void Form1::connectCells()
{
    // The game ignores a click or hover that finds no board, such as a late event from a cell being
    // taken down, so the cells' signals go straight to it.
    connect(cells_, &BoardCells::playerCellClicked, this, [this](int c) {
        const int stepsBefore = game_->iSteps();
        const bool movingPiece = game_->board().exists() && c < game_->board().cellCount() &&
                                 game_->board().playValue(c) == game_->iSteper();
        game_->playerCellClicked(c);
        showSelection();
        sayWhatTheClickDid(c, stepsBefore, movingPiece);
    });
    connect(cells_, &BoardCells::playerBoardHovered, this, [this] { game_->playerBoardHovered(); });
}

// The S key anywhere in the main window, the boards included: their cells leave it unused. Held
// down, it switches once.
void Form1::setUpShapesKey()
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_S), this);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, &Form1::switchShapes);
    // A notification of a single transparent pixel, in the corner of the scene's bevel: assistive
    // tools hear it as it comes into sight, a mouse player never sees or hits it.
    shapesNotice_ = new QWidget(scene_.PicBack);
    shapesNotice_->setObjectName(QStringLiteral("shapesNotice"));
    shapesNotice_->setGeometry(0, 0, 1, 1);
    shapesNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(shapesNotice_, QAccessible::Notification);
    shapesNotice_->hide();
}

void Form1::setShapesShown(bool shown)
{
    cells_->setShapesShown(shown);
}

bool Form1::shapesShown() const
{
    return cells_->shapesShown();
}

// Told like the banner: the toolkit reports the notice's first show, later ones are ours to report.
void Form1::switchShapes()
{
    setShapesShown(!shapesShown());
    //: What a screen reader says when the S key draws shapes on the balls, for players who cannot
    //: tell the colours apart.
    shapesNotice_->setAccessibleName(shapesShown() ? tr("Shapes on")
                                                   //: What a screen reader says when the S key takes the
                                                   //: shapes off the balls again.
                                                   : tr("Shapes off"));
    const bool firstShow = shapesNotice_->isHidden();
    shapesNotice_->show();
    if (!firstShow)
        tellAssistiveTools(shapesNotice_, QAccessible::ObjectShow);
}

// A step carries the selection with the piece without a new highlight: the cells learn where
// the selected piece stands after every click, for assistive tools to report.
void Form1::showSelection()
{
    const bool selected = game_->board().exists() && game_->bObjSelected();
    cells_->setSelectedCell(selected ? game_->iSelect1() : -1);
}

// One short phrase for each press. A press that solves the level says nothing here: the
// congratulation that follows says it.
void Form1::sayWhatTheClickDid(int c, int stepsBefore, bool pressedMovingPiece)
{
    const CellWidget* cell = cells_->playerCell(c);
    if (!game_->board().exists() || game_->bLevelUp() || cell == nullptr)
        return;
    if (game_->iSteps() != stepsBefore)
        speech_->say(spoken::moved(cell->column(), cell->row(), game_->iSteps()));
    else if (pressedMovingPiece)
        speech_->say(spoken::selected(game_->iSteper()));
    else
        speech_->say(spoken::noMove());
}

QTimer& Form1::timer(GameTimer which)
{
    return timers_.at(static_cast<std::size_t>(which));
}

// The client area is the central widget, below the menu bar.
void Form1::SetInterface()
{
    const float sPicBackWidth = static_cast<float>(scene_.PicBack->width());
    const float sPicBackHeight = static_cast<float>(scene_.PicBack->height());
    const float sClientWidth = static_cast<float>(centralWidget()->width());
    const float sClientHeight = static_cast<float>(centralWidget()->height());
    const SceneOrigin origin = centredSceneOrigin(sClientWidth, sClientHeight, sPicBackWidth, sPicBackHeight);
    scene_.PicBack->move(placedPixel(origin.left), placedPixel(origin.top));
}

// The client area's own resize, not the window's: the menu bar may take its height after the
// window got its size (it does on Wayland), and only the client area hears of that.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        SetInterface();
    return QMainWindow::eventFilter(watched, event);
}

// Every close request arrives here: the close box, the window menu, and the session's end, which
// the toolkit turns into closing every window.
void Form1::closeEvent(QCloseEvent* event)
{
    runExitSequence();
    event->accept();
}

// Never refused: nothing is saved, and a pending timer must not fire into a closed window.
void Form1::runExitSequence()
{
    emit closing();
    for (QTimer& timer : timers_)
        timer.stop();
    // The program ends with the main window, even if some other window stayed open. Queued, so the
    // quit (which closes any window still open) comes after this close has finished.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Every board setup begins here, so the stored pictures are ready before any cell shows.
void Form1::showSeparator(int cellsPerSide)
{
    loadStoredPictures(scene_);
    levelStartUnsaid_ = true;
    const BoardGeometry board = boardGeometry(cellsPerSide);
    scene_.PicSeparator->setPicture(scene_.rodFor(cellsPerSide));
    scene_.PicSeparator->setGeometry(board.separatorLeft, board.separatorTop, kSeparatorWidth,
                                     board.separatorHeight);
    scene_.PicSeparator->show();
}

void Form1::placeCell(int c, int column, int row, int cellsPerSide)
{
    cells_->place(c, column, row, boardGeometry(cellsPerSide));
    // The boards cover the banner: it is no longer the news.
    if (bannerShowing_ && isCoveredBySiblings(scene_.Label3)) {
        bannerShowing_ = false;
        tellAssistiveTools(scene_.Label3, QAccessible::ObjectHide);
    }
}

void Form1::removeBoards()
{
    cells_->removeAll();
    scene_.PicSeparator->hide();
}

void Form1::Update(const BoardModel& board)
{
    cells_->paint(board);
}

// A new board's first highlight marks its starting piece, and the focus goes there with it: the
// level's start is said from there, once the board is complete.
void Form1::showHighlighted(int c, int value)
{
    cells_->highlight(c, value);
    if (levelStartUnsaid_) {
        levelStartUnsaid_ = false;
        speech_->say(spoken::levelStart(game_->iLevel(), game_->board().side(), game_->iSteper()));
    }
}

void Form1::setCaption(GameLabel label, int number)
{
    switch (label) {
    case GameLabel::Label1:
        steps_ = number;
        scene_.Label1->setText(QString::number(number));
        break;
    case GameLabel::Label2:
        scene_.Label2->setText(QString::number(number));
        break;
    case GameLabel::Label3:
        bannerLevel_ = number;
        //: The banner shown before a level's boards appear; %1 is the level's number. The dots
        //: say that the boards are coming.
        scene_.Label3->setText(tr("Level %1...").arg(number));
        fitLabel(scene_.Label3, bannerFont());
        break;
    }
    nameCaptions();
}

// The two panels' numbers mean nothing read alone: a screen reader hears "Steps: 3", "Level: 12".
// The banner's trailing dots are for the eye: it says "Level 2".
void Form1::nameCaptions()
{
    //: What a screen reader says for the step counter; %n is the number of steps taken in the level.
    scene_.Label1->setAccessibleName(tr("Steps: %n", nullptr, steps_));
    //: What a screen reader says for the level panel; %1 is the level's number.
    scene_.Label2->setAccessibleName(tr("Level: %1").arg(scene_.Label2->text()));
    //: What a screen reader says as the banner shows; %1 is the level's number.
    scene_.Label3->setAccessibleName(bannerLevel_ > 0 ? tr("Level %1").arg(bannerLevel_)
                                                      : scene_.Label3->text());
}

void Form1::setCongratulationsVisible(bool visible)
{
    if (visible)
        loadStoredPictures(scene_);
    scene_.lblCongratulations->setVisible(visible);
}

// Assistive tools are told when the banner comes into sight, so a review of the screen finds it
// only while it shows. The toolkit reports its first show; after that it only comes out from under
// the boards and the congratulation picture, which tools cannot see happen, so it is reported here.
void Form1::showBanner()
{
    const bool firstShow = scene_.Label3->isHidden();
    scene_.Label3->show();
    // Worked out only while a tool listens: it costs a look at every control of the scene.
    bannerShowing_ = QAccessible::isActive() && !isCoveredBySiblings(scene_.Label3);
    if (!firstShow && bannerShowing_)
        tellAssistiveTools(scene_.Label3, QAccessible::ObjectShow);
}

void Form1::setTimerEnabled(GameTimer which, bool enabled)
{
    QTimer& target = timer(which);
    if (!enabled)
        target.stop();
    else if (!target.isActive()) // a running timer keeps its phase
        target.start();
}

void Form1::repaintNow()
{
    repaint();
}

} // namespace glintrow
